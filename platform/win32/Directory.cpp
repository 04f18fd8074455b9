/*
 * Lists one folder by running a wildcard search and handing its entries to a callback, with names
 * converted to UTF-8. The result is true when the search ran to its end; a callback that stops
 * early gives false, just like a failed search.
 */
#include "platform/Directory.h"

#include "platform/win32/SystemPath.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

class FindHandle {
public:
    explicit FindHandle(HANDLE handle) : handle_(handle) {}
    // A copy would close the same search handle twice.
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    ~FindHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) ::FindClose(handle_);
    }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

bool IsDotOrDotDot(const wchar_t* name) {
    return name[0] == L'.' && (name[1] == L'\0' || (name[1] == L'.' && name[2] == L'\0'));
}

}  // namespace

bool ListDirectory(const std::string& path, const std::function<bool(const DirectoryEntry&)>& visit) {
    const std::optional<std::wstring> folder = SystemPath(path);
    if (!folder) return false;
    std::wstring pattern = *folder;
    // An empty folder gets no separator, because "\*" would search the root of the current drive.
    if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found{};
    FindHandle search(::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0));
    if (!search.IsOpen()) return false;
    do {
        // In a do-while loop, continue still evaluates the condition, so the search moves on.
        if (IsDotOrDotDot(found.cFileName)) continue;
        const bool isDirectory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        if (!visit(DirectoryEntry{Utf8(found.cFileName), isDirectory})) return false;
    } while (::FindNextFileW(search.Get(), &found));
    // FindNextFileW returns zero both at the end and on failure; the last error tells them apart.
    return ::GetLastError() == ERROR_NO_MORE_FILES;
}

}  // namespace corvane::platform
