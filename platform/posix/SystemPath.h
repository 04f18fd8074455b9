#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace corvane::platform {

// A path as the system calls take it (NativePath). None for a path with a
// zero character, which names no file: the calls would stop at the zero and
// use a shorter path than the one meant. errno then says ENOENT.
inline std::optional<std::string> SystemPath(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) {
        errno = ENOENT;
        return std::nullopt;
    }
    return NativePath(path);
}

}  // namespace corvane::platform
