/*
 * Learns about a Java runtime from its files alone: the version its release file names, the
 * processor a DLL is built for, and where jvm.dll lies. FindJvmDll goes down from a home folder to
 * the DLL and RuntimeHomeOf climbs back up from it. Failure comes back as an empty string or 0.
 */
#include "launcher/RuntimeProbe.h"

#include <windows.h>

#include "base/FileData.h"
#include "base/Path.h"
#include "base/Text.h"

namespace corvane::runtime {

namespace {

constexpr int ReleaseFileLimit = 64 * 1024;

WString VersionInReleaseFile(const WString& path) {
    AString data;
    if (!ReadFileData(path, data, ReleaseFileLimit)) return WString();
    const char key[] = "JAVA_VERSION=";
    int start = 0;
    while (start < data.Length()) {
        int end = data.Find('\n', start);
        if (end < 0) end = data.Length();
        AString line = data.Substring(start, end - start).Trimmed();
        if (line.StartsWith(key)) {
            // sizeof counts the terminating zero, so 14 - 1 = 13 characters are dropped:
            // JAVA_VERSION="17.0.2" leaves "17.0.2", whose quotes go next.
            AString value = line.Substring(sizeof(key) - 1).Trimmed();
            if (value.Length() >= 2 && value[0] == '"' && value.Last() == '"')
                value = value.Substring(1, value.Length() - 2);
            return FromNarrow(value.CStr(), value.Length());
        }
        start = end + 1;
    }
    return WString();
}

}  // namespace

WString ReleaseFileVersion(const WString& home) {
    if (home.Empty()) return WString();
    WString version = VersionInReleaseFile(JoinPath(home, L"release"));
    if (version.Empty()) version = VersionInReleaseFile(JoinPath(FolderOf(FullPath(home)), L"release"));
    return version;
}

unsigned short ImageMachine(const WString& dllPath) {
    AString header;
    // The DOS header is 0x40 bytes long, and its last four bytes, from 0x3C on, hold the offset of
    // the PE header.
    if (!ReadFileData(dllPath, header, 4096) || header.Length() < 0x40) return 0;
    auto byteAt = [&](int offset) { return static_cast<unsigned>(static_cast<unsigned char>(header[offset])); };
    unsigned peOffset = byteAt(0x3C) | byteAt(0x3D) << 8 | byteAt(0x3E) << 16 | byteAt(0x3F) << 24;
    if (byteAt(0) != 'M' || byteAt(1) != 'Z' || peOffset + 6 > static_cast<unsigned>(header.Length())) return 0;
    int pe = static_cast<int>(peOffset);
    if (byteAt(pe) != 'P' || byteAt(pe + 1) != 'E' || byteAt(pe + 2) != 0 || byteAt(pe + 3) != 0) return 0;
    // The field is little-endian: the bytes 64 86 (hex) give 0x8664, the x64 machine type.
    return static_cast<unsigned short>(byteAt(pe + 4) | byteAt(pe + 5) << 8);
}

WString FindJvmDll(const WString& home, const wchar_t* const* vmNames, int vmCount) {
    if (home.Empty()) return WString();
    const wchar_t* binFolders[] = {L"bin", L"jre\\bin"};
    for (const wchar_t* bin : binFolders) {
        // All names are tried in bin before jre\bin is looked at, so a second-choice VM in bin
        // wins over a first-choice one in jre\bin.
        for (int i = 0; i < vmCount; ++i) {
            WString dll = JoinPath(JoinPath(JoinPath(home, bin), vmNames[i]), L"jvm.dll");
            if (FileExists(dll)) return dll;
        }
    }
    return WString();
}

WString RuntimeHomeOf(const WString& jvmDll) {
    // jvm.dll -> <vm> -> bin -> home
    return FolderOf(FolderOf(FolderOf(FullPath(jvmDll))));
}

}  // namespace corvane::runtime
