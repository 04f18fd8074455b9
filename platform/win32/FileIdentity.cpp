#include "platform/FileIdentity.h"

#include "platform/Files.h"
#include "platform/win32/SystemPath.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

std::uint64_t Combine(DWORD high, DWORD low) { return static_cast<std::uint64_t>(high) << 32 | low; }

// FILETIME-like counts of 100 ns.
std::int64_t Nanoseconds(LARGE_INTEGER time) { return time.QuadPart * 100; }

}  // namespace

std::optional<FileStamp> GetFileStamp(const std::string& path) {
    // No access asked: attributes can be read even while another program
    // holds the file open for writing. Backup semantics open folders too;
    // links are followed.
    const std::optional<std::wstring> wide = SystemPath(NativePath(path));
    if (!wide) return std::nullopt;
    const UniqueHandle file(::CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    FILE_BASIC_INFO times{};
    if (!::GetFileInformationByHandle(file.Get(), &info) ||
        !::GetFileInformationByHandleEx(file.Get(), FileBasicInfo, &times, sizeof times))
        return std::nullopt;
    return FileStamp{{info.dwVolumeSerialNumber, Combine(info.nFileIndexHigh, info.nFileIndexLow)},
                     Combine(info.nFileSizeHigh, info.nFileSizeLow),
                     Nanoseconds(times.LastWriteTime),
                     Nanoseconds(times.ChangeTime)};
}

}  // namespace corvane::platform
