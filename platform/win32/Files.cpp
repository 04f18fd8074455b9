#include "platform/Files.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/System.h"
#include "platform/win32/SystemPath.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"

namespace corvane::platform {

namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Calls a Win32 function that fills a buffer and answers the length it needs
// when the buffer is too small, until the text fits; empty on failure.
template <typename Fill> std::wstring FilledText(Fill fill) {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = fill(text.data(), static_cast<DWORD>(text.size()));
        if (length == 0) return {};
        if (length < text.size()) {
            text.resize(length);
            return text;
        }
        text.resize(length);
    }
}

std::wstring FolderOf(const std::wstring& path) {
    for (std::size_t at = path.size(); at > 0; --at)
        if (IsSeparator(path[at - 1])) return path.substr(0, at);
    return L".\\";
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A temporary file beside the target that is removed unless it replaced it.
class PendingFile {
public:
    explicit PendingFile(const std::wstring& folder) {
        for (int attempt = 0; attempt < 16 && !file_; ++attempt) {
            const Guid guid = NewGuid();
            char name[32];
            std::snprintf(name, sizeof name, ".corvane-%08X%04X", static_cast<unsigned>(guid.data1), guid.data2);
            path_ = folder + Wide(name);
            file_.Reset(
                ::CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr));
            if (!file_ && ::GetLastError() != ERROR_FILE_EXISTS) break;
        }
        if (!file_) path_.clear();
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;
    ~PendingFile() {
        file_.Reset();
        if (!path_.empty()) ::DeleteFileW(path_.c_str());
    }

    bool IsOpen() const { return static_cast<bool>(file_); }
    HANDLE Handle() const { return file_.Get(); }
    bool Close() { return file_.Close(); }

    // ReplaceFileW keeps the target's attributes and security; it needs an
    // existing target, so a new file is moved into place instead.
    bool ReplaceTarget(const std::wstring& target) {
        if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) return MoveIntoPlace(target);
        if (::ReplaceFileW(target.c_str(), path_.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            path_.clear();
            return true;
        }
        if (::GetLastError() != ERROR_UNABLE_TO_MOVE_REPLACEMENT) return false;
        // The old file may be gone with the new one not yet in its place:
        // move it there, or keep it where it is rather than lose both.
        if (MoveIntoPlace(target)) return true;
        if (::GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) path_.clear();
        return false;
    }

private:
    bool MoveIntoPlace(const std::wstring& target) {
        if (!::MoveFileExW(path_.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        path_.clear();
        return true;
    }

    std::wstring path_;
    UniqueHandle file_;
};

std::uint64_t Combine(DWORD high, DWORD low) { return static_cast<std::uint64_t>(high) << 32 | low; }

}  // namespace

std::string NativePath(std::string_view path) {
    std::string native(path);
    for (char& c : native)
        if (c == '/') c = '\\';
    return native;
}

std::string FullPath(const std::string& path) {
    // GetFullPathNameW would stop at a zero character; it and what follows
    // are kept as written, so the result still names no file.
    const std::size_t zero = std::min(path.find('\0'), path.size());
    const std::wstring wide = Wide(zero == 0 ? "." : std::string_view(path).substr(0, zero));
    return Utf8(FilledText(
               [&](wchar_t* buffer, DWORD size) { return ::GetFullPathNameW(wide.c_str(), size, buffer, nullptr); })) +
           path.substr(zero);
}

std::string CurrentDirectory() {
    return Utf8(FilledText([](wchar_t* buffer, DWORD size) { return ::GetCurrentDirectoryW(size, buffer); }));
}

bool SetCurrentDirectory(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    return wide && ::SetCurrentDirectoryW(wide->c_str()) != 0;
}

std::optional<FileAttributes> GetFileAttributes(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!wide || !::GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    FileAttributes attributes;
    attributes.isDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    attributes.size = Combine(data.nFileSizeHigh, data.nFileSizeLow);
    attributes.lastWriteTime = Combine(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime);
    return attributes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::optional<std::wstring> systemPath = SystemPath(NativePath(path));
    if (!systemPath) return false;
    const std::wstring& target = *systemPath;
    PendingFile pending(FolderOf(target));
    if (!pending.IsOpen()) return false;
    if (!WriteAll(pending.Handle(), bytes)) return false;
    if (!::FlushFileBuffers(pending.Handle())) return false;
    if (!pending.Close()) return false;
    return pending.ReplaceTarget(target);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide) return std::nullopt;
    UniqueHandle file(::CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    // Only disk files: a pipe or a device may never end.
    if (!file || ::GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
    std::string content;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file.Get(), &size)) content.reserve(static_cast<std::size_t>(size.QuadPart));
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(file.Get(), chunk.data(), static_cast<DWORD>(chunk.size()), &got, nullptr)) return std::nullopt;
        if (got == 0) return content;
        content.append(chunk.data(), got);
    }
}

bool DeleteFile(const std::string& path) {
    const std::optional<std::wstring> wide = SystemPath(path);
    return wide && ::DeleteFileW(wide->c_str()) != 0;
}

bool CreateFolders(const std::string& path) {
    const std::optional<std::wstring> systemPath = SystemPath(FullPath(path));
    if (!systemPath) return false;
    const std::wstring& full = *systemPath;
    // Each parent in turn; roots and existing folders fail harmlessly, and
    // only the end result counts.
    for (std::size_t at = full.find_first_of(L"\\/", 1); at != std::wstring::npos;
         at = full.find_first_of(L"\\/", at + 1))
        ::CreateDirectoryW(full.substr(0, at).c_str(), nullptr);
    ::CreateDirectoryW(full.c_str(), nullptr);
    const DWORD attributes = ::GetFileAttributesW(full.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace corvane::platform
