#pragma once

#include <windows.h>

namespace corvane::runtime {

// The service control manager, event log and registry-writing functions of
// advapi32, loaded on first use (see Registry.h for why).
struct ServiceApi {
    decltype(&OpenSCManagerW) openManager;
    decltype(&CreateServiceW) createService;
    decltype(&OpenServiceW) openService;
    decltype(&ChangeServiceConfig2W) changeConfig2;
    decltype(&DeleteService) deleteService;
    decltype(&ControlService) controlService;
    decltype(&QueryServiceStatus) queryStatus;
    decltype(&CloseServiceHandle) closeHandle;
    decltype(&StartServiceCtrlDispatcherW) startDispatcher;
    decltype(&RegisterServiceCtrlHandlerExW) registerHandler;
    decltype(&SetServiceStatus) setStatus;
    decltype(&RegisterEventSourceW) registerEventSource;
    decltype(&ReportEventW) reportEvent;
    decltype(&DeregisterEventSource) deregisterEventSource;
    decltype(&RegCreateKeyExW) createKey;
    decltype(&RegSetValueExW) setValue;
    decltype(&RegDeleteKeyW) deleteKey;
    decltype(&RegCloseKey) closeKey;

    // Null when advapi32 or one of its functions is missing.
    static const ServiceApi* Get();
};

// Closes a service control manager or service handle.
class ServiceHandle {
public:
    explicit ServiceHandle(SC_HANDLE handle = nullptr) : handle_(handle) {}
    ServiceHandle(const ServiceHandle&) = delete;
    ServiceHandle& operator=(const ServiceHandle&) = delete;
    ~ServiceHandle() {
        if (handle_) ServiceApi::Get()->closeHandle(handle_);
    }
    SC_HANDLE Get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    SC_HANDLE handle_;
};

}  // namespace corvane::runtime
