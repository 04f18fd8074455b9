/*
 * Resolves the advapi32 functions once, on the first Get, into a table that lives as long as the
 * process. The result is all or nothing: callers get a complete table or null and need not test
 * single entries.
 */
#include "launcher/ServiceApi.h"

#include "base/SystemLibrary.h"

namespace corvane::runtime {

namespace {

template <typename F> bool Bind(F& function, const char* name) {
    function = SystemFunctionAs<F>(L"advapi32.dll", name);
    return function != nullptr;
}

}  // namespace

const ServiceApi* ServiceApi::Get() {
    static ServiceApi api{};
    static int state = 0;  // 0 not loaded, 1 loaded, -1 missing
    if (state == 0) {
        // The chain stops at the first function that is missing and leaves the later entries null.
        // The state then stays at -1, so further calls return null without searching again.
        bool ok = Bind(api.openManager, "OpenSCManagerW") && Bind(api.createService, "CreateServiceW") &&
                  Bind(api.openService, "OpenServiceW") && Bind(api.changeConfig2, "ChangeServiceConfig2W") &&
                  Bind(api.deleteService, "DeleteService") && Bind(api.controlService, "ControlService") &&
                  Bind(api.queryStatus, "QueryServiceStatus") && Bind(api.closeHandle, "CloseServiceHandle") &&
                  Bind(api.startDispatcher, "StartServiceCtrlDispatcherW") &&
                  Bind(api.registerHandler, "RegisterServiceCtrlHandlerExW") &&
                  Bind(api.setStatus, "SetServiceStatus") && Bind(api.registerEventSource, "RegisterEventSourceW") &&
                  Bind(api.reportEvent, "ReportEventW") && Bind(api.deregisterEventSource, "DeregisterEventSource") &&
                  Bind(api.createKey, "RegCreateKeyExW") && Bind(api.setValue, "RegSetValueExW") &&
                  Bind(api.deleteKey, "RegDeleteKeyW") && Bind(api.closeKey, "RegCloseKey");
        state = ok ? 1 : -1;
    }
    return state == 1 ? &api : nullptr;
}

}  // namespace corvane::runtime
