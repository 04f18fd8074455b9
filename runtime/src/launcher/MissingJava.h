#pragma once

#include "launcher/ErrorReporter.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

// What the launcher does when no suitable Java runtime exists: message 4
// with the minimum version (when JvmErrMsg is 1) and `searchNote` as its
// details, then the JvmErrUrl page in the browser and the JvmErrExe program,
// each when set.
void HandleMissingJava(const Settings& settings, const ErrorReporter& reporter, const WString& exeFolder,
                       const WString& searchNote);

}  // namespace corvane::runtime
