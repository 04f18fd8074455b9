#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A project keeps a multi-line list field (class path, JVM options, main
// classes) on one line, with this mark where the user broke a line.
inline constexpr char ListLineMark = '|';

// Edited text to field: every line break (CR LF, CR or LF) becomes the mark.
std::string JoinLines(std::string_view text);

// Field to edited text: every mark becomes "\n".
std::string SplitLines(std::string_view value);

// The field as one line for the launcher: control characters removed, each
// mark a space when `marksToSpaces`, else removed. Option lists (marks to
// spaces) keep their tabs, which inside quotes belong to a value. Bytes of
// 0x80 and above are kept, so non-ASCII paths survive.
std::string FlattenListText(std::string_view value, bool marksToSpaces);

}  // namespace corvane
