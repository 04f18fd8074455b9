#include "launcher/Launcher.h"

#include <windows.h>

#include "base/Path.h"
#include "base/Text.h"
#include "launcher/ClassName.h"
#include "launcher/ClassPath.h"
#include "launcher/CommandLine.h"
#include "launcher/EmbeddedJars.h"
#include "launcher/ErrorReporter.h"
#include "launcher/JavaSearch.h"
#include "launcher/JavaVm.h"
#include "launcher/JvmOptions.h"
#include "launcher/MissingJava.h"
#include "launcher/ProcessSetup.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

namespace {

using namespace contract;

constexpr int FailureExitCode = 1;

// Embedded JARs to delete however the application ends.
EmbeddedJars* jarsToDelete = nullptr;

void DeleteExtractedJars() {
    if (jarsToDelete) jarsToDelete->Delete();
}

class Launch {
public:
    Launch(const Settings& settings, const ErrorReporter& reporter)
        : settings_(settings), reporter_(reporter), exePath_(ModulePath()), exeFolder_(FolderOf(exePath_)) {}

    int Run() {
        if (!settings_.Flag(AllowMultipleInstance) && !instance_.Acquire(exePath_))
            return Fail(MsgAlreadyRunning, WString());
        ApplyProcessPriority(settings_.Number(ProcessPriority, 3));
        if (!EnterWorkingDirectory(settings_.Text(AppDir), settings_.Flag(StayInCurrentDir), exeFolder_, failure_))
            return Fail();
        baseFolder_ = settings_.Flag(AllPathsRelative) ? CurrentDirectory() : exeFolder_;
        if (!RedirectStreams() || !ExtractJars()) return Fail();

        JavaRuntime runtime;
        if (!FindJavaRuntime(SearchRequest(), runtime)) {
            HandleMissingJava(settings_, reporter_, exeFolder_);
            return FailureExitCode;
        }
        return RunApplication(runtime);
    }

private:
    int Fail() { return Fail(failure_.message, failure_.argument, failure_.details); }
    int Fail(int message, const WString& argument, const WString& details = WString()) {
        reporter_.Report(message, argument, details);
        DeleteExtractedJars();
        return FailureExitCode;
    }

    bool RedirectStreams() {
        if (settings_.Number(RedirectStdOutType) == 1 &&
            !RedirectStream(STD_OUTPUT_HANDLE, settings_.Text(RedirectStdOut), settings_.Flag(StdOutAppend), failure_))
            return false;
        if (settings_.Number(RedirectStdErrType) == 1 &&
            !RedirectStream(STD_ERROR_HANDLE, settings_.Text(RedirectStdErr), settings_.Flag(StdErrAppend), failure_))
            return false;
        return true;
    }

    bool ExtractJars() {
        WString folder = ExtractionFolder(settings_.Number(ExtractJarsLocal, 2), exeFolder_, settings_.Text(AppClass));
        if (!jars_.Extract(folder, failure_)) return false;
        if (settings_.Flag(DeleteJars)) jarsToDelete = &jars_;
        return true;
    }

    JavaSearchRequest SearchRequest() const {
        JavaSearchRequest request;
        request.searchOrder = settings_.Text(JvmSearchOrder);
        request.minimumVersion = settings_.Text(JvmMinVer);
        request.privateJvmDll = settings_.Text(JvmDll);
        request.baseFolder = baseFolder_;
        return request;
    }

    Vector<AString> VmOptions() const {
        Vector<AString> options;
        Vector<WString> classPath = BuildClassPath(settings_.Text(Classpath), baseFolder_, jars_.Files());
        options.Push(ToAnsi(ClassPathOption(classPath)));
        for (const WString& option : SplitJvmOptions(settings_.Text(JvmOptions))) options.Push(ToVmOption(option));
        const WString& iniFile = settings_.Text(AppIniFile);
        if (!iniFile.Empty()) {
            for (const WString& option : ReadIniFileOptions(ResolvePath(exeFolder_, iniFile)))
                options.Push(ToVmOption(option));
        }
        return options;
    }

    Vector<WString> ApplicationArguments() const {
        Vector<WString> arguments = SplitCommandLine(settings_.Text(StaticAppOptions).CStr(), false);
        Vector<WString> given = SplitCommandLine(GetCommandLineW(), true);
        if (given.Empty()) given = SplitCommandLine(settings_.Text(AppOptions).CStr(), false);
        arguments.AppendAll(given);
        return arguments;
    }

    int RunApplication(const JavaRuntime& runtime) {
        AString className = ToJniClassName(DecodeClassName(settings_.Text(AppClass)));
        JavaVm vm;
        if (!vm.Load(runtime.jvmDll, failure_) || !vm.Create(VmOptions(), DeleteExtractedJars, failure_))
            return Fail();
        int exitCode = 0;
        bool started = vm.RunMain(className, ApplicationArguments(), exitCode, failure_);
        if (!started) reporter_.Report(failure_.message, failure_.argument, failure_.details);
        vm.Shutdown();
        DeleteExtractedJars();
        return started ? exitCode : (exitCode ? exitCode : FailureExitCode);
    }

    const Settings& settings_;
    const ErrorReporter& reporter_;
    WString exePath_;
    WString exeFolder_;
    WString baseFolder_;
    SingleInstance instance_;
    EmbeddedJars jars_;
    Failure failure_;
};

}  // namespace

int RunLauncher(LauncherKind) {
    Settings settings = Settings::Load();
    MessageTable messages = MessageTable::Load();
    ErrorReporter reporter(messages, true);
    return Launch(settings, reporter).Run();
}

}  // namespace corvane::runtime
