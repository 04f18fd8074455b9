#pragma once

#include "base/Handles.h"
#include "base/String.h"

namespace corvane::runtime {

// One running instance per launcher file: a named mutex marks it, a named
// event lets a second instance ask it to call main() again.
class SingleInstance {
public:
    explicit SingleInstance(const WString& launcherPath);

    // False when another instance of the same launcher file holds it.
    bool Acquire();
    // From a second instance: wakes the running one's listener. False when
    // the running instance does not listen.
    bool SignalRunningInstance() const;
    // In the running instance: calls `onInvoke(context)` on a thread of its
    // own each time another instance signals.
    bool Listen(void (*onInvoke)(void*), void* context);

private:
    WString mutexName_;
    WString eventName_;
    KernelHandle mutex_;
    KernelHandle event_;
    void (*onInvoke_)(void*) = nullptr;
    void* context_ = nullptr;
};

}  // namespace corvane::runtime
