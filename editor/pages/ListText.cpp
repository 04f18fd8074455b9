/*
 * Converts list fields between the control's line breaks and the project's "|" separators.
 */
#include "editor/pages/ListText.h"

namespace corvane::editor {

std::string JoinLines(std::string_view text) {
    std::string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r')
            value += '|';
        else if (c == '\n') {
            // In "a\r\nb" the CR has already written the bar, so the LF adds none and the result
            // is "a|b"; a lone LF writes its own.
            if (i == 0 || text[i - 1] != '\r') value += '|';
        } else
            value += c;
    }
    return value;
}

std::string SplitLines(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (const char c : value) text += c == '|' ? '\n' : c;
    return text;
}

}  // namespace corvane::editor
