#include "editor/pages/ProjectPaths.h"

namespace corvane::editor {

std::string_view FolderOf(std::string_view path) {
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
    if (shared == 0 || shared != folder.size()) return std::string(path);

    const bool inside = IsPathSeparator(folder.back()) || path.size() == shared || IsPathSeparator(path[shared]);
    if (!inside) return std::string(path);

    while (shared < path.size() && IsPathSeparator(path[shared])) ++shared;
    return shared < path.size() ? std::string(path.substr(shared)) : std::string(".");
}

std::string ShortenedIconPath(std::string_view icon, std::string_view projectPath) {
    if (FolderPart(icon) == FolderPart(projectPath)) return std::string(FileNamePart(icon));
    return std::string(icon);
}

std::string AppendListEntries(std::string_view text, std::span<const std::string> entries) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
    std::string result(text);
    if (!result.empty()) {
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
