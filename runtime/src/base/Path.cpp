/*
 * Splits, joins and resolves paths as text, and asks Windows about files, folders and the
 * environment. Most queries share one loop that enlarges the buffer until the answer fits; two
 * calls that report their length differently have loops of their own. Failed text queries give an
 * empty string or hand back the input, so callers see no error code.
 */
#include "base/Path.h"

#include <windows.h>

#include "base/Handles.h"

namespace corvane::runtime {

namespace {

bool IsSeparator(wchar_t unit) { return unit == L'\\' || unit == L'/'; }

int LastSeparator(const WString& path) {
    for (int i = path.Length() - 1; i >= 0; --i)
        if (IsSeparator(path[i])) return i;
    return -1;
}

// Calls `fill(buffer, size)` until the buffer was large enough.
template <typename Fill> WString QueryText(Fill fill) {
    WString text;
    DWORD size = MAX_PATH;
    for (;;) {
        DWORD length = fill(text.Buffer(static_cast<int>(size)), size);
        // Zero means failure but also an empty answer; both become an empty text.
        if (length == 0) return WString();
        if (length < size) {
            text.SetLength(static_cast<int>(length));
            return text;
        }
        // A longer answer names the size needed: 300 for a buffer of 260 leads to 301. An answer
        // equal to the size doubles it to 520, so the buffer grows in each round.
        size = length > size ? length + 1 : size * 2;
    }
}

}  // namespace

WString ModulePath() {
    WString path;
    DWORD size = MAX_PATH;
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, path.Buffer(static_cast<int>(size)), size);
        // A path cut short returns the buffer size itself, not the size needed, so the buffer can
        // only be doubled. A failure returns 0 and gives an empty path.
        if (length < size) {
            path.SetLength(static_cast<int>(length));
            return path;
        }
        size *= 2;
    }
}

WString FolderOf(const WString& path) {
    int separator = LastSeparator(path);
    if (separator < 0) return WString();
    // "C:\a.txt" gives "C:\", since "C:" alone means the current folder of that drive.
    // "C:\x\a.txt" gives "C:\x".
    if (separator == 2 && path[1] == L':') return path.Substring(0, 3);
    return path.Substring(0, separator);
}

// Without a separator the index is -1, so the whole path is the name.
WString NameOf(const WString& path) { return path.Substring(LastSeparator(path) + 1); }

WString JoinPath(const WString& folder, const WString& name) {
    if (folder.Empty()) return name;
    WString joined = folder;
    int start = 0;
    while (start < name.Length() && IsSeparator(name[start])) ++start;
    // Exactly one separator is added if the folder lacks one, and those leading the name were
    // skipped: "C:\app" and "\lib" give "C:\app\lib".
    if (!IsSeparator(joined.Last())) joined += L'\\';
    joined.Append(name.CStr() + start, name.Length() - start);
    return joined;
}

bool IsAbsolutePath(const WString& path) {
    // "C:x" and "\x" count as absolute too, so ResolvePath does not put the base before them;
    // Windows completes them from its current drive and folders.
    if (path.Length() >= 2 && path[1] == L':') return true;
    return path.Length() >= 1 && IsSeparator(path[0]);
}

WString FullPath(const WString& path) {
    WString full =
        QueryText([&](wchar_t* buffer, DWORD size) { return GetFullPathNameW(path.CStr(), size, buffer, nullptr); });
    return full.Empty() ? path : full;
}

WString ResolvePath(const WString& base, const WString& path) {
    if (IsAbsolutePath(path) || base.Empty()) return FullPath(path);
    // Joining first makes a relative path start at the base instead of the current folder.
    return FullPath(JoinPath(base, path));
}

bool FileExists(const WString& path) {
    DWORD attributes = GetFileAttributesW(path.CStr());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const WString& path) {
    DWORD attributes = GetFileAttributesW(path.CStr());
    // INVALID_FILE_ATTRIBUTES has all bits set, so the folder bit alone would report a missing
    // path as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CreateFolderPath(const WString& folder) {
    if (folder.Empty() || FolderExists(folder)) return true;
    WString parent = FolderOf(folder);
    // CreateDirectoryW makes only the last level, so parents come first. A root such as "C:\" is
    // its own parent, and without the comparison a missing drive would recurse forever.
    if (!parent.Empty() && parent != folder && !CreateFolderPath(parent)) return false;
    // "Already exists" is accepted because another process may have made the folder since the
    // test, and because for "C:\a\" the parent step has just created "C:\a".
    return CreateDirectoryW(folder.CStr(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

namespace {

bool FileIdentity(const WString& path, BY_HANDLE_FILE_INFORMATION& identity) {
    // No access asked: the file may be open elsewhere in any way.
    FileHandle file(CreateFileW(path.CStr(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return file && GetFileInformationByHandle(file.Get(), &identity);
}

}  // namespace

bool IsSameFile(const WString& first, const WString& second) {
    if (CompareStringOrdinal(first.CStr(), first.Length(), second.CStr(), second.Length(), TRUE) == CSTR_EQUAL)
        return true;
    BY_HANDLE_FILE_INFORMATION a;
    BY_HANDLE_FILE_INFORMATION b;
    // Volume serial number and file index together identify a file, so different spellings or hard
    // links match. If either path cannot be opened, the answer is false.
    return FileIdentity(first, a) && FileIdentity(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

WString ShortPath(const WString& path) {
    WString shortPath =
        QueryText([&](wchar_t* buffer, DWORD size) { return GetShortPathNameW(path.CStr(), buffer, size); });
    return shortPath.Empty() ? path : shortPath;
}

WString CurrentDirectory() {
    return QueryText([](wchar_t* buffer, DWORD size) { return GetCurrentDirectoryW(size, buffer); });
}

WString TempFolder() {
    return QueryText([](wchar_t* buffer, DWORD size) { return GetTempPathW(size, buffer); });
}

WString ExpandEnvironment(const WString& text) {
    if (text.Find(L'%') < 0) return text;
    WString expanded;
    DWORD size = static_cast<DWORD>(text.Length()) + 64;
    for (;;) {
        DWORD length = ExpandEnvironmentStringsW(text.CStr(), expanded.Buffer(static_cast<int>(size)), size);
        if (length == 0) return text;
        // This call counts the terminator even on success, hence `<=` and the - 1: a result of 6
        // characters returns 7.
        if (length <= size) {
            expanded.SetLength(static_cast<int>(length) - 1);
            return expanded;
        }
        size = length;
    }
}

WString EnvironmentVariable(const wchar_t* name) {
    // A missing variable and an empty one look the same to the caller.
    return QueryText([&](wchar_t* buffer, DWORD size) { return GetEnvironmentVariableW(name, buffer, size); });
}

}  // namespace corvane::runtime
