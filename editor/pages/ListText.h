#pragma once

#include <string>
#include <string_view>

namespace corvane::editor {

// The project keeps multi-line list fields on one line with "|" where the
// editor had a line break; Qt's plain text uses "\n" for a break.

// Control text to field: every line break (CR LF, CR or LF) becomes "|".
std::string JoinLines(std::string_view text);

// Field to control text: every "|" becomes a line break.
std::string SplitLines(std::string_view value);

}  // namespace corvane::editor
