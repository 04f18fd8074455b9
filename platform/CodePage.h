#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

// Conversions between 8-bit strings in the system ANSI code page (UTF-8 on
// POSIX) and UTF-16. Bytes that are not valid in the code page, and unpaired
// surrogates, become U+FFFD; neither direction fails.
std::u16string AnsiToUtf16(std::string_view text);
std::string Utf16ToAnsi(std::u16string_view text);

// AnsiToUtf16 of a text that is valid in the code page; none otherwise.
std::optional<std::u16string> AnsiToUtf16IfValid(std::string_view text);

}  // namespace corvane::platform
