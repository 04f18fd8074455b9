#include "launcher/EndWatch.h"

#include "base/Handles.h"
#include "base/Path.h"
#include "launcher/EndWatchCommand.h"

namespace corvane::runtime {

namespace {

// Starting a process and copying a few handles takes milliseconds; a
// watcher that is not ready by then is not waited for.
constexpr DWORD ReadyMilliseconds = 10000;

WString CommandLine(const WString& exe, const EndWatchPlan& plan, HANDLE ready) {
    auto number = [](HANDLE handle) { return static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(handle)); };
    EndWatchCommand command;
    command.processId = GetCurrentProcessId();
    command.creationTime = ProcessCreationTime(GetCurrentProcess());
    command.deleteJars = plan.deleteJars;
    command.service = plan.service;
    command.outRead = number(plan.outRead);
    command.errRead = number(plan.errRead);
    command.outOriginal = number(plan.outOriginal);
    command.errOriginal = number(plan.errOriginal);
    command.ready = number(ready);
    command.endReported = number(plan.endReported);
    return WString(L"\"") + exe + L"\" " + command.Format();
}

}  // namespace

bool StartEndWatch(const EndWatchPlan& plan) {
    KernelHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ready) return false;
    WString exe = ModulePath();
    WString commandLine = CommandLine(exe, plan, ready.Get());
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Nothing inherited and no console: the watcher holds nothing of the
    // launcher's open but what it copies, and not the extraction folder.
    if (!CreateProcessW(exe.CStr(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        FolderOf(exe).CStr(), &startup, &process))
        return false;
    KernelHandle watcher(process.hProcess);
    CloseHandle(process.hThread);
    HANDLE waits[] = {ready.Get(), watcher.Get()};
    if (WaitForMultipleObjects(2, waits, FALSE, ReadyMilliseconds) == WAIT_OBJECT_0) return true;
    // The launcher does the work itself now: a late watcher must not share it.
    TerminateProcess(watcher.Get(), 1);
    return false;
}

bool IsEndWatchRun(const Vector<WString>& arguments) {
    return !arguments.Empty() && arguments[0] == EndWatchSwitchText();
}

}  // namespace corvane::runtime
