#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/PathText.h"

namespace corvane::editor {

using platform::FileNamePart;
using platform::FolderPart;
using platform::IsPathSeparator;

// Folder without its trailing separator, except at a root ("/p/a.cvp" -> "/p",
// "/a.cvp" -> "/", "C:\a.cvp" -> "C:\").
std::string_view FolderOf(std::string_view path);

// `path` relative to the folder of `projectFile` when it lies inside it
// ("." for the folder itself); otherwise `path` unchanged.
std::string MakeRelativeToProject(std::string_view projectFile, std::string_view path);

// The rooted `path` as seen from the folder of `projectFile`, climbing out of
// it with ".." where the path lies elsewhere ("/w/lib/x.jar" from
// "/w/app/a.cvp" -> "../lib/x.jar"; ".." in `path` taken away). None when
// there is no such form: the project has no file yet, or the two start at
// different roots (drives).
std::optional<std::string> PathFromProjectFolder(std::string_view projectFile, std::string_view path);

// An icon beside the project file is kept by name only: the file name part of
// `icon` when its folder part equals that of `projectPath` (case-sensitive),
// else `icon` unchanged.
std::string ShortenedIconPath(std::string_view icon, std::string_view projectPath);

// `text` without trailing blanks and line breaks, ending in ";" and a line
// break when not empty, followed by one "entry;" line per entry.
std::string AppendListEntries(std::string_view text, std::span<const std::string> entries);

}  // namespace corvane::editor
