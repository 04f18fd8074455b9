#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace corvane::platform {

// An open file, closed when the object goes away. A failing call leaves the
// OS error for LastErrorCode().
class File {
public:
    // An existing file, for reading only.
    static std::optional<File> OpenForReading(const std::string& path);
    // A new or truncated file, for writing only.
    static std::optional<File> CreateForWriting(const std::string& path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Size and last-write time of the open file; none on failure.
    std::optional<FileAttributes> Attributes() const;

    // Bytes read into `buffer` (0 at the end), or -1 on failure.
    std::ptrdiff_t Read(char* buffer, std::size_t size);

    // Writes all bytes; false on failure.
    bool Write(std::string_view bytes);

    enum class CopyFailure { None, Read, Write };
    struct CopyResult {
        std::uint64_t copied = 0;  // less than asked when the source ended early
        CopyFailure failure = CopyFailure::None;
    };

    // Appends up to `count` bytes from the current position of `source`, in
    // blocks of constant size. A failure leaves its OS error for LastErrorCode().
    CopyResult CopyFrom(File& source, std::uint64_t count);

    // Closes the file, reporting a failure of the last writes.
    bool Close();

private:
#ifdef _WIN32
    using Descriptor = void*;  // a HANDLE
    static constexpr Descriptor NoDescriptor = nullptr;
#else
    using Descriptor = int;
    static constexpr Descriptor NoDescriptor = -1;
#endif
    explicit File(Descriptor descriptor) : descriptor_(descriptor) {}
    Descriptor descriptor_ = NoDescriptor;
};

}  // namespace corvane::platform
