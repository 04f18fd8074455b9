/*
 * Rewrites a resource script line by line, replacing the type word MESSAGETABLE with its number.
 * TypeWordOf finds where a line's second word starts, IsMessageTableAt tests that word, and
 * everything around it is copied byte for byte, line breaks included. Each line is judged alone,
 * with no state carried over.
 */
#include "tools/rcpp/NumericTypes.h"

#include <cctype>

namespace corvane::rcpp {

namespace {

constexpr std::string_view MessageTable = "MESSAGETABLE";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Expects at to be no greater than the line's size. A line break counts as an end, since lines
// keep theirs.
bool IsWordEnd(std::string_view line, std::size_t at) {
    return at == line.size() || std::isspace(static_cast<unsigned char>(line[at])) != 0;
}

bool IsMessageTableAt(std::string_view line, std::size_t at) {
    // The length test must come first: it keeps both the word-end test and the loop within the
    // line. The word-end test turns down longer words such as MESSAGETABLES.
    if (line.size() - at < MessageTable.size() || !IsWordEnd(line, at + MessageTable.size())) return false;
    for (std::size_t i = 0; i < MessageTable.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(line[at + i])) != MessageTable[i]) return false;
    return true;
}

// Where the type word of a "name TYPE ..." line starts; npos when the line
// does not start with an unquoted name followed by a second word.
std::size_t TypeWordOf(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at == line.size() || line[at] == '"') return std::string_view::npos;
    while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
    const std::size_t nameEnd = at;
    while (at < line.size() && IsBlank(line[at])) ++at;
    // When a line break follows the name directly, at has not moved, and there is no second word.
    return at == nameEnd || at == line.size() ? std::string_view::npos : at;
}

}  // namespace

std::string WithNumericResourceTypes(std::string_view script) {
    std::string result;
    result.reserve(script.size());
    std::size_t start = 0;
    while (start < script.size()) {
        const std::size_t newline = script.find('\n', start);
        // One past the line break, so the break is copied with its line; a last line without one
        // ends at the script's end.
        const std::size_t end = newline == std::string_view::npos ? script.size() : newline + 1;
        const std::string_view line = script.substr(start, end - start);
        const std::size_t type = TypeWordOf(line);
        if (type != std::string_view::npos && IsMessageTableAt(line, type)) {
            // For example, 1 MessageTable "m.bin" becomes 1 11 "m.bin": 12 characters give way to
            // two, so the reserved size is always enough.
            result.append(line.substr(0, type));
            result.append("11");
            result.append(line.substr(type + MessageTable.size()));
        } else {
            result.append(line);
        }
        start = end;
    }
    return result;
}

}  // namespace corvane::rcpp
