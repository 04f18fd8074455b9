#pragma once

// The Windows headers for platform/win32 only. They define ANSI/wide macros
// named like functions of our platform interface; those are undone so that
// every translation unit sees the same names.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#undef DeleteFile
#undef GetFileAttributes
#undef SetCurrentDirectory
