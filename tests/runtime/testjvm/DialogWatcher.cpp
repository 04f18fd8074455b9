// Test tool: starts a launcher, waits for its error dialog, prints the
// dialog's caption, text (control 1001) and details (control 1002) as UTF-8
// "key=value" lines, presses OK and prints the launcher's exit code.
//   dialogwatcher.exe <launcher.exe> [arguments...]
#include <windows.h>

namespace {

struct Search {
    DWORD process;
    HWND dialog;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[64];
    GetClassNameW(window, className, 64);
    if (process == search->process && IsWindowVisible(window) && lstrcmpW(className, L"#32770") == 0) {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

void Print(const char* key, const wchar_t* value) {
    char line[8192];
    int used = wsprintfA(line, "%s=", key);
    used += WideCharToMultiByte(CP_UTF8, 0, value, -1, line + used, 8000 - used, nullptr, nullptr) - 1;
    line[used++] = '\n';
    DWORD written;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, used, &written, nullptr);
}

}  // namespace

int main() {
    // The launcher's command line is ours without our own program name.
    wchar_t* commandLine = GetCommandLineW();
    bool quoted = *commandLine == L'"';
    ++commandLine;
    while (*commandLine && (quoted ? *commandLine != L'"' : *commandLine != L' ')) ++commandLine;
    if (*commandLine == L'"') ++commandLine;
    while (*commandLine == L' ') ++commandLine;

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return 2;
    Search search{process.dwProcessId, nullptr};
    for (int i = 0; i < 200 && !search.dialog; ++i) {
        if (WaitForSingleObject(process.hProcess, 50) == WAIT_OBJECT_0) break;
        EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    }
    if (search.dialog) {
        Sleep(100);  // let the dialog fill its controls
        wchar_t text[4096];
        GetWindowTextW(search.dialog, text, 4096);
        Print("caption", text);
        GetDlgItemTextW(search.dialog, 1001, text, 4096);
        Print("text", text);
        GetDlgItemTextW(search.dialog, 1002, text, 4096);
        Print("details", text);
        PostMessageW(search.dialog, WM_COMMAND, IDOK, 0);
    } else {
        Print("dialog", L"none");
    }
    WaitForSingleObject(process.hProcess, 10000);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    wchar_t number[16];
    wsprintfW(number, L"%lu", exitCode);
    Print("exit", number);
    return 0;
}
