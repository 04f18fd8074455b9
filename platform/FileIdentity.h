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

// A file as it is now: any write, replacement or change of its attributes
// gives a different stamp.
struct FileStamp {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> GetFileStamp(const std::string& path);

}  // namespace corvane::platform
