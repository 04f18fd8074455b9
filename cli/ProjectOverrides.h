#pragma once

#include <string>
#include <vector>

#include "core/project/Project.h"

namespace corvane {

// Sets each "KEY=VALUE" of `settings`, in order, as the project file's line
// would set it, in the loaded project only. Throws RuntimeException naming
// the text for a missing "=", an unknown key or a value the key refuses.
// Gives the project the version resource of a build's version text (see
// SetAppVersion). Throws RuntimeException naming a text that is no version.
void ApplyAppVersion(Project& project, const std::string& text);

void ApplySettingOverrides(Project& project, const std::vector<std::string>& settings);

}  // namespace corvane
