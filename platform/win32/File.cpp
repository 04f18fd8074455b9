/*
 * Opens, reads, writes and closes files through Win32 handles. A File comes from one of the two
 * opening functions, which return nothing when the path cannot be converted or the system refuses.
 * Reads and writes are synchronous and advance the handle's file position, so successive calls
 * continue where the last one ended.
 */
#include "platform/File.h"

#include <algorithm>
#include <utility>

#include "platform/win32/SystemPath.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

// ReadFile and WriteFile count in DWORD.
constexpr std::size_t MaxTransfer = 0x40000000;

HANDLE OpenHandle(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide) return INVALID_HANDLE_VALUE;
    return ::CreateFileW(wide->c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::optional<File> File::OpenForReading(const std::string& path) {
    // Other programs may read and write the file meanwhile, but without delete sharing they cannot
    // delete or rename it.
    HANDLE handle = OpenHandle(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    return File(handle);
}

std::optional<File> File::CreateForWriting(const std::string& path) {
    // CREATE_ALWAYS empties an existing file at once, so its old content is lost even if nothing
    // is written later.
    HANDLE handle = OpenHandle(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    return File(handle);
}

std::optional<FileAttributes> File::Attributes() const {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(descriptor_, &info)) return std::nullopt;
    FileAttributes attributes;
    attributes.isDirectory = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A high half of 1 and a low half of 0 make 4294967296 bytes.
    attributes.size = static_cast<std::uint64_t>(info.nFileSizeHigh) << 32 | info.nFileSizeLow;
    attributes.lastWriteTime =
        static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32 | info.ftLastWriteTime.dwLowDateTime;
    return attributes;
}

std::ptrdiff_t File::Read(char* buffer, std::size_t size) {
    DWORD got = 0;
    // One call transfers at most MaxTransfer bytes, so a caller must expect less than it asked
    // for; 0 for a nonzero size means the end of the file.
    if (!::ReadFile(descriptor_, buffer, static_cast<DWORD>(std::min(size, MaxTransfer)), &got, nullptr)) return -1;
    return static_cast<std::ptrdiff_t>(got);
}

bool File::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        if (!::WriteFile(descriptor_, bytes.data(), static_cast<DWORD>(std::min(bytes.size(), MaxTransfer)), &written,
                         nullptr))
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool File::Close() {
    // The member is reset before the handle is closed, so a second Close returns true without
    // closing the handle again, even if the first one failed.
    return descriptor_ == NoDescriptor || ::CloseHandle(std::exchange(descriptor_, NoDescriptor)) != 0;
}

}  // namespace corvane::platform
