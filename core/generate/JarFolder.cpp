#include "core/generate/JarFolder.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include "core/project/Errors.h"
#include "platform/Directory.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/PathText.h"

namespace corvane {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

bool IsJarOrZip(std::string_view name) {
    return EndsWithIgnoringCase(name, ".jar") || EndsWithIgnoringCase(name, ".zip");
}

std::string FolderToList(const std::string& folder) {
    std::string listed = folder;
    if (!listed.empty() && platform::IsPathSeparator(listed.back())) listed.pop_back();
    return listed.empty() ? std::string(1, platform::PathSeparator) : listed;
}

std::vector<std::string> SplitPieces(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == ';' || c == '|') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

// The files found so far, with what has been walked and listed: a link back
// up the tree, or a second path to the same file, adds nothing.
class EmbeddedFileList {
public:
    explicit EmbeddedFileList(std::string baseFolder) : baseFolder_(std::move(baseFolder)) {}

    void AddPiece(std::string piece) {
        // A piece with "%" names a file by a variable: taken without a check.
        if (piece.find('%') != std::string::npos) {
            files_.push_back(std::move(piece));
            return;
        }
        std::string path = platform::IsRootedPath(piece) ? piece : baseFolder_ + piece;
        const auto attributes = platform::GetFileAttributes(platform::NativePath(path));
        if (!attributes) throw FileReadException(piece);
        if (attributes->isDirectory)
            AddFolder(path);
        else
            AddFile(std::move(path));
    }

    std::vector<std::string> Files() && { return std::move(files_); }

private:
    void AddFolder(const std::string& folder) {
        const std::string listed = FolderToList(folder);
        const auto identity = platform::GetFileIdentity(listed);
        if (!identity) throw FileReadException(folder);
        if (!walkedFolders_.insert(*identity).second) return;
        std::vector<platform::DirectoryEntry> entries;
        const bool complete = platform::ListDirectory(listed, [&](const platform::DirectoryEntry& entry) {
            entries.push_back(entry);
            return true;
        });
        if (!complete) throw FileReadException(folder);
        // Name order, not the file system's: a folder then packs the same on
        // every machine, which reproducible launchers need.
        std::sort(entries.begin(), entries.end(),
                  [](const platform::DirectoryEntry& a, const platform::DirectoryEntry& b) { return a.name < b.name; });
        for (const platform::DirectoryEntry& entry : entries) {
            std::string path = folder + platform::PathSeparator + entry.name;
            if (entry.isDirectory)
                AddFolder(path);
            else if (IsJarOrZip(entry.name))
                AddFile(std::move(path));
        }
    }

    // A file that cannot be reached (a dangling link) is listed all the
    // same, so that packing it reports the error.
    void AddFile(std::string path) {
        const auto identity = platform::GetFileIdentity(path);
        if (identity && !listedFiles_.insert(*identity).second) return;
        files_.push_back(std::move(path));
    }

    std::string baseFolder_;
    std::set<platform::FileIdentity> walkedFolders_;
    std::set<platform::FileIdentity> listedFiles_;
    std::vector<std::string> files_;
};

}  // namespace

std::vector<std::string> CollectEmbeddedFiles(const std::string& embeddedJars, const std::string& baseFolder) {
    EmbeddedFileList list(baseFolder);
    for (std::string& piece : SplitPieces(embeddedJars)) list.AddPiece(std::move(piece));
    return std::move(list).Files();
}

}  // namespace corvane
