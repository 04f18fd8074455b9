/*
 * Builds the paths used during generation: new names in the temporary folder, files below the
 * program folder, and project entries resolved against the project file's folder.
 */
#include "core/generate/Paths.h"

#include <cstdio>

#include "core/project/Project.h"
#include "platform/Files.h"
#include "platform/PathText.h"
#include "platform/System.h"

namespace corvane {

namespace {

std::string GuidDigits(const platform::Guid& guid) {
    // 8 + 4 + 4 digits and eight bytes of 2 digits make 32, plus the closing null.
    char digits[33];
    std::snprintf(digits, sizeof digits, "%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", guid.data1, guid.data2,
                  guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5],
                  guid.data4[6], guid.data4[7]);
    return digits;
}

}  // namespace

std::string NewWorkFileName() { return platform::TempFolder() + GuidDigits(platform::NewGuid()); }

std::string ResourceFilePath(std::string name) {
    // One separator at the end is dropped, so "icons/" gives a path ending in "icons".
    if (!name.empty() && platform::IsPathSeparator(name.back())) name.pop_back();
    return platform::ProgramFolder() + "res" + platform::PathSeparator + name;
}

std::string ToolFilePath(const std::string& platformName, const std::string& name) {
    std::string path = platform::ProgramFolder() + platformName;
    if (!name.empty()) path += platform::PathSeparator + name;
    return path;
}

std::string ResolveAgainst(std::string_view folder, const std::string& name) {
    if (platform::IsRootedPath(name) || folder.empty()) return platform::FullPath(name);
    // Plain joining: a folder "/work" without its separator would turn "a.jar" into "/worka.jar".
    return platform::FullPath(std::string(folder) + name);
}

std::string Project::ResolvePath(const std::string& name) const {
    return ResolveAgainst(platform::FolderPart(ProjectFile), name);
}

}  // namespace corvane
