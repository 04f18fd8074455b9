#include "base/Handles.h"
#include "base/Path.h"
#include "launcher/CapturedOutput.h"
#include "launcher/EmbeddedJars.h"
#include "launcher/EndWatch.h"
#include "launcher/EndWatchCommand.h"
#include "launcher/EventLog.h"

namespace corvane::runtime {

namespace {

using namespace contract;

constexpr int DeleteAttempts = 50;
constexpr DWORD DeleteRetryMilliseconds = 100;
// After the launcher's end: output a child process of the application
// still writes is not waited for.
constexpr DWORD ReaderEndMilliseconds = 1000;

// A copy in this process of a handle of the launcher's; null for none.
HANDLE CopyHandle(HANDLE launcher, unsigned long long value) {
    HANDLE copy = nullptr;
    if (value == 0 || !DuplicateHandle(launcher, reinterpret_cast<HANDLE>(static_cast<ULONG_PTR>(value)),
                                       GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS))
        return nullptr;
    return copy;
}

// The launcher's handles this watcher works with, copied before the
// launcher may end.
struct LauncherHandles {
    KernelHandle process;
    KernelHandle outOriginal;
    KernelHandle errOriginal;
    KernelHandle endReported;
};

// Opens the launcher's process, takes the streams and tells it so. Not
// there any more, or its id already names another process: it ended.
bool OpenLauncher(const EndWatchCommand& command, LauncherHandles& launcher, CapturedOutput& out, CapturedOutput& err,
                  const WString& eventSource) {
    launcher.process.Reset(
        OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_DUP_HANDLE, FALSE, command.processId));
    if (!launcher.process || ProcessCreationTime(launcher.process.Get()) != command.creationTime) return false;
    HANDLE process = launcher.process.Get();
    if (HANDLE readEnd = CopyHandle(process, command.outRead)) out.Start(readEnd, eventSource, false);
    if (HANDLE readEnd = CopyHandle(process, command.errRead)) err.Start(readEnd, eventSource, true);
    launcher.outOriginal.Reset(CopyHandle(process, command.outOriginal));
    launcher.errOriginal.Reset(CopyHandle(process, command.errOriginal));
    launcher.endReported.Reset(CopyHandle(process, command.endReported));
    KernelHandle ready(CopyHandle(process, command.ready));
    if (ready) SetEvent(ready.Get());
    return true;
}

bool DeleteExtractedJars(const Settings& settings) {
    // The same settings and JAR data as the launcher that extracted them
    // name the files: the watcher deletes nothing else.
    WString folder = ExtractionFolder(settings.Number(ExtractJarsLocal, JarExtraction::SystemTempFolder),
                                      FolderOf(ModulePath()), settings.Text(AppClass));
    EmbeddedJars jars;
    for (int attempt = 0; attempt < DeleteAttempts; ++attempt) {
        // The system may close the ended process's files a moment after it
        // reports the end.
        jars.Locate(folder);
        if (jars.Delete()) return true;
        Sleep(DeleteRetryMilliseconds);
    }
    return false;
}

}  // namespace

int RunEndWatch(const Settings& settings, const MessageTable& messages, const Vector<WString>& arguments) {
    EndWatchCommand command;
    if (!command.Parse(arguments)) return 1;
    const WString& serviceName = settings.Text(ServiceName);
    WString eventSource = command.service ? serviceName : WString();
    LauncherHandles launcher;
    CapturedOutput out;
    CapturedOutput err;
    if (OpenLauncher(command, launcher, out, err, eventSource)) {
        WaitForSingleObject(launcher.process.Get(), INFINITE);
        WString title = NameOf(ModulePath());
        out.Show(title, launcher.outOriginal.Get(), ReaderEndMilliseconds);
        err.Show(title, launcher.errOriginal.Get(), ReaderEndMilliseconds);
        if (command.service && launcher.endReported &&
            WaitForSingleObject(launcher.endReported.Get(), 0) != WAIT_OBJECT_0)
            WriteEvent(serviceName, EventKind::Information, messages.Format(MsgServiceStopped, serviceName));
    }
    return command.deleteJars && !DeleteExtractedJars(settings) ? 1 : 0;
}

}  // namespace corvane::runtime
