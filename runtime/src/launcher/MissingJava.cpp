/*
 * Carries out the configured reactions to a missing Java runtime: a message, a web page and a
 * program, each independent of the others. Pages go to the shell; programs are started directly
 * where possible. Nothing here waits for what it starts or reports whether it started.
 */
#include "launcher/MissingJava.h"

#include <windows.h>
#include <shellapi.h>

#include "base/Path.h"
#include "base/SystemLibrary.h"

namespace corvane::runtime {

namespace {

void OpenWithShell(const WString& target, const WString& folder) {
    auto shellExecute = SystemFunctionAs<decltype(&ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    if (shellExecute)
        shellExecute(nullptr, L"open", target.CStr(), nullptr, folder.Empty() ? nullptr : folder.CStr(), SW_SHOWNORMAL);
}

// A program starts directly; anything else (an installer package, a
// document) through its file association.
void StartProgram(const WString& path, const WString& folder) {
    if (path.EndsWith(L".exe", true)) {
        // The quotes keep a path with blanks together as one argument. CreateProcessW may write
        // into its command line, so it needs this modifiable copy.
        WString commandLine = WString(L"\"") + path + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION process{};
        if (CreateProcessW(path.CStr(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.CStr(), &startup,
                           &process)) {
            // Closing the handles does not end the new process; it only gives up the launcher's
            // hold on it.
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
            return;
        }
    }
    // Also reached when CreateProcessW fails for an .exe, for example one that needs elevation,
    // which the shell can ask the user for.
    OpenWithShell(path, folder);
}

}  // namespace

void HandleMissingJava(const Settings& settings, const ErrorReporter& reporter, const WString& exeFolder,
                       const WString& searchNote) {
    using namespace contract;
    if (settings.Flag(JvmErrMsg)) reporter.Report(MsgNoJava, settings.Text(JvmMinVer), searchNote);
    const WString& url = settings.Text(JvmErrUrl);
    if (!url.Empty()) OpenWithShell(url, WString());
    const WString& program = settings.Text(JvmErrExe);
    if (!program.Empty()) StartProgram(ResolvePath(exeFolder, ExpandEnvironment(program)), exeFolder);
}

}  // namespace corvane::runtime
