/*
 * Reads the start of a file into a byte string in blocks of up to 4096 bytes, while other programs
 * may keep it open.
 */
#include "base/FileData.h"

#include <windows.h>

#include "base/Handles.h"

namespace corvane::runtime {

bool ReadFileData(const WString& path, AString& data, int limit) {
    FileHandle file(CreateFileW(path.CStr(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    data.SetLength(0);
    char block[4096];
    while (data.Length() < limit) {
        DWORD wanted = static_cast<DWORD>(limit - data.Length());
        // A limit of 5000 asks for 4096 bytes, then 904.
        if (wanted > sizeof(block)) wanted = sizeof(block);
        DWORD read = 0;
        // A read error ends the loop like the end of the file, keeping what was read.
        if (!ReadFile(file.Get(), block, wanted, &read, nullptr) || read == 0) break;
        data.Append(block, static_cast<int>(read));
    }
    return true;
}

}  // namespace corvane::runtime
