#include "core/generate/JarFolder.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/project/Errors.h"
#include "platform/Directory.h"
#include "platform/Files.h"
#include "platform/PathText.h"

namespace corvane {

namespace {

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

bool IsJarOrZip(std::string_view name) { return EndsWithIgnoringCase(name, ".jar") || EndsWithIgnoringCase(name, ".zip"); }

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

}  // namespace

bool AddJarFolder(std::vector<std::string>& files, const std::string& folder) {
    return platform::ListDirectory(FolderToList(folder), [&](const platform::DirectoryEntry& entry) {
        const std::string path = folder + platform::PathSeparator + entry.name;
        if (entry.isDirectory) return AddJarFolder(files, path);
        if (IsJarOrZip(entry.name)) files.push_back(path);
        return true;
    });
}

std::vector<std::string> CollectEmbeddedFiles(const std::string& embeddedJars) {
    std::vector<std::string> files;
    for (std::string& piece : SplitPieces(embeddedJars)) {
        // A piece with "%" names a file by a variable: taken without a check.
        if (piece.find('%') != std::string::npos) {
            files.push_back(std::move(piece));
            continue;
        }
        const auto attributes = platform::GetFileAttributes(platform::NativePath(piece));
        if (!attributes) throw FileReadException(piece);
        if (attributes->isDirectory)
            AddJarFolder(files, piece);
        else
            files.push_back(std::move(piece));
    }
    return files;
}

}  // namespace corvane
