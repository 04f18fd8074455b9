#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::editor {

// printf-style formatting into the console's buffer of
// ConsoleInterface::ConsoleBufferSize bytes; a longer text is cut at the last
// whole UTF-8 character that fits.
std::string FormatConsoleText(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

// The lines of a printed text: a carriage return, a line feed or the pair of
// both ends a line. A break at the end adds no empty line after it, so ""
// gives no line and "\n" gives one empty line.
std::vector<std::string> SplitConsoleLines(std::string_view text);

}  // namespace corvane::editor
