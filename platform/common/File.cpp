#include "platform/File.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace corvane::platform {

namespace {

// Large blocks keep pace with a plain `cat` (unaligned in-kernel copies, the
// only kind the packed format allows, were slower); memory stays constant.
constexpr std::size_t CopyBlockSize = 1024 * 1024;

}  // namespace

// Ownership and copying rest on the host's Read, Write and Close alone, so
// every host shares them.
File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, NoDescriptor)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, NoDescriptor);
    }
    return *this;
}

File::~File() { Close(); }

File::CopyResult File::CopyFrom(File& source, std::uint64_t count) {
    CopyResult result;
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(count, CopyBlockSize)));
    while (result.copied < count) {
        const auto wanted = static_cast<std::size_t>(std::min<std::uint64_t>(count - result.copied, buffer.size()));
        const std::ptrdiff_t got = source.Read(buffer.data(), wanted);
        if (got < 0) {
            result.failure = CopyFailure::Read;
            return result;
        }
        if (got == 0) return result;
        if (!Write(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            result.failure = CopyFailure::Write;
            return result;
        }
        result.copied += static_cast<std::uint64_t>(got);
    }
    return result;
}

}  // namespace corvane::platform
