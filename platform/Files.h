#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

// The host's path separator.
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

// A path as the host file system and the tools need it: on POSIX a "\" of a
// project file written on Windows is taken as "/"; on Windows every "/"
// becomes "\". The project's own values stay as they are.
std::string NativePath(std::string_view path);

// Expands a relative path against the current directory (no file access).
std::string FullPath(const std::string& path);

std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

struct FileAttributes {
    bool isDirectory = false;
    std::uint64_t size = 0;
    std::uint64_t lastWriteTime = 0;  // Windows FILETIME: 100 ns units since 1601-01-01 UTC
};

// Attributes of a file or folder; none when nothing exists at the path.
std::optional<FileAttributes> GetFileAttributes(const std::string& path);

// Replaces `path` with `bytes` so that the old file survives any failure: the
// bytes go to a temporary file in the same folder, which is flushed and renamed
// over the target. Returns false (nothing changed) on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Whole content of a file, or none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

bool DeleteFile(const std::string& path);

// Creates a folder and any missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& path);

}  // namespace corvane::platform
