#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/project/Project.h"

namespace corvane {

// A build's version text (such as "1.4.0-SNAPSHOT" or "302.08") as the four
// numbers of a version resource: up to four whole numbers of at most 65535
// joined by ".", leading zeros dropped, missing parts 0. A qualifier after
// the first "-" or "+" does not count. None for any other text.
std::optional<std::array<int, 4>> ParseAppVersion(std::string_view text);

// Gives the project a version resource for `text`: IncludeVersion on, its
// numbers as the file and product version, the text itself as the file and
// product version strings. False, with the project unchanged, for a text
// ParseAppVersion refuses or that is not UTF-8.
bool SetAppVersion(Project& project, std::string_view text);

}  // namespace corvane
