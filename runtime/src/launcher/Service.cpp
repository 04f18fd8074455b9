/*
 * Installs, removes and runs the launcher as a Windows service. RunService fills the one shared
 * ServiceState and blocks in the dispatcher, which calls ServiceMain on a second thread; that
 * registers ControlHandler and takes the Java application from start to end in RunApplication. A
 * stop request arrives in ControlHandler, which hands the work to a StopApplication thread, and
 * that one waits for the finished event RunApplication sets. Progress is told to the service
 * manager through SetState, while messages go to the event log.
 */
#include "launcher/Service.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "launcher/Application.h"
#include "launcher/CommandLine.h"
#include "launcher/EventLog.h"
#include "launcher/ServiceApi.h"

namespace corvane::runtime {

namespace {

using namespace contract;

constexpr DWORD StopWaitMilliseconds = 30000;
constexpr DWORD StartWaitHint = 60000;

// The running service: the dispatcher calls back without context.
struct ServiceState {
    const Settings* settings = nullptr;
    const ErrorReporter* reporter = nullptr;
    LauncherKind kind = LauncherKind::Console;
    Vector<WString> customArguments;
    SERVICE_STATUS_HANDLE statusHandle = nullptr;
    SERVICE_STATUS status{};
    // Null until the VM has started. It points at a local of RunApplication, so it is usable only
    // while that function runs.
    Application* application = nullptr;
    HANDLE finished = nullptr;  // set when the application has ended
    LONG stopping = 0;
} service;

const WString& Name() { return service.settings->Text(ServiceName); }

void Log(EventKind kind, int message, const WString& argument, const WString& details = WString()) {
    WString text = service.reporter->Messages().Format(message, argument);
    if (!details.Empty()) text += WString(L"\r\n") + details;
    WriteEvent(Name(), kind, text);
}

void SetState(DWORD state, DWORD exitCode = NO_ERROR, DWORD waitHint = 0) {
    service.status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
    service.status.dwCurrentState = state;
    // Stop and shutdown are accepted only while running, so the service manager sends neither
    // during start-up or once stopping has begun.
    service.status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_SHUTDOWN : 0;
    // A nonzero code travels in the service-specific field, and the Win32 field only points to it:
    // exit code 3 gives ERROR_SERVICE_SPECIFIC_ERROR and 3, exit code 0 gives NO_ERROR and 0.
    service.status.dwWin32ExitCode = exitCode == NO_ERROR ? NO_ERROR : ERROR_SERVICE_SPECIFIC_ERROR;
    service.status.dwServiceSpecificExitCode = exitCode;
    service.status.dwWaitHint = waitHint;
    ++service.status.dwCheckPoint;
    if (service.statusHandle) ServiceApi::Get()->setStatus(service.statusHandle, &service.status);
}

// System.exit ends the process: report the service stopped first.
void OnServiceExit() {
    Log(EventKind::Information, MsgServiceStopped, Name());
    service.application->MarkEndReported();
    SetState(SERVICE_STOPPED);
}

// Runs on its own thread, started by ControlHandler. It either calls System.exit or runs the main
// class once more with the StopOptions arguments, which is how the application is told to let its
// first main call end.
DWORD WINAPI StopApplication(void*) {
    const Settings& settings = *service.settings;
    Application& application = *service.application;
    if (settings.Flag(StopExit)) {
        application.Vm().CallSystemExit(0);
    } else {
        Failure failure;
        Vector<WString> stopArguments = SplitCommandLine(settings.Text(StopOptions).CStr(), false);
        if (!application.Vm().RunMainAttached(application.MainClass(), stopArguments, failure))
            Log(EventKind::Error, failure.message, failure.argument, failure.details);
    }
    // RunApplication sets the event after its main call is over. If 30 seconds pass without it,
    // the service is reported stopped with code 1 and the process is ended by force.
    if (WaitForSingleObject(service.finished, StopWaitMilliseconds) == WAIT_TIMEOUT) {
        Log(EventKind::Warning, MsgServiceStopTimeout, Name());
        application.MarkEndReported();
        application.CleanUp();
        SetState(SERVICE_STOPPED, 1);
        ExitProcess(1);
    }
    return 0;
}

DWORD WINAPI ControlHandler(DWORD control, DWORD, void*, void*) {
    if (control != SERVICE_CONTROL_STOP && control != SERVICE_CONTROL_SHUTDOWN) return NO_ERROR;
    // The exchange returns the old value: the first request sees 0 and goes on, a repeated one
    // sees 1 and leaves without starting a second worker.
    if (InterlockedExchange(&service.stopping, 1) || !service.application) return NO_ERROR;
    SetState(SERVICE_STOP_PENDING, NO_ERROR, StopWaitMilliseconds);
    // The handler runs on the dispatcher's thread and must return quickly, so the slow stop gets a
    // thread of its own; closing the handle does not end that thread.
    HANDLE worker = CreateThread(nullptr, 0, StopApplication, nullptr, 0, nullptr);
    if (worker) CloseHandle(worker);
    return NO_ERROR;
}

// Logs the cause and then the failure of the service. SERVICE_STOPPED is reported last, since it
// lets the dispatcher return and the process end, which could cut the clean-up short.
int FailStart(Application& application, const Failure& failure) {
    Log(EventKind::Error, failure.message, failure.argument, failure.details);
    Log(EventKind::Error, MsgServiceFailed, Name());
    application.MarkEndReported();
    application.CleanUp();
    SetState(SERVICE_STOPPED, 1);
    return 1;
}

int RunApplication() {
    const Settings& settings = *service.settings;
    Application application(settings, service.kind, true);
    Failure failure;
    if (!application.Prepare(failure)) return FailStart(application, failure);
    JavaRuntime runtime;
    WString searchNote;
    if (!application.FindRuntime(runtime, searchNote)) {
        failure.Set(MsgNoJava, settings.Text(JvmMinVer), searchNote);
        return FailStart(application, failure);
    }
    if (!application.StartVm(runtime, OnServiceExit, failure)) return FailStart(application, failure);
    // Must be set before SERVICE_RUNNING is reported: from then on a stop request can arrive, and
    // ControlHandler ignores one while this pointer is null.
    service.application = &application;
    SetState(SERVICE_RUNNING);
    Log(EventKind::Information, MsgServiceStarted, Name());

    // Configured options come first and those from the service's command line follow: with -a 1 in
    // StartOptions and a custom x, main gets -a, 1, x.
    Vector<WString> arguments = SplitCommandLine(settings.Text(StartOptions).CStr(), false);
    arguments.AppendAll(service.customArguments);
    int exitCode = 0;
    if (!application.RunMain(arguments, exitCode, failure))
        Log(EventKind::Error, failure.message, failure.argument, failure.details);
    application.Finish();
    SetEvent(service.finished);
    Log(EventKind::Information, MsgServiceStopped, Name());
    application.MarkEndReported();
    SetState(SERVICE_STOPPED, static_cast<DWORD>(exitCode));
    return exitCode;
}

void WINAPI ServiceMain(DWORD, wchar_t**) {
    service.statusHandle = ServiceApi::Get()->registerHandler(Name().CStr(), ControlHandler, nullptr);
    // Without a handle SetState has no way to reach the service manager, so the application is not
    // started.
    if (!service.statusHandle) return;
    SetState(SERVICE_START_PENDING, NO_ERROR, StartWaitHint);
    RunApplication();
}

bool Matches(const WString& argument, const WString& switchText) {
    return !switchText.Empty() && argument.Equals(switchText.CStr(), true);
}

// Dependencies as the service manager wants them: zero-separated, ending
// with an empty string.
WString DependencyList(const WString& setting) {
    // For "A; ;B" the loop yields A, zero, B, zero, and the last append adds the closing zero.
    // Blank entries are dropped, since an empty name would end the list early.
    WString list;
    int start = 0;
    while (start <= setting.Length()) {
        int end = setting.Find(L';', start);
        if (end < 0) end = setting.Length();
        WString name = setting.Substring(start, end - start).Trimmed();
        if (!name.Empty()) {
            list += name;
            list += L'\0';
        }
        start = end + 1;
    }
    list += L'\0';
    return list;
}

// Reports a failed service operation; returns false for the caller to pass on.
bool Refuse(const ErrorReporter& reporter, int message, const WString& name, const WString& details = WString()) {
    reporter.Report(message, name, details);
    return false;
}

bool ReportSystemError(const ErrorReporter& reporter, const WString& name) {
    return Refuse(reporter, MsgServiceFailed, name, SystemErrorText(GetLastError()));
}

// Polls 100 times at 100 ms, so it gives up after about 10 seconds. A query that fails also ends
// the wait and counts as stopped.
bool WaitUntilStopped(SC_HANDLE handle) {
    SERVICE_STATUS status{};
    for (int i = 0; i < 100; ++i) {
        if (!ServiceApi::Get()->queryStatus(handle, &status) || status.dwCurrentState == SERVICE_STOPPED) return true;
        Sleep(100);
    }
    return false;
}

}  // namespace

ServiceSwitch FindServiceSwitch(const Settings& settings, const Vector<WString>& arguments) {
    if (settings.Text(ServiceName).Empty() || arguments.Empty()) return ServiceSwitch::None;
    const WString& first = arguments[0];
    if (Matches(first, settings.Text(ServiceModeSwitch))) return ServiceSwitch::RunService;
    if (Matches(first, settings.Text(InstallCmd))) return ServiceSwitch::Install;
    if (Matches(first, settings.Text(UninstallCmd))) return ServiceSwitch::Uninstall;
    return ServiceSwitch::None;
}

bool InstallService(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind,
                    const Vector<WString>& arguments) {
    const ServiceApi* api = ServiceApi::Get();
    const WString& name = settings.Text(ServiceName);
    if (!api) return Refuse(reporter, MsgServiceFailed, name);
    WString exePath = ModulePath();
    // The quotes keep a path with spaces in one piece. The service-mode switch follows directly,
    // because FindServiceSwitch looks at the first argument only.
    WString commandLine = WString(L"\"") + exePath + L"\" " + settings.Text(ServiceModeSwitch);
    if (settings.Flag(SvcAllowCustomize)) {
        // Index 0 is the install switch. The rest lands after the service-mode switch, where
        // RunService picks it up again from index 1.
        for (int i = 1; i < arguments.Count(); ++i)
            commandLine += WString(L" ") + QuoteCommandLineArgument(arguments[i]);
    }
    ServiceHandle manager(api->openManager(nullptr, nullptr, SC_MANAGER_CREATE_SERVICE));
    if (!manager) return ReportSystemError(reporter, name);
    DWORD type = SERVICE_WIN32_OWN_PROCESS;
    if (settings.Flag(ServiceInteractWithDesktop)) type |= SERVICE_INTERACTIVE_PROCESS;
    DWORD start = settings.Flag(ServiceManual) ? SERVICE_DEMAND_START : SERVICE_AUTO_START;
    WString dependencies = DependencyList(settings.Text(ServiceDependency));
    ServiceHandle created(api->createService(manager.Get(), name.CStr(), name.CStr(), SERVICE_ALL_ACCESS, type, start,
                                             SERVICE_ERROR_NORMAL, commandLine.CStr(), nullptr, nullptr,
                                             dependencies.CStr(), nullptr, nullptr));
    if (!created) {
        if (GetLastError() == ERROR_SERVICE_EXISTS) return Refuse(reporter, MsgServiceAlreadyInstalled, name);
        return ReportSystemError(reporter, name);
    }
    const WString& description = settings.Text(ServiceDesc);
    if (!description.Empty()) {
        SERVICE_DESCRIPTIONW text{const_cast<wchar_t*>(description.CStr())};
        api->changeConfig2(created.Get(), SERVICE_CONFIG_DESCRIPTION, &text);
    }
    RegisterEventMessageFile(name, exePath);
    reporter.Inform(MsgServiceInstalled, name, kind == LauncherKind::Graphical);
    return true;
}

bool UninstallService(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind) {
    const ServiceApi* api = ServiceApi::Get();
    const WString& name = settings.Text(ServiceName);
    if (!api) return Refuse(reporter, MsgServiceFailed, name);
    ServiceHandle manager(api->openManager(nullptr, nullptr, SC_MANAGER_CONNECT));
    if (!manager) return ReportSystemError(reporter, name);
    ServiceHandle installed(api->openService(manager.Get(), name.CStr(), DELETE | SERVICE_STOP | SERVICE_QUERY_STATUS));
    if (!installed) return ReportSystemError(reporter, name);
    SERVICE_STATUS status{};
    // A service that is not running refuses the control, and removal goes on at once. A wait that
    // times out does not prevent it either: Windows removes a service marked for deletion once it
    // has stopped and its handles are closed.
    if (api->controlService(installed.Get(), SERVICE_CONTROL_STOP, &status)) WaitUntilStopped(installed.Get());
    if (!api->deleteService(installed.Get())) return ReportSystemError(reporter, name);
    UnregisterEventMessageFile(name);
    reporter.Inform(MsgServiceUninstalled, name, kind == LauncherKind::Graphical);
    return true;
}

int RunService(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind,
               const Vector<WString>& arguments) {
    const ServiceApi* api = ServiceApi::Get();
    if (!api) return 1;
    service.settings = &settings;
    service.reporter = &reporter;
    service.kind = kind;
    for (int i = 1; i < arguments.Count(); ++i) service.customArguments.Push(arguments[i]);
    // Manual reset: the event stays set, so StopApplication sees the end even if it starts waiting
    // afterwards.
    service.finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The table wants a writable name, hence the copy. It stays alive long enough because the
    // dispatcher call below blocks until the service has stopped.
    WString name = settings.Text(ServiceName);
    SERVICE_TABLE_ENTRYW table[] = {{&name[0], ServiceMain}, {nullptr, nullptr}};
    if (!api->startDispatcher(table)) {
        // Not started by the service manager.
        reporter.Report(MsgServiceOnly, WString());
        return 1;
    }
    return static_cast<int>(service.status.dwServiceSpecificExitCode);
}

}  // namespace corvane::runtime
