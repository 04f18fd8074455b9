#include "base/SystemLibrary.h"

namespace corvane::runtime {

FARPROC SystemFunction(const wchar_t* dll, const char* name) {
    // Only from the system folder, never from the application's folders.
    HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module && GetLastError() == ERROR_INVALID_PARAMETER) module = LoadLibraryW(dll);  // before KB2533623
    return module ? GetProcAddress(module, name) : nullptr;
}

}  // namespace corvane::runtime
