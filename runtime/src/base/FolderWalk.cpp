/*
 * Lists one folder level and sorts it, so that the order does not depend on the file system.
 */
#include "base/FolderWalk.h"

#include <windows.h>

#include "base/Handles.h"
#include "base/Path.h"

namespace corvane::runtime {

namespace {

bool NameBefore(const WString& left, const WString& right) {
    return CompareStringOrdinal(left.CStr(), left.Length(), right.CStr(), right.Length(), TRUE) == CSTR_LESS_THAN;
}

void SortByName(Vector<FolderEntry>& entries) {
    for (int i = 1; i < entries.Count(); ++i) {
        // Insertion sort: each entry moves down until its predecessor is not greater. It takes
        // quadratic time on unsorted lists.
        for (int j = i; j > 0 && NameBefore(entries[j].name, entries[j - 1].name); --j)
            Swap(entries[j], entries[j - 1]);
    }
}

}  // namespace

Vector<FolderEntry> ListFolder(const WString& folder) {
    Vector<FolderEntry> entries;
    WIN32_FIND_DATAW data;
    FindHandle find(FindFirstFileW(JoinPath(folder, L"*").CStr(), &data));
    // A folder that cannot be searched gives the same empty list as one without entries.
    if (!find) return entries;
    do {
        WString name(data.cFileName);
        if (name.Equals(L".") || name.Equals(L"..")) continue;
        entries.Push(FolderEntry{name, (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(find.Get(), &data));
    SortByName(entries);
    return entries;
}

}  // namespace corvane::runtime
