#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

// A path as the Win32 calls take it. None for a path with a zero character,
// which names no file: the calls would stop at the zero and use a shorter
// path than the one meant. The last error then says ERROR_FILE_NOT_FOUND.
inline std::optional<std::wstring> SystemPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) {
        ::SetLastError(ERROR_FILE_NOT_FOUND);
        return std::nullopt;
    }
    return Wide(path);
}

}  // namespace corvane::platform
