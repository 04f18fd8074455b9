#include "platform/IniInteger.h"

#include <charconv>
#include <cstdint>

namespace corvane::platform {

namespace {

// Parses all of `digits` in `base` into `value`; false when anything is left
// over or the number does not fit.
template <typename Number> bool ParseWhole(std::string_view digits, int base, Number& value) {
    if (digits.empty()) return false;
    const char* end = digits.data() + digits.size();
    auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    return error == std::errc{} && stop == end;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::optional<int> ParseHex(std::string_view digits) {
    // from_chars would accept a sign here; a hex value has none.
    for (char c : digits)
        if (!IsHexDigit(c)) return std::nullopt;
    std::uint32_t value = 0;
    if (!ParseWhole(digits, 16, value)) return std::nullopt;
    return static_cast<int>(value);  // $FFFFFFFF is -1, as a 32-bit register holds it
}

}  // namespace

std::optional<int> ParseIniInteger(std::string_view text) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return ParseHex(text.substr(2));
    if (!text.empty() && text[0] == '$') return ParseHex(text.substr(1));

    // from_chars takes a "-" but no "+"; a "+" must be followed by a digit.
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    }
    int value = 0;
    if (!ParseWhole(text, 10, value)) return std::nullopt;
    return value;
}

std::string FormatIniInteger(int value) { return std::to_string(value); }

}  // namespace corvane::platform
