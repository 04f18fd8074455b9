#pragma once

#include <windows.h>

namespace corvane::runtime {

// A function of a system DLL, loaded on first use. The window and shell DLLs
// cost a process tens of milliseconds to initialise, so a launcher that shows
// nothing never loads them. Null when the DLL or function is missing.
FARPROC SystemFunction(const wchar_t* dll, const char* name);

template <typename F> F SystemFunctionAs(const wchar_t* dll, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(SystemFunction(dll, name)));
}

}  // namespace corvane::runtime
