/*
 * Formats printf-style text within a fixed buffer size and splits printed text into lines; the two
 * functions share no state.
 */
#include "editor/shell/ConsoleText.h"

#include <array>
#include <cstdio>

#include "core/project/ConsoleInterface.h"

namespace corvane::editor {

std::string FormatConsoleText(const char* format, va_list arguments) {
    std::array<char, ConsoleInterface::ConsoleBufferSize> buffer;
    // The return value is the length the whole text needs, not what was stored, so the cut test
    // below compares it with the buffer size.
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    if (length < 0) return {};
    std::string text(buffer.data());
    if (static_cast<std::size_t>(length) >= buffer.size() && !text.empty()) {
        // Cut: drop the last character when its tail did not fit.
        const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        std::size_t last = text.size() - 1;
        while (last > 0 && (byte(last) & 0xC0) == 0x80) --last;
        // The lead byte tells how long the character should be: if only C3 of the pair C3 A9
        // fitted, last + 2 exceeds the size and C3 goes.
        const std::size_t width = byte(last) < 0x80 ? 1 : byte(last) >= 0xF0 ? 4 : byte(last) >= 0xE0 ? 3 : 2;
        if (last + width > text.size()) text.resize(last);
    }
    return text;
}

std::vector<std::string> SplitConsoleLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        // Steps over the second half of a pair, so "a\r\nb" gives "a" and "b" with no empty line
        // between.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace corvane::editor
