#include "core/generate/Paths.h"

#include <cstdio>

#include "core/project/Project.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace corvane {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

std::string GuidDigits(const platform::Guid& guid) {
    char digits[33];
    std::snprintf(digits, sizeof digits, "%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", guid.data1, guid.data2,
                  guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4],
                  guid.data4[5], guid.data4[6], guid.data4[7]);
    return digits;
}

// Folder part of a path, with its closing separator; empty for a bare name.
std::string FolderPart(const std::string& path) {
    const auto separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string{} : path.substr(0, separator + 1);
}

}  // namespace

std::string NewWorkFileName() { return platform::TempFolder() + GuidDigits(platform::NewGuid()); }

std::string ResourceFilePath(std::string name) {
    if (!name.empty() && IsSeparator(name.back())) name.pop_back();
    return platform::ProgramFolder() + "res" + platform::PathSeparator + name;
}

std::string ToolFilePath(const std::string& platformName, const std::string& name) {
    std::string path = platform::ProgramFolder() + platformName;
    if (!name.empty()) path += platform::PathSeparator + name;
    return path;
}

std::string Project::ResolvePath(const std::string& name) const {
    if (name.find_first_of("/\\") == std::string::npos) return FolderPart(ProjectFile) + name;
    return platform::FullPath(name);
}

}  // namespace corvane
