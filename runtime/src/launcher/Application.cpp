/*
 * Takes the application from its settings through process set-up and VM start to clean-up. Prepare
 * comes first: it fixes the base folder and extracts the JARs that the runtime search and the
 * class path use later. StartVm then creates the VM, RunMain runs the main class, and Finish shuts
 * the VM down. Clean-up is reached from Finish or, on System.exit, from the exit hook, which finds
 * the application through a file-wide pointer.
 */
#include "launcher/Application.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "launcher/ClassName.h"
#include "launcher/ClassPath.h"
#include "launcher/EndWatch.h"
#include "launcher/JvmOptions.h"
#include "launcher/ProcessSetup.h"

namespace corvane::runtime {

namespace {

using namespace contract;

// What System.exit must still do; the VM's exit hook has no context.
Application* exitingApplication = nullptr;
void (*exitNotification)() = nullptr;

// Clean-up runs before the notification, so the captures of the streams have been ended when
// `onExit` is called.
void OnSystemExit() {
    if (exitingApplication) exitingApplication->CleanUp();
    if (exitNotification) exitNotification();
}

}  // namespace

// `settings` is kept by reference and must outlive the application. exeFolder_ is computed from
// exePath_, so exePath_ must stay declared before it in the class.
Application::Application(const Settings& settings, LauncherKind kind, bool asService)
    : settings_(settings),
      kind_(kind),
      asService_(asService),
      exePath_(ModulePath()),
      exeFolder_(FolderOf(exePath_)),
      mainClass_(ToJniClassName(DecodeClassName(settings.Text(AppClass)))) {}

bool Application::Prepare(Failure& failure) {
    ApplyProcessPriority(settings_.Number(ProcessPriority, Priority::Normal));
    if (!EnterWorkingDirectory(settings_.Text(AppDir), settings_.Flag(StayInCurrentDir), exeFolder_, failure))
        return false;
    // Read after EnterWorkingDirectory, since that call may change the current directory.
    baseFolder_ = settings_.Flag(AllPathsRelative) ? CurrentDirectory() : exeFolder_;
    if (!RedirectStreams(failure)) return false;
    WString folder = ExtractionFolder(settings_.Number(ExtractJarsLocal, JarExtraction::SystemTempFolder), exeFolder_,
                                      settings_.Text(AppClass));
    bool extracted = jars_.Extract(folder, failure);
    // Also after a failed extraction: the captured streams need a reader.
    WatchTheEnd();
    return extracted;
}

void Application::WatchTheEnd() {
    bool deleteJars = settings_.Flag(DeleteJars) && !jars_.Files().Empty();
    if (asService_ || capturedOut_.IsOpen() || capturedErr_.IsOpen() || deleteJars) {
        // Manual-reset and unsignalled at first: once MarkEndReported sets it, it stays set,
        // however late the watcher looks.
        if (asService_) endReported_.Reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        EndWatchPlan plan;
        plan.deleteJars = deleteJars;
        plan.service = asService_;
        plan.outRead = capturedOut_.ReadEnd();
        plan.errRead = capturedErr_.ReadEnd();
        plan.outOriginal = capturedOut_.Original();
        plan.errOriginal = capturedErr_.Original();
        plan.endReported = endReported_.Get();
        endWatched_ = StartEndWatch(plan);
    }
    // When no watcher was needed, or its start failed, ReadHere takes over the streams instead.
    if (endWatched_) {
        capturedOut_.HandOver();
        capturedErr_.HandOver();
        return;
    }
    WString eventSource = asService_ ? settings_.Text(ServiceName) : WString();
    capturedOut_.ReadHere(eventSource, false);
    capturedErr_.ReadHere(eventSource, true);
}

void Application::MarkEndReported() {
    if (endReported_) SetEvent(endReported_.Get());
}

bool Application::RedirectStreams(Failure& failure) {
    StreamFile out{settings_.Number(RedirectStdOutType) == Redirect::ToFile, settings_.Text(RedirectStdOut),
                   settings_.Flag(StdOutAppend)};
    StreamFile err{settings_.Number(RedirectStdErrType) == Redirect::ToFile, settings_.Text(RedirectStdErr),
                   settings_.Flag(StdErrAppend)};
    // A failure leaves before a capture is opened, so Prepare may return without having set up a
    // reader.
    if (!RedirectStandardStreams(out, err, failure)) return false;
    // The results are ignored: a stream that is not captured does not stop the start.
    CaptureStream(STD_OUTPUT_HANDLE, settings_.Number(RedirectStdOutType), false);
    CaptureStream(STD_ERROR_HANDLE, settings_.Number(RedirectStdErrType), true);
    return true;
}

bool Application::CaptureStream(DWORD stream, int typeSetting, bool isErrorStream) {
    if (typeSetting != Redirect::ToMessage || (!asService_ && kind_ == LauncherKind::Console)) return false;
    return (isErrorStream ? capturedErr_ : capturedOut_).Open(stream);
}

bool Application::FindRuntime(JavaRuntime& runtime, WString& note) const {
    JavaSearchRequest request;
    request.searchOrder = settings_.Text(JvmSearchOrder);
    request.minimumVersion = settings_.Text(JvmMinVer);
    request.privateJvmDll = settings_.Text(JvmDll);
    request.baseFolder = baseFolder_;
    Vector<ForeignRuntime> foreign;
    if (FindJavaRuntime(request, runtime, &foreign)) return true;
    note = ForeignRuntimeNote(foreign);
    return false;
}

Vector<AString> Application::VmOptions() const {
    Vector<AString> options;
    Vector<WString> classPath = BuildClassPath(settings_.Text(Classpath), baseFolder_, jars_.Files());
    options.Push(ToAnsi(ClassPathOption(classPath)));
    for (const WString& option : SplitJvmOptions(settings_.Text(JvmOptions))) options.Push(ToVmOption(option));
    const WString& iniFile = settings_.Text(AppIniFile);
    // The file is looked up from the launcher's folder, not from baseFolder_, so AllPathsRelative
    // does not affect it.
    if (!iniFile.Empty()) {
        for (const WString& option : ReadIniFileOptions(ResolvePath(exeFolder_, iniFile)))
            options.Push(ToVmOption(option));
    }
    return options;
}

bool Application::StartVm(const JavaRuntime& runtime, void (*onExit)(), Failure& failure) {
    // Set before Create, because the VM gets OnSystemExit there. This object must stay alive as
    // long as the hook can run.
    exitingApplication = this;
    exitNotification = onExit;
    return vm_.Load(runtime.jvmDll, failure) && vm_.Create(VmOptions(), OnSystemExit, failure);
}

bool Application::RunMain(const Vector<WString>& arguments, int& exitCode, Failure& failure) {
    return vm_.RunMain(mainClass_, arguments, exitCode, failure);
}

void Application::Finish() {
    // Shutting down first lets output from the application's last threads still reach the captures
    // that CleanUp ends.
    vm_.Shutdown();
    CleanUp();
}

void Application::CleanUp() {
    WString title = NameOf(exePath_);
    capturedOut_.End(title);
    capturedErr_.End(title);
    // The VM keeps its JARs open until the process ends: what cannot go now
    // goes after that.
    if (settings_.Flag(DeleteJars) && !jars_.Delete() && !endWatched_) {
        // Delete has been tried even if a watcher runs already; a new one starts just when JARs
        // remain and none is watching. Its plan names no streams, as their captures ended above.
        EndWatchPlan plan;
        plan.deleteJars = true;
        endWatched_ = StartEndWatch(plan);
    }
}

}  // namespace corvane::runtime
