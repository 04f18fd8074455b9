#pragma once

#include <string>
#include <string_view>

namespace corvane::editor {

// Without leading and trailing spaces and control characters (codes 0..32).
std::string_view Trimmed(std::string_view text);

// Exactly three parts separated by "." or "_", each a whole number: 1.2.0, 1_5_0.
bool IsValidMinVersion(std::string_view text);

// Inside a ";"-separated list every line break must follow a ";", with only
// spaces between them. An empty list is valid.
bool IsValidPathList(std::string_view text);

}  // namespace corvane::editor
