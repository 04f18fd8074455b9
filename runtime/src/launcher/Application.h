#pragma once

#include "base/Handles.h"
#include "base/String.h"
#include "base/Vector.h"
#include "launcher/EmbeddedJars.h"
#include "launcher/Failure.h"
#include "launcher/JavaSearch.h"
#include "launcher/JavaVm.h"
#include "launcher/Launcher.h"
#include "launcher/OutputCapture.h"
#include "launcher/Settings.h"

namespace corvane::runtime {

// The application as the settings describe it, from the launcher's process
// set-up to the end of its VM. Used alike by a normal start and by a service.
class Application {
public:
    // A service sends captured output to the event log, a graphical
    // launcher shows it at the end, a console launcher leaves its console.
    Application(const Settings& settings, LauncherKind kind, bool asService);

    // Priority, working directory, stream redirection, embedded JARs, and
    // the end watcher when anything must happen after the process's end.
    bool Prepare(Failure& failure);
    // The Java runtime of the search order; false when none qualifies, and
    // then `note` names the runtimes passed over for their bitness, if any.
    bool FindRuntime(JavaRuntime& runtime, WString& note) const;
    // Loads and creates the VM. `onExit` runs when the application calls
    // System.exit and the VM calls the exit hook.
    bool StartVm(const JavaRuntime& runtime, void (*onExit)(), Failure& failure);
    // main(String[]) of the main class on the calling (creating) thread.
    bool RunMain(const Vector<WString>& arguments, int& exitCode, Failure& failure);
    // Waits for the application's threads, destroys the VM, deletes JARs.
    void Finish();
    // Ends the capture of the streams (text read here is shown); deletes
    // extracted JARs when DeleteJars asks, those the VM still holds open once
    // the process has ended.
    void CleanUp();
    // A service's end is logged: the end watcher need not log it.
    void MarkEndReported();

    JavaVm& Vm() { return vm_; }
    const AString& MainClass() const { return mainClass_; }
    const WString& ExeFolder() const { return exeFolder_; }
    const WString& ExePath() const { return exePath_; }

private:
    bool RedirectStreams(Failure& failure);
    Vector<AString> VmOptions() const;

    bool CaptureStream(DWORD stream, int typeSetting, bool isErrorStream);
    void WatchTheEnd();

    const Settings& settings_;
    LauncherKind kind_;
    bool asService_;
    OutputCapture capturedOut_;
    OutputCapture capturedErr_;
    WString exePath_;
    WString exeFolder_;
    WString baseFolder_;
    AString mainClass_;
    EmbeddedJars jars_;
    bool endWatched_ = false;
    KernelHandle endReported_;
    JavaVm vm_;
};

}  // namespace corvane::runtime
