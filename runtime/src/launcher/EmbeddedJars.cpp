/*
 * Unpacks the JAR files stored in the launcher's own resources into a folder and removes them
 * again. Extract parses the whole data block, checks the names and only then writes, recording
 * each path in files_ for Delete. Locate fills files_ from the same data without writing, so that
 * a process which did not extract the files can still delete them. Parsed entries point into the
 * data block and own no copy of their content.
 */
#include "launcher/EmbeddedJars.h"

#include <windows.h>

#include "base/Handles.h"
#include "base/Path.h"
#include "base/Text.h"
#include "contract/LauncherContract.h"
#include "launcher/Messages.h"

namespace corvane::runtime {

namespace {

// Starts at the last byte, the most significant one: the bytes 34 12 (hexadecimal) give 12, then
// 1234.
unsigned long long ReadLittleEndian(const unsigned char* bytes, int count) {
    unsigned long long value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

bool IsDeviceName(const WString& name) {
    int dot = name.Find(L'.');
    // Windows looks at the part before the first dot, so "nul.jar" still names the device.
    WString stem = (dot < 0 ? name : name.Substring(0, dot)).Trimmed();
    const wchar_t* devices[] = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    for (const wchar_t* device : devices)
        if (stem.Equals(device, true)) return true;
    // Covers COM0 to COM9 and LPT0 to LPT9; a longer stem such as "COM10" is an ordinary name.
    if (stem.Length() == 4 && (stem.StartsWith(L"COM", true) || stem.StartsWith(L"LPT", true)))
        return stem[3] >= L'0' && stem[3] <= L'9';
    return false;
}

// Compares size and write time only, not content. A match spares the rewrite, which would also
// fail while another process holds the file open without sharing writes.
bool SameFileThere(const WString& path, const JarEntry& entry) {
    WIN32_FILE_ATTRIBUTE_DATA attributes;
    if (!GetFileAttributesExW(path.CStr(), GetFileExInfoStandard, &attributes)) return false;
    if (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
    unsigned long long size = static_cast<unsigned long long>(attributes.nFileSizeHigh) << 32 | attributes.nFileSizeLow;
    unsigned long long time = static_cast<unsigned long long>(attributes.ftLastWriteTime.dwHighDateTime) << 32 |
                              attributes.ftLastWriteTime.dwLowDateTime;
    return size == entry.size && time == entry.fileTime;
}

bool WriteEntry(const WString& path, const JarEntry& entry) {
    // Share mode 0 keeps others from opening the file until it is complete.
    FileHandle file(CreateFileW(path.CStr(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    unsigned long written = 0;
    unsigned long offset = 0;
    while (offset < entry.size) {
        DWORD chunk = 0;
        // A write that succeeds with no bytes counts as failure, or the loop would never end.
        if (!WriteFile(file.Get(), entry.content + offset, entry.size - offset, &chunk, nullptr) || chunk == 0)
            return false;
        offset += chunk;
        written += chunk;
    }
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(entry.fileTime);
    time.dwHighDateTime = static_cast<DWORD>(entry.fileTime >> 32);
    // The packed time is stamped on after the last byte, and SameFileThere looks for it on the
    // next run. A file left by an interrupted write does not carry it.
    return written == entry.size && SetFileTime(file.Get(), nullptr, nullptr, &time);
}

}  // namespace

// Each record is a zero-terminated name, a time, a size and then the content. The entries are
// valid only as long as `data` is, and after a false return the vector may already hold the
// records read before the damage.
bool ParseJarData(const unsigned char* data, unsigned long size, Vector<JarEntry>& entries) {
    if (!data || size < contract::JarCountSize) return false;
    unsigned long count = static_cast<unsigned long>(ReadLittleEndian(data, contract::JarCountSize));
    unsigned long offset = contract::JarCountSize;
    for (unsigned long i = 0; i < count; ++i) {
        unsigned long nameStart = offset;
        while (offset < size && data[offset]) ++offset;
        if (offset >= size) return false;
        WString name =
            FromNarrow(reinterpret_cast<const char*>(data + nameStart), static_cast<int>(offset - nameStart));
        ++offset;
        // With offset never above size, the subtraction cannot wrap, whereas adding a large stored
        // length to offset could.
        if (size - offset < static_cast<unsigned long>(contract::JarTimeSize + contract::JarSizeSize)) return false;
        JarEntry entry;
        entry.fileTime = ReadLittleEndian(data + offset, contract::JarTimeSize);
        offset += contract::JarTimeSize;
        entry.size = static_cast<unsigned long>(ReadLittleEndian(data + offset, contract::JarSizeSize));
        offset += contract::JarSizeSize;
        if (size - offset < entry.size) return false;
        entry.content = data + offset;
        offset += entry.size;
        // The packer writes the name from its last separator on.
        entry.name = (name.StartsWith(L"\\") || name.StartsWith(L"/")) ? name.Substring(1) : name;
        entries.Push(Move(entry));
    }
    return true;
}

bool IsSafeEntryName(const WString& name) {
    if (name.Empty() || name.Equals(L".") || name.Equals(L"..")) return false;
    for (int i = 0; i < name.Length(); ++i) {
        wchar_t unit = name[i];
        // Control characters, including a zero, are refused along with the listed ones.
        if (unit < 32) return false;
        for (const wchar_t* forbidden = L"\\/:*?\"<>|"; *forbidden; ++forbidden)
            if (unit == *forbidden) return false;
    }
    wchar_t last = name.Last();
    // Windows drops a trailing dot or space, so the file created would have another name than the
    // one checked.
    if (last == L'.' || last == L' ') return false;
    return !IsDeviceName(name);
}

WString ExtractionFolder(int place, const WString& exeFolder, const WString& subfolder) {
    // Here the files go right beside the launcher and `subfolder` is not used.
    if (place == contract::JarExtraction::AppFolder) return exeFolder;
    WString base = place == contract::JarExtraction::AppTempFolder ? exeFolder : TempFolder();
    return subfolder.Empty() ? base : JoinPath(base, subfolder);
}

namespace {

// The launcher's own JAR data; false when it carries none.
bool OwnJarData(const unsigned char*& data, unsigned long& size) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(contract::JarDataId), reinterpret_cast<LPCWSTR>(RT_RCDATA));
    if (!resource) return false;
    HGLOBAL loaded = LoadResource(module, resource);
    // Resource memory belongs to the module and needs no release. If loading fails the function
    // still returns true, with null data that ParseJarData rejects.
    data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    size = SizeofResource(module, resource);
    return true;
}

}  // namespace

bool EmbeddedJars::Extract(const WString& folder, Failure& failure) {
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    // Without a resource this succeeds and leaves folder_ and files_ as they were.
    return !OwnJarData(data, size) || Extract(data, size, folder, failure);
}

void EmbeddedJars::Locate(const WString& folder) {
    folder_ = folder;
    files_.Clear();
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    Vector<JarEntry> entries;
    // Damaged data leaves the list empty, so a following Delete touches nothing.
    if (!OwnJarData(data, size) || !ParseJarData(data, size, entries)) return;
    for (const JarEntry& entry : entries)
        if (IsSafeEntryName(entry.name)) files_.Push(JoinPath(folder, entry.name));
}

bool EmbeddedJars::Extract(const unsigned char* data, unsigned long size, const WString& folder, Failure& failure) {
    folder_ = folder;
    Vector<JarEntry> entries;
    if (!ParseJarData(data, size, entries)) return failure.Set(MsgFileAccess, ModulePath(), L"Damaged JAR data");
    // All names are checked before the folder is made, so one bad name means that nothing is
    // written.
    for (const JarEntry& entry : entries) {
        if (!IsSafeEntryName(entry.name))
            return failure.Set(MsgFileWrite, entry.name, L"The embedded file name is not a plain file name.");
    }
    if (!entries.Empty() && !CreateFolderPath(folder))
        return failure.Set(MsgFileWrite, folder, SystemErrorText(GetLastError()));
    for (const JarEntry& entry : entries) {
        WString path = JoinPath(folder, entry.name);
        if (!SameFileThere(path, entry) && !WriteEntry(path, entry)) {
            DWORD error = GetLastError();
            return failure.Set(MsgFileWrite, path, SystemErrorText(error));
        }
        // A file that was already there and matched is listed too, so Delete removes it as well.
        files_.Push(path);
    }
    return true;
}

bool EmbeddedJars::Delete() {
    bool allGone = true;
    for (const WString& file : files_) {
        // Gone with its folder counts as gone.
        if (!DeleteFileW(file.CStr()) && GetLastError() != ERROR_FILE_NOT_FOUND &&
            GetLastError() != ERROR_PATH_NOT_FOUND)
            allGone = false;
    }
    // RemoveDirectoryW fails on a folder that still has content, so files from elsewhere keep it
    // in place.
    if (!files_.Empty() && allGone) RemoveDirectoryW(folder_.CStr());
    // The list is dropped even after a failure; to try again, call Locate first, as the end
    // watcher does.
    files_.Clear();
    return allGone;
}

}  // namespace corvane::runtime
