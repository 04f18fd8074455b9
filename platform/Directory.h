#pragma once

#include <functional>
#include <string>

namespace corvane::platform {

struct DirectoryEntry {
    std::string name;
    bool isDirectory = false;
};

// Calls `visit` for each entry of a folder except "." and "..", in the file
// system's order, until `visit` returns false. Returns false when the folder
// cannot be listed, the listing fails part-way, or `visit` stopped it.
bool ListDirectory(const std::string& path, const std::function<bool(const DirectoryEntry&)>& visit);

}  // namespace corvane::platform
