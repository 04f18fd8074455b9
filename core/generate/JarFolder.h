#pragma once

#include <string>
#include <vector>

namespace corvane {

// Adds the JAR and ZIP files below `folder` to `files` in name order, walking
// subfolders at once (depth first). Paths keep `folder` as written. Returns false when a
// folder could not be listed; what was found before stays in `files`.
bool AddJarFolder(std::vector<std::string>& files, const std::string& folder);

// The files an EmbeddedJars value names, pieces split at ";" and "|":
// folders expanded by AddJarFolder, files taken as they are. Throws
// FileReadException naming a piece that does not exist.
std::vector<std::string> CollectEmbeddedFiles(const std::string& embeddedJars);

}  // namespace corvane
