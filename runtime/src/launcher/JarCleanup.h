#pragma once

#include "base/String.h"
#include "base/Vector.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

// Java keeps class-path JARs open, without delete sharing, until its process
// ends, so the launcher cannot delete the JARs it extracted while it runs.
// It leaves that to a copy of itself started with a switch of its own: the
// copy waits for the launcher's process to end, then deletes them.

// Starts the cleanup copy for the running launcher; false when it could not.
bool StartJarCleanup();

// True when the launcher was started as a cleanup copy.
bool IsJarCleanupRun(const Vector<WString>& arguments);

// The cleanup copy's work: waits for the process the arguments name, then
// deletes the JARs this launcher extracts and their folder. Returns the exit
// code.
int RunJarCleanup(const Settings& settings, const Vector<WString>& arguments);

}  // namespace corvane::runtime
