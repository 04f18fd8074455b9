#pragma once

#include <windows.h>

#include "base/String.h"
#include "base/Vector.h"
#include "launcher/Messages.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

// What must happen after the launcher's process has ended, however it ends
// (a VM may end it without calling the exit hook), is left to a copy of the
// launcher started before the VM with contract::EndWatchSwitch:
// - Java keeps class-path JARs open, without delete sharing, until its
//   process ends, so only then can the extracted JARs go;
// - it reads the captured standard streams, so their text is shown, or sent
//   to the event log, even when the process ends abruptly;
// - for a service it logs the stop the launcher could not log.
struct EndWatchPlan {
    bool deleteJars = false;
    bool service = false;
    // The capture pipes' read ends and the streams they replaced (where the
    // text goes when dialogs are suppressed); null for none.
    HANDLE outRead = nullptr;
    HANDLE errRead = nullptr;
    HANDLE outOriginal = nullptr;
    HANDLE errOriginal = nullptr;
    // Set by the launcher once it has logged the service's end itself.
    HANDLE endReported = nullptr;
};

// Starts the watcher for this process and waits until it holds its copies
// of the plan's handles; false when it could not start or get them.
bool StartEndWatch(const EndWatchPlan& plan);

// True when the launcher was started as an end watcher.
bool IsEndWatchRun(const Vector<WString>& arguments);

// The watcher's work for the process the arguments name; returns its exit
// code: 0 unless extracted JARs it had to delete are left.
int RunEndWatch(const Settings& settings, const MessageTable& messages, const Vector<WString>& arguments);

}  // namespace corvane::runtime
