#pragma once

#include <windows.h>

#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime {

// The watcher's command line as the launcher writes it (contract::EndWatchSwitch).
struct EndWatchCommand {
    DWORD processId = 0;
    unsigned long long creationTime = 0;
    bool deleteJars = true;
    bool service = false;
    // Handle values in the launcher's process; 0 for none.
    unsigned long long outRead = 0;
    unsigned long long errRead = 0;
    unsigned long long outOriginal = 0;
    unsigned long long errOriginal = 0;
    unsigned long long ready = 0;
    unsigned long long endReported = 0;

    // The arguments after the program name; false when they are not the
    // switch, a process and either nothing or every further field.
    bool Parse(const Vector<WString>& arguments);
    // The arguments in full, as Parse reads them.
    WString Format() const;
};

WString EndWatchSwitchText();

// A process's creation time as a number; 0 when unknown.
unsigned long long ProcessCreationTime(HANDLE process);

}  // namespace corvane::runtime
