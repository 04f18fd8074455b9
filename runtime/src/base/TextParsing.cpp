/*
 * Turns zero-terminated texts into wide strings and decimal digits into numbers, checking the
 * range digit by digit so that an overflow does not pass unnoticed.
 */
#include "base/Text.h"

// The conversions of Text.h that need no system call: the host build of the
// portable pieces has them too.

namespace corvane::runtime {

namespace {

template <typename Unit> WString WidenUnits(const Unit* text) {
    WString result;
    for (; *text; ++text) result += static_cast<wchar_t>(*text);
    return result;
}

}  // namespace

WString FromAscii(const char* text) { return WidenUnits(text); }

WString FromUtf16(const char16_t* text) { return WidenUnits(text); }

int TextToInt(const WString& text, int fallback) {
    WString trimmed = text.Trimmed();
    int index = 0;
    bool negative = false;
    if (index < trimmed.Length() && (trimmed[index] == L'-' || trimmed[index] == L'+'))
        negative = trimmed[index++] == L'-';
    if (index >= trimmed.Length()) return fallback;
    long long value = 0;
    for (; index < trimmed.Length(); ++index) {
        wchar_t unit = trimmed[index];
        if (unit < L'0' || unit > L'9') return fallback;
        value = value * 10 + (unit - L'0');
        // Checked after each digit, so the 64-bit value cannot overflow. The sign is applied
        // later, so -2147483648 also gives the fallback.
        if (value > 0x7fffffffLL) return fallback;
    }
    return static_cast<int>(negative ? -value : value);
}

bool TextToUnsigned(const WString& text, unsigned long long& value) {
    const unsigned long long limit = ~0ULL / 10;
    value = 0;
    for (int i = 0; i < text.Length(); ++i) {
        if (text[i] < L'0' || text[i] > L'9' || value > limit) return false;
        unsigned long long next = value * 10 + static_cast<unsigned>(text[i] - L'0');
        // The limit is 1844674407370955161: from there a last digit up to 5 fits, while 6 wraps to
        // 0 and is caught here. On failure `value` keeps the digits read so far.
        if (next < value) return false;
        value = next;
    }
    return !text.Empty();
}

}  // namespace corvane::runtime
