#pragma once

#include <string>
#include <string_view>

namespace corvane::platform {

// The core's 8-bit texts are UTF-8 on Windows too; the Win32 calls take UTF-16.
// Invalid input becomes U+FFFD in either direction.
std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace corvane::platform
