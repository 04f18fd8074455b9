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

// A standard stream's file, when `enabled`; `append` keeps what is there.
struct StreamFile {
    bool enabled;
    WString file;
    bool append;
};

// Sends standard output and error to their files, taken against the working
// directory, creating missing folders. One file named for both streams is
// opened once and shared.
bool RedirectStandardStreams(const StreamFile& out, const StreamFile& err, Failure& failure);

}  // namespace corvane::runtime
