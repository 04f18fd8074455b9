#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A new unique path in the temporary folder, no extension: the folder and the
// 32 upper-case hex digits of a new GUID.
std::string NewWorkFileName();

// The full path of `name` taken in `folder` (ending with a separator), or
// of `name` alone when it starts at a root or `folder` is empty.
std::string ResolveAgainst(std::string_view folder, const std::string& name);

// <program folder>res/<name>
std::string ResourceFilePath(std::string name);

// <program folder><platform>/<name>; the tool folder itself for an empty name.
std::string ToolFilePath(const std::string& platform, const std::string& name);

}  // namespace corvane
