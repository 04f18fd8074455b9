#include "platform/FileIdentity.h"

#include <sys/stat.h>

#include "platform/Files.h"

namespace corvane::platform {

std::optional<FileIdentity> GetFileIdentity(const std::string& path) {
    struct stat info {};
    if (::stat(NativePath(path).c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

}  // namespace corvane::platform
