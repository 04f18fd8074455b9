#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Full path of the running launcher.
WString ModulePath();
// Folder part of a path, without the closing separator.
WString FolderOf(const WString& path);
// The name after the last separator.
WString NameOf(const WString& path);
// Folder and name with exactly one backslash between them.
WString JoinPath(const WString& folder, const WString& name);
// Drive-absolute ("C:\"), UNC ("\\server") or rooted ("\x") paths.
bool IsAbsolutePath(const WString& path);
// `path` taken against `base` when relative, then normalised.
WString ResolvePath(const WString& base, const WString& path);
WString FullPath(const WString& path);

bool FileExists(const WString& path);
bool FolderExists(const WString& path);
// Creates the folder with its missing parents; true when it exists after.
bool CreateFolderPath(const WString& folder);
// True when both paths name one file: the same text but for case, or one
// existing file reached by two names.
bool IsSameFile(const WString& first, const WString& second);
// The 8.3 form, or the path itself when the file system has none.
WString ShortPath(const WString& path);

WString CurrentDirectory();
WString TempFolder();
WString ExpandEnvironment(const WString& text);
// Empty when unset.
WString EnvironmentVariable(const wchar_t* name);

}  // namespace corvane::runtime
