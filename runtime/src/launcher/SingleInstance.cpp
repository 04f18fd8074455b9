/*
 * Derives a mutex name and an event name from the launcher's path, so that processes started from
 * one file meet at the same objects within a session. The first process takes the mutex with
 * Acquire and then calls Listen; a later one, refused by Acquire, uses SignalRunningInstance to
 * wake that listener.
 */
#include "launcher/SingleInstance.h"

#include <windows.h>

#include "base/Path.h"

namespace corvane::runtime {

namespace {

// Object names cannot hold backslashes: the path is named by its hash.
WString PathHash(const WString& launcherPath) {
    WString path = FullPath(launcherPath);
    // Upper case gives spellings of the path that differ only in case the same hash, and so the
    // same object names.
    LCMapStringW(LOCALE_INVARIANT, LCMAP_UPPERCASE, path.CStr(), path.Length(), &path[0], path.Length());
    unsigned long long hash = 14695981039346656037ULL;
    for (int i = 0; i < path.Length(); ++i) {
        hash ^= static_cast<unsigned short>(path[i]);
        hash *= 1099511628211ULL;
    }
    WString text;
    const wchar_t* digits = L"0123456789ABCDEF";
    for (int shift = 60; shift >= 0; shift -= 4) text += digits[(hash >> shift) & 0xF];
    return text;
}

}  // namespace

SingleInstance::SingleInstance(const WString& launcherPath) {
    WString hash = PathHash(launcherPath);
    mutexName_ = WString(L"Local\\Corvane.Instance.") + hash;
    eventName_ = WString(L"Local\\Corvane.Invoke.") + hash;
}

bool SingleInstance::Acquire() {
    mutex_.Reset(CreateMutexW(nullptr, FALSE, mutexName_.CStr()));
    return mutex_.Valid() && GetLastError() != ERROR_ALREADY_EXISTS;
}

bool SingleInstance::SignalRunningInstance() const {
    KernelHandle event(OpenEventW(EVENT_MODIFY_STATE, FALSE, eventName_.CStr()));
    return event.Valid() && SetEvent(event.Get());
}

bool SingleInstance::Listen(void (*onInvoke)(void*), void* context) {
    onInvoke_ = onInvoke;
    context_ = context;
    // Auto-reset: one signal wakes the loop once, and signals that arrive while onInvoke runs
    // merge into one.
    event_.Reset(CreateEventW(nullptr, FALSE, FALSE, eventName_.CStr()));
    if (!event_) return false;
    struct Loop {
        // The thread keeps using this object, which must therefore stay at its address while the
        // thread runs.
        static DWORD WINAPI Run(void* instance) {
            auto* self = static_cast<SingleInstance*>(instance);
            while (WaitForSingleObject(self->event_.Get(), INFINITE) == WAIT_OBJECT_0) self->onInvoke_(self->context_);
            return 0;
        }
    };
    HANDLE thread = CreateThread(nullptr, 0, Loop::Run, this, 0, nullptr);
    if (!thread) return false;
    CloseHandle(thread);
    return true;
}

}  // namespace corvane::runtime
