#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane::platform {

// An INI integer value: "$" or "0x"/"0X" (with at least one digit after it)
// followed by up to 32 bits of hexadecimal, or a signed decimal within the
// range of int. Anything else, including trailing characters, is no number.
std::optional<int> ParseIniInteger(std::string_view text);

std::string FormatIniInteger(int value);

}  // namespace corvane::platform
