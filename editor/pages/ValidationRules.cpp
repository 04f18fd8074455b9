/*
 * Trims and checks text typed into the editor's fields, without keeping any state. The checks only
 * answer yes or no and leave messages to the caller. Trimmed returns a view into the caller's
 * text, so that text must outlive the result.
 */
#include "editor/pages/ValidationRules.h"

#include <QByteArray>

namespace corvane::editor {

namespace {

// Without the cast, bytes of 128 and up would be negative where char is signed, and the letters of
// UTF-8 text would be trimmed as blanks.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

bool IsListBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// toInt also fails on a number too large for an int, so 99999999999 is refused like a word.
bool IsWholeNumber(std::string_view part) {
    if (part.empty()) return false;
    bool ok = false;
    QByteArray(part.data(), static_cast<qsizetype>(part.size())).toInt(&ok);
    return ok;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
    return text;
}

bool IsValidMinVersion(std::string_view text) {
    int parts = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("._", start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        // An empty part fails here, which rules out "1..2" and a separator at either end.
        if (!IsWholeNumber(part)) return false;
        ++parts;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // "1.2" stops with two parts and fails; "1.2_0" passes, since the separators may be mixed.
    return parts == 3;
}

bool IsValidPathList(std::string_view text) {
    while (!text.empty() && IsListBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsListBlank(text.back())) text.remove_suffix(1);

    // Stays set across spaces and further line breaks, so CR LF or blank lines after a ";" pass.
    // "a;\nb" is valid; in "a\nb" the break finds it false. A tab counts as content and clears it.
    bool afterSemicolon = false;
    for (const char c : text) {
        if (c == ';')
            afterSemicolon = true;
        else if (c == '\r' || c == '\n') {
            if (!afterSemicolon) return false;
        } else if (c != ' ')
            afterSemicolon = false;
    }
    return true;
}

}  // namespace corvane::editor
