/*
 * Builds a file's stamp from a single stat call, which follows links: device and inode as the
 * identity, then the size and the times of the last content and status changes.
 */
#include "platform/FileIdentity.h"

#include <sys/stat.h>

#include "platform/Files.h"
#include "platform/posix/SystemPath.h"

namespace corvane::platform {

namespace {

// 2 s and 5 ns become 2000000005.
std::int64_t Nanoseconds(const timespec& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

}  // namespace

std::optional<FileStamp> GetFileStamp(const std::string& path) {
    const std::optional<std::string> native = SystemPath(path);
    struct stat info {};
    if (!native || ::stat(native->c_str(), &info) != 0) return std::nullopt;
    return FileStamp{{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)},
                     static_cast<std::uint64_t>(info.st_size),
                     Nanoseconds(info.st_mtim),
                     Nanoseconds(info.st_ctim)};
}

}  // namespace corvane::platform
