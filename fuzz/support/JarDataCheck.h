#pragma once

#include <optional>
#include <string>

namespace corvane::fuzz {

// Reads a JAR data file in the launcher's format and compares it with the
// files an EmbeddedJars value names, found by a walk of its own: every
// archive exactly once, each with its whole content; relative pieces are
// taken in `projectFolder`. The first difference.
std::optional<std::string> FindJarDataFault(const std::string& dataPath, const std::string& embeddedJars,
                                            const std::string& projectFolder);

}  // namespace corvane::fuzz
