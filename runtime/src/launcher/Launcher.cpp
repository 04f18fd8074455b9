/*
 * Decides from the command line and the settings what this process is: an end watcher, a service,
 * a service installer or uninstaller, or an ordinary run of the application. An ordinary run
 * claims the single instance, shows the splash screen, prepares the process, finds a Java runtime,
 * starts the VM and calls main. Failures before main are reported, cleaned up and turned into an
 * exit code on the spot; once the VM is started, the run ends through Application::Finish instead.
 */
#include "launcher/Launcher.h"

#include <windows.h>

#include "launcher/Application.h"
#include "launcher/CommandLine.h"
#include "launcher/ErrorReporter.h"
#include "launcher/EndWatch.h"
#include "launcher/MissingJava.h"
#include "launcher/SingleInstance.h"
#include "launcher/SplashScreen.h"
#include "launcher/Service.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

namespace {

using namespace contract;

constexpr int FailureExitCode = 1;

// StaticAppOptions, then the launcher's own arguments or, without any,
// AppOptions.
Vector<WString> ApplicationArguments(const Settings& settings, const Vector<WString>& given) {
    Vector<WString> arguments = SplitCommandLine(settings.Text(StaticAppOptions).CStr(), false);
    if (given.Empty())
        arguments.AppendAll(SplitCommandLine(settings.Text(AppOptions).CStr(), false));
    else
        arguments.AppendAll(given);
    return arguments;
}

// Handed to Listen as an untyped context. It borrows both objects, so they must outlive any call
// to InvokeAgain.
struct Invocation {
    Application* application;
    const Settings* settings;
};

// Another instance asked this one to call main with MultiInstanceInvokeArgs.
void InvokeAgain(void* context) {
    auto* invocation = static_cast<Invocation*>(context);
    Failure failure;
    Vector<WString> arguments = SplitCommandLine(invocation->settings->Text(MultiInstanceInvokeArgs).CStr(), false);
    // RunMainAttached, unlike RunMain, attaches the calling thread to the VM for the call, so this
    // works away from the main thread.
    invocation->application->Vm().RunMainAttached(invocation->application->MainClass(), arguments, failure);
}

// Each step relies on the ones before it, and each early return has to close the splash screen and
// clean up the application, which is what `fail` bundles.
int RunInteractively(const Settings& settings, const ErrorReporter& reporter, LauncherKind kind,
                     const Vector<WString>& given) {
    Application application(settings, kind, false);
    Failure failure;
    SplashScreen splash;
    auto fail = [&](const Failure& reported) {
        splash.Close();
        reporter.Report(reported.message, reported.argument, reported.details);
        application.CleanUp();
        return FailureExitCode;
    };
    SingleInstance instance(application.ExePath());
    bool singleInstance = !settings.Flag(AllowMultipleInstance);
    bool invokeRunning = singleInstance && settings.Flag(MultiInstanceInvoke);
    // Acquire is not even tried when several instances are allowed.
    if (singleInstance && !instance.Acquire()) {
        // Passing the request on counts as success, hence exit code 0. If the running instance
        // cannot be signalled, the user gets the "already running" message instead.
        if (invokeRunning && instance.SignalRunningInstance()) return 0;
        failure.Set(MsgAlreadyRunning, WString());
        return fail(failure);
    }
    splash.Show(settings.Text(SplashScreenTitle), settings.Flag(SplashScreenWatch),
                settings.Number(SplashScreenTimeout, 5));
    if (!application.Prepare(failure)) return fail(failure);
    JavaRuntime runtime;
    WString searchNote;
    // This does not go through `fail`, since HandleMissingJava decides from the settings whether a
    // message appears at all and may open a page or program as well.
    if (!application.FindRuntime(runtime, searchNote)) {
        splash.Close();
        HandleMissingJava(settings, reporter, application.ExeFolder(), searchNote);
        application.CleanUp();
        return FailureExitCode;
    }
    if (!application.StartVm(runtime, nullptr, failure)) return fail(failure);
    Invocation invocation{&application, &settings};
    // Listening starts after StartVm because InvokeAgain needs a VM, and before RunMain because
    // that returns only when main has ended.
    if (invokeRunning) instance.Listen(InvokeAgain, &invocation);
    int exitCode = 0;
    bool ran = application.RunMain(ApplicationArguments(settings, given), exitCode, failure);
    // No early return here: the VM is running by now, so a failed call also has to pass through
    // Finish.
    if (!ran) {
        splash.Close();
        reporter.Report(failure.message, failure.argument, failure.details);
    }
    application.Finish();
    splash.Close();
    // A failed run never yields 0: with exitCode still 0 the result is FailureExitCode, while a
    // nonzero exitCode is kept.
    return ran ? exitCode : (exitCode ? exitCode : FailureExitCode);
}

}  // namespace

int RunLauncher(LauncherKind kind) {
    Settings settings = Settings::Load();
    Vector<WString> given = SplitCommandLine(GetCommandLineW(), true);
    MessageTable messages = MessageTable::Load();
    // Checked before anything else, so a watcher process never reaches the service switches or the
    // single instance check.
    if (IsEndWatchRun(given)) return RunEndWatch(settings, messages, given);
    ServiceSwitch serviceSwitch = FindServiceSwitch(settings, given);
    if (serviceSwitch == ServiceSwitch::RunService) {
        ErrorReporter reporter(messages, false);
        return RunService(settings, reporter, kind, given);
    }
    ErrorReporter reporter(messages, true);
    if (serviceSwitch == ServiceSwitch::Install)
        return InstallService(settings, reporter, kind, given) ? 0 : FailureExitCode;
    if (serviceSwitch == ServiceSwitch::Uninstall)
        return UninstallService(settings, reporter, kind) ? 0 : FailureExitCode;
    // Tested after the service switches, so running, installing and uninstalling the service still
    // work; only an ordinary start is refused.
    if (settings.Flag(RunAsServiceOnly)) {
        reporter.Report(MsgServiceOnly, WString());
        return FailureExitCode;
    }
    return RunInteractively(settings, reporter, kind, given);
}

}  // namespace corvane::runtime
