#pragma once

#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime {

struct FolderEntry {
    WString name;
    bool isFolder;
};

// The entries of a folder without "." and "..", sorted by name ignoring case.
Vector<FolderEntry> ListFolder(const WString& folder);

}  // namespace corvane::runtime
