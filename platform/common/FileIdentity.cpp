#include "platform/FileIdentity.h"

namespace corvane::platform {

// The host gives the stamp; the identity is part of it.
std::optional<FileIdentity> GetFileIdentity(const std::string& path) {
    const std::optional<FileStamp> stamp = GetFileStamp(path);
    if (!stamp) return std::nullopt;
    return stamp->identity;
}

}  // namespace corvane::platform
