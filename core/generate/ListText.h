#pragma once

#include <string>
#include <string_view>

namespace corvane {

// One line of a multi-line list field: control characters removed, each "|"
// (the editor's stored line break) a space when `barsToSpaces`, else removed.
// Bytes of 0x80 and above are kept, so non-ASCII paths survive.
std::string FlattenListText(std::string_view text, bool barsToSpaces);

}  // namespace corvane
