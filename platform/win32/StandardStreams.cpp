/*
 * Takes the program's arguments from the wide command line and writes UTF-8 text to standard
 * output, as UTF-16 to a console and as bytes to a file or pipe.
 */
#include "platform/StandardStreams.h"

#include <cstdio>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

// after windows.h, which it needs
#include <shellapi.h>

namespace corvane::platform {

std::vector<std::string> ProgramArguments(int, char*[]) {
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (words == nullptr) return arguments;
    // The array and its words share one block, so they are converted before the single LocalFree.
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(words[i]));
    ::LocalFree(words);
    return arguments;
}

void WriteStandardOutput(std::string_view text) {
    // Text still buffered in stdout must come out before the direct console write below.
    std::fflush(stdout);
    HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a redirected output, which selects the byte path.
    if (output != nullptr && output != INVALID_HANDLE_VALUE && ::GetConsoleMode(output, &mode)) {
        // "\n" alone moves the console's cursor as a text-mode stream's CR LF does.
        const std::wstring wide = Wide(text);
        DWORD written = 0;
        ::WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace corvane::platform
