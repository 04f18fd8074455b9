#pragma once

#include <string_view>

namespace corvane::platform {

// Paths taken from projects may use "/" or "\" (files written on Windows), so
// both separate folders; the texts themselves are never rewritten.
constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }

// The folder part with its closing separator ("/p/app.ico" -> "/p/"); empty
// for a bare name.
constexpr std::string_view FolderPart(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string_view::npos ? std::string_view{} : path.substr(0, last + 1);
}

// Whether a name reaches beyond the folder it is taken in: a separator, or on
// Windows a drive too ("C:app.exe" is relative to that drive's folder).
constexpr bool HasFolderPart(std::string_view path) {
#ifdef _WIN32
    return path.find_first_of("/\\:") != std::string_view::npos;
#else
    return path.find_first_of("/\\") != std::string_view::npos;
#endif
}

// Whether a path starts at a root rather than at the folder it is taken in:
// a leading separator, or on Windows a drive ("C:\\p", "C:p").
constexpr bool IsRootedPath(std::string_view path) {
    if (!path.empty() && IsPathSeparator(path.front())) return true;
#ifdef _WIN32
    return path.size() >= 2 && path[1] == ':';
#else
    return false;
#endif
}

// The file name part ("/p/app.ico" -> "app.ico"); the whole of a bare name.
constexpr std::string_view FileNamePart(std::string_view path) {
    const std::size_t last = path.find_last_of("/\\");
    return last == std::string_view::npos ? path : path.substr(last + 1);
}

}  // namespace corvane::platform
