#pragma once

#include <string>
#include <vector>

namespace corvane {

// The files an EmbeddedJars value names, pieces split at ";" and "|": folders
// expanded into the JAR and ZIP files below them in name order, subfolders
// walked at once (depth first), paths keeping the folder as written; files named directly
// are taken as they are. Every folder is walked once and every file listed
// once, however many paths (links, repeated pieces) reach it. Relative pieces
// are taken in `baseFolder` (the project's folder). Throws FileReadException
// naming a piece that does not exist or a folder that cannot be listed.
std::vector<std::string> CollectEmbeddedFiles(const std::string& embeddedJars, const std::string& baseFolder);

}  // namespace corvane
