#pragma once

#include <string>

namespace corvane {

// The resource compiler hands the script path to its preprocessor through a
// shell, quoted at best in double quotes, so a path with shell characters
// would run something else or fail for a misleading reason. Throws
// RuntimeException naming the script's folder unless every character of the
// path passes that shell unchanged.
void CheckResourceCompilerInput(const std::string& scriptPath);

}  // namespace corvane
