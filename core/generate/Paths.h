#pragma once

#include <string>

namespace corvane {

// A new unique path in the temporary folder, no extension: the folder and the
// 32 upper-case hex digits of a new GUID.
std::string NewWorkFileName();

// <program folder>res/<name>
std::string ResourceFilePath(std::string name);

// <program folder><platform>/<name>; the tool folder itself for an empty name.
std::string ToolFilePath(const std::string& platform, const std::string& name);

}  // namespace corvane
