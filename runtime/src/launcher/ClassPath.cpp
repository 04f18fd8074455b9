/*
 * Builds the list of class path entries from a setting and renders a finished list as one VM
 * option. Pieces are expanded and resolved against the base folder, then kept as paths or replaced
 * by the archives found there.
 */
#include "launcher/ClassPath.h"

#include "base/FolderWalk.h"
#include "base/Path.h"
#include "base/Text.h"

namespace corvane::runtime {

namespace {

bool IsArchiveName(const WString& name) { return name.EndsWith(L".jar", true) || name.EndsWith(L".zip", true); }

void AddArchivesBelow(const WString& folder, bool recursive, Vector<WString>& entries) {
    for (const FolderEntry& entry : ListFolder(folder)) {
        WString path = JoinPath(folder, entry.name);
        if (entry.isFolder) {
            if (recursive) AddArchivesBelow(path, true, entries);
        } else if (IsArchiveName(entry.name)) {
            entries.Push(path);
        }
    }
}

}  // namespace

Vector<WString> BuildClassPath(const WString& setting, const WString& baseFolder, const Vector<WString>& extra) {
    Vector<WString> entries;
    int start = 0;
    // An empty last piece still gets its turn and is skipped below; for "a.jar" start becomes 6,
    // past the length of 5, and the loop ends.
    while (start <= setting.Length()) {
        int end = setting.Find(L';', start);
        if (end < 0) end = setting.Length();
        // Expanding after the split keeps a semicolon inside a variable's value from starting a
        // new entry.
        WString piece = ExpandEnvironment(setting.Substring(start, end - start).Trimmed());
        start = end + 1;
        if (piece.Empty()) continue;
        if (piece.EndsWith(L"\\*") || piece.EndsWith(L"/*")) {
            AddArchivesBelow(ResolvePath(baseFolder, piece.Substring(0, piece.Length() - 2)), false, entries);
            continue;
        }
        WString path = ResolvePath(baseFolder, piece);
        if (FolderExists(path))
            AddArchivesBelow(path, true, entries);
        else
            entries.Push(path);
    }
    entries.AppendAll(extra);
    return entries;
}

WString ClassPathOption(const Vector<WString>& entries) {
    WString option = L"-Djava.class.path=";
    for (int i = 0; i < entries.Count(); ++i) {
        if (i) option += L';';
        bool lossless = true;
        // Called for the flag alone; the converted text is dropped.
        ToAnsi(entries[i], &lossless);
        option += lossless ? entries[i] : ShortPath(entries[i]);
    }
    return option;
}

}  // namespace corvane::runtime
