/*
 * Writes entries to the Application event log and maintains the registry key that lets Windows
 * turn them into readable text. The source name ties the two together: the key name ends in it,
 * and each entry is reported under it. Everything goes through the ServiceApi function table; when
 * that is null, writing and unregistering do nothing and registering returns false.
 */
#include "launcher/EventLog.h"

#include "launcher/ServiceApi.h"

namespace corvane::runtime {

namespace {

WString SourceKey(const WString& source) {
    return WString(L"SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\") + source;
}

WORD EventType(EventKind kind) {
    switch (kind) {
    case EventKind::Error:
        return EVENTLOG_ERROR_TYPE;
    case EventKind::Warning:
        return EVENTLOG_WARNING_TYPE;
    default:
        return EVENTLOG_INFORMATION_TYPE;
    }
}

}  // namespace

void WriteEvent(const WString& source, EventKind kind, const WString& text) {
    const ServiceApi* api = ServiceApi::Get();
    if (!api) return;
    HANDLE log = api->registerEventSource(nullptr, source.CStr());
    if (!log) return;
    const wchar_t* strings[] = {text.CStr()};
    // The kind's own value doubles as the event id, so it selects the message whose %1 receives
    // the single string passed here.
    api->reportEvent(log, EventType(kind), 0, static_cast<DWORD>(kind), nullptr, 1, 0, strings, nullptr);
    api->deregisterEventSource(log);
}

bool RegisterEventMessageFile(const WString& source, const WString& messageFile) {
    const ServiceApi* api = ServiceApi::Get();
    HKEY key = nullptr;
    if (!api || api->createKey(HKEY_LOCAL_MACHINE, SourceKey(source).CStr(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                               &key, nullptr) != ERROR_SUCCESS)
        return false;
    DWORD types = EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE | EVENTLOG_INFORMATION_TYPE;
    // The size of a registry string is in bytes and includes the terminator: a path of 10
    // characters is stored as 22 bytes. If this value fails, TypesSupported is not attempted, but
    // the key is still closed below.
    bool ok =
        api->setValue(key, L"EventMessageFile", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(messageFile.CStr()),
                      static_cast<DWORD>((messageFile.Length() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS &&
        api->setValue(key, L"TypesSupported", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&types), sizeof(types)) ==
            ERROR_SUCCESS;
    api->closeKey(key);
    return ok;
}

void UnregisterEventMessageFile(const WString& source) {
    const ServiceApi* api = ServiceApi::Get();
    if (api) api->deleteKey(HKEY_LOCAL_MACHINE, SourceKey(source).CStr());
}

}  // namespace corvane::runtime
