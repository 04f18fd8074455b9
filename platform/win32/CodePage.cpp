#include "platform/CodePage.h"

#include "platform/win32/WideText.h"

namespace corvane::platform {

// The core keeps its 8-bit texts in UTF-8 on Windows as well, so a launcher
// made here is the same as one made on Linux, whatever the system code page.
std::u16string AnsiToUtf16(std::string_view text) {
    const std::wstring wide = Wide(text);
    return std::u16string(wide.begin(), wide.end());
}

std::optional<std::u16string> AnsiToUtf16IfValid(std::string_view text) {
    const std::optional<std::wstring> wide = WideIfValid(text);
    if (!wide) return std::nullopt;
    return std::u16string(wide->begin(), wide->end());
}

std::string Utf16ToAnsi(std::u16string_view text) { return Utf8(std::wstring(text.begin(), text.end())); }

}  // namespace corvane::platform
