#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

// The core's 8-bit texts are UTF-8 on Windows too; the Win32 calls take UTF-16.
// Invalid input becomes U+FFFD in either direction.
std::wstring Wide(std::string_view utf8);
// Wide of a valid UTF-8 text (no surrogate code points); none otherwise.
std::optional<std::wstring> WideIfValid(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace corvane::platform
