#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane::platform {

// What makes a file or folder itself, whatever path reaches it (links, "..",
// repeated names): its volume and its number on that volume.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;

    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of what `path` names, links followed; none when nothing can be
// reached there.
std::optional<FileIdentity> GetFileIdentity(const std::string& path);

}  // namespace corvane::platform
