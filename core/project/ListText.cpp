/*
 * Converts list fields between edited text, the marked one-line form and the launcher's flat line.
 */
#include "core/project/ListText.h"

namespace corvane {

std::string JoinLines(std::string_view text) {
    std::string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            value += ListLineMark;
        } else if (c == '\n') {
            // The LF of a CR LF pair was marked at its CR, so "a\r\nb" gives "a|b" but "a\n\nb"
            // gives "a||b".
            if (i == 0 || text[i - 1] != '\r') value += ListLineMark;
        } else {
            value += c;
        }
    }
    return value;
}

std::string SplitLines(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) text += c == ListLineMark ? '\n' : c;
    return text;
}

std::string FlattenListText(std::string_view value, bool marksToSpaces) {
    std::string flat;
    flat.reserve(value.size());
    for (const char c : value) {
        // Without the cast, bytes of 0x80 and above would be negative where char is signed, and be
        // dropped.
        if (static_cast<unsigned char>(c) < 32 && !(marksToSpaces && c == '\t')) continue;
        if (c == ListLineMark) {
            if (marksToSpaces) flat += ' ';
            continue;
        }
        flat += c;
    }
    return flat;
}

}  // namespace corvane
