/*
 * Rewrites paths and lists as text. Paths are cut into views of the caller's text, so that text
 * must outlive them. MakeRelativeToProject compares characters and handles paths inside the
 * project folder, while PathFromProjectFolder splits both sides into root and names, so it can
 * also climb out with "..".
 */
#include "editor/pages/ProjectPaths.h"

#include <cctype>
#include <vector>

namespace corvane::editor {

namespace {

// A rooted path's root ("/", "\\", "C:\", "C:") and its names: "." and empty
// ones left out, ".." taking away the name before it (none at the root).
struct SplitPath {
    std::string_view root;
    std::vector<std::string_view> names;
};

SplitPath Split(std::string_view path) {
    SplitPath split;
    std::size_t start = 0;
    // A drive letter belongs to the root, with the separators after it: "C:\a\..\b" gives the root
    // "C:\" and the one name "b".
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) start = 2;
    while (start < path.size() && IsPathSeparator(path[start])) ++start;
    split.root = path.substr(0, start);
    while (start < path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsPathSeparator(path[end])) ++end;
        const std::string_view name = path.substr(start, end - start);
        if (name == "..") {
            if (!split.names.empty()) split.names.pop_back();
        } else if (!name.empty() && name != ".") {
            split.names.push_back(name);
        }
        // Steps over the separator; after the last name this can be one past the end, which still
        // ends the loop.
        start = end + 1;
    }
    return split;
}

// Roots name the same place when they differ only in a drive letter's case
// or in the kind of separator.
bool SameRoot(std::string_view a, std::string_view b) {
    // An empty root means a path that is not rooted, so two relative paths never match and
    // PathFromProjectFolder gives none.
    if (a.size() != b.size() || a.empty()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const bool same = IsPathSeparator(a[i]) ? IsPathSeparator(b[i])
                                                : std::tolower(static_cast<unsigned char>(a[i])) ==
                                                      std::tolower(static_cast<unsigned char>(b[i]));
        if (!same) return false;
    }
    return true;
}

}  // namespace

std::string_view FolderOf(std::string_view path) {
    // The colon counts as well, so "C:a.cvp" gives "C:"; text without any of the three has no
    // folder and gives an empty view.
    std::size_t end = path.find_last_of("/\\:");
    if (end == std::string_view::npos) return {};
    // Keep the separator of a root ("/" or "C:\").
    if (end > 0 && IsPathSeparator(path[end]) && path[end - 1] != ':' && !IsPathSeparator(path[end - 1]))
        return path.substr(0, end);
    return path.substr(0, end + 1);
}

std::string MakeRelativeToProject(std::string_view projectFile, std::string_view path) {
    const std::string_view folder = projectFile.empty() ? std::string_view{} : FolderOf(projectFile);
    std::size_t shared = 0;
    while (shared < folder.size() && shared < path.size() && folder[shared] == path[shared]) ++shared;
    // Also settles the case of a project without a file: its folder is empty, shared stays 0, and
    // folder.back() below is not reached.
    if (shared == 0 || shared != folder.size()) return std::string(path);

    // The match has to stop where a name ends: with the folder "/p", "/p/x" is inside but "/pq/x"
    // is not.
    const bool inside = IsPathSeparator(folder.back()) || path.size() == shared || IsPathSeparator(path[shared]);
    if (!inside) return std::string(path);

    while (shared < path.size() && IsPathSeparator(path[shared])) ++shared;
    return shared < path.size() ? std::string(path.substr(shared)) : std::string(".");
}

std::optional<std::string> PathFromProjectFolder(std::string_view projectFile, std::string_view path) {
    if (projectFile.empty()) return std::nullopt;
    const SplitPath from = Split(FolderOf(projectFile));
    const SplitPath to = Split(path);
    if (!SameRoot(from.root, to.root)) return std::nullopt;
    std::size_t shared = 0;
    while (shared < from.names.size() && shared < to.names.size() && from.names[shared] == to.names[shared]) ++shared;
    // Written with the separator the path itself uses.
    const char separator = path.find('\\') != std::string_view::npos ? '\\' : '/';
    std::string relative;
    // From "/w/app" to "/w/lib/x.jar" one name is shared: "app" gives "../", the rest adds
    // "lib/x.jar/", and the last separator is dropped below.
    for (std::size_t up = shared; up < from.names.size(); ++up) (relative += "..") += separator;
    for (std::size_t down = shared; down < to.names.size(); ++down) (relative += to.names[down]) += separator;
    if (relative.empty()) return std::string(".");
    relative.pop_back();
    return relative;
}

std::string ShortenedIconPath(std::string_view icon, std::string_view projectPath) {
    if (FolderPart(icon) == FolderPart(projectPath)) return std::string(FileNamePart(icon));
    return std::string(icon);
}

std::string AppendListEntries(std::string_view text, std::span<const std::string> entries) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    std::string result(text);
    if (!result.empty()) {
        // Text that already ends in ";" gets no second one: "a; " and the entry "b" give "a;", a
        // line break, then "b;" and a line break.
        if (result.back() != ';') result += ';';
        result += '\n';
    }
    for (const std::string& entry : entries) {
        result += entry;
        result += ";\n";
    }
    return result;
}

}  // namespace corvane::editor
