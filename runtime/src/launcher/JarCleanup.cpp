#include "launcher/JarCleanup.h"

#include <windows.h>

#include "base/Handles.h"
#include "base/Path.h"
#include "base/Text.h"
#include "launcher/EmbeddedJars.h"

namespace corvane::runtime {

namespace {

using namespace contract;

// Only the launcher starts itself with the switch; it names the process to
// wait for by its id and creation time, so a reused id is never mistaken for it.
WString CleanupSwitch() { return FromUtf16(JarCleanupSwitch); }
constexpr int DeleteAttempts = 50;
constexpr DWORD DeleteRetryMilliseconds = 100;

unsigned long long CreationTimeOf(HANDLE process) {
    FILETIME creation, exit, kernel, user;
    if (!GetProcessTimes(process, &creation, &exit, &kernel, &user)) return 0;
    return static_cast<unsigned long long>(creation.dwHighDateTime) << 32 | creation.dwLowDateTime;
}

void WaitForProcessEnd(DWORD id, unsigned long long creationTime) {
    KernelHandle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id));
    // Not there any more, or the id already names another process: it ended.
    if (!process || CreationTimeOf(process.Get()) != creationTime) return;
    WaitForSingleObject(process.Get(), INFINITE);
}

}  // namespace

bool StartJarCleanup() {
    WString exe = ModulePath();
    WString commandLine = WString(L"\"") + exe + L"\" " + CleanupSwitch() + L" " +
                          IntToText(static_cast<long long>(GetCurrentProcessId())) + L" " +
                          IntToText(static_cast<long long>(CreationTimeOf(GetCurrentProcess())));
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // No handles inherited and no console: the copy must hold nothing of the
    // launcher's open, the extraction folder included (hence its own folder).
    if (!CreateProcessW(exe.CStr(), &commandLine[0], nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        FolderOf(exe).CStr(), &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

bool IsJarCleanupRun(const Vector<WString>& arguments) {
    return arguments.Count() == 3 && arguments[0] == CleanupSwitch();
}

int RunJarCleanup(const Settings& settings, const Vector<WString>& arguments) {
    unsigned long long id = 0;
    unsigned long long creationTime = 0;
    if (!TextToUnsigned(arguments[1], id) || !TextToUnsigned(arguments[2], creationTime) || id > 0xFFFFFFFFULL)
        return 1;
    WaitForProcessEnd(static_cast<DWORD>(id), creationTime);
    // The same settings and JAR data as the launcher that extracted them
    // name the files: the copy deletes nothing else.
    WString exeFolder = FolderOf(ModulePath());
    WString folder = ExtractionFolder(settings.Number(ExtractJarsLocal, 2), exeFolder, settings.Text(AppClass));
    EmbeddedJars jars;
    for (int attempt = 0; attempt < DeleteAttempts; ++attempt) {
        // The system may close the ended process's files a moment after it
        // reports the end.
        jars.Locate(folder);
        if (jars.Delete()) return 0;
        Sleep(DeleteRetryMilliseconds);
    }
    return 1;
}

}  // namespace corvane::runtime
