#pragma once

#include "base/Handles.h"
#include "base/String.h"
#include "launcher/Failure.h"

namespace corvane::runtime {

// The working directory: `appDir` taken against the launcher's folder (the
// folder itself when empty), or the current directory when `stayInCurrent`.
bool EnterWorkingDirectory(const WString& appDir, bool stayInCurrent, const WString& exeFolder, Failure& failure);

// Process priority by its setting: 0 realtime, 1 high, 2 above normal,
// 3 normal, 4 below normal, 5 idle; other values leave it unchanged.
void ApplyProcessPriority(int setting);

// Sends the standard output or error stream to a file: `append` keeps what is
// there. The file is taken against the working directory.
bool RedirectStream(DWORD stream, const WString& file, bool append, Failure& failure);

}  // namespace corvane::runtime
