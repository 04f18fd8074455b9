// The clock of the real-VM start-up benchmark, a Windows program: runs two
// command lines in turn (A B A B ...), each a program that starts a Java
// application whose main first writes "main_ms=<System.currentTimeMillis()>".
// For each run it prints "A <microseconds> <cpu microseconds>" (or "B ..."):
// the time from the creation of the process to that line's clock reading,
// and the processor time the whole process took (less disturbed than the
// first when other work shares the machine).
//   startup-timer.exe <runs> <command line A> <command line B>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long long FileTimeMicroseconds(const FILETIME& time) {
    return (static_cast<long long>(time.dwHighDateTime) << 32 | time.dwLowDateTime) / 10;
}

struct RunTimes {
    long long toMain = -1;  // -1: the run did not report
    long long processor = 0;
};

RunTimes TimeOneRun(const std::wstring& commandLine) {
    RunTimes times;
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) return times;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::wstring mutableLine = commandLine;
    BOOL started =
        CreateProcessW(nullptr, &mutableLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return times;
    }
    std::string output;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &count, nullptr) && count > 0) output.append(buffer, count);
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    FILETIME creation, exit, kernel, user;
    GetProcessTimes(process.hProcess, &creation, &exit, &kernel, &user);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    times.processor = FileTimeMicroseconds(kernel) + FileTimeMicroseconds(user);
    const char* mark = std::strstr(output.c_str(), "main_ms=");
    if (!mark) return times;
    long long mainMilliseconds = std::atoll(mark + 8);
    // Java's clock counts from 1970, FILETIME from 1601.
    const long long epochDifference = 11644473600000000LL;
    times.toMain = mainMilliseconds * 1000 - (FileTimeMicroseconds(creation) - epochDifference);
    return times;
}

}  // namespace

int main() {
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!args || count != 4) {
        std::fprintf(stderr, "usage: startup-timer.exe <runs> <command line A> <command line B>\n");
        return 2;
    }
    int runs = _wtoi(args[1]);
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 2; ++which) {
            RunTimes times = TimeOneRun(args[2 + which]);
            if (times.toMain >= 0) std::printf("%c %lld %lld\n", which ? 'B' : 'A', times.toMain, times.processor);
            std::fflush(stdout);
        }
    }
    LocalFree(args);
    return 0;
}
