#include "base/Text.h"

#include <windows.h>

namespace corvane::runtime {

namespace {

AString FromWide(UINT codePage, const WString& text, bool* lossless) {
    AString result;
    if (lossless) *lossless = true;
    if (text.Empty()) return result;
    BOOL usedDefault = FALSE;
    BOOL* usedDefaultArg = codePage == CP_UTF8 ? nullptr : &usedDefault;
    // Best-fit mapping would turn a character into a look-alike ("Ω" -> "O")
    // and so into another path; such text must count as not representable.
    DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    int length = WideCharToMultiByte(codePage, flags, text.CStr(), text.Length(), nullptr, 0, nullptr, usedDefaultArg);
    length = WideCharToMultiByte(codePage, flags, text.CStr(), text.Length(), result.Buffer(length), length, nullptr,
                                 usedDefaultArg);
    result.SetLength(length > 0 ? length : 0);
    if (lossless && usedDefault) *lossless = false;
    return result;
}

}  // namespace

AString ToAnsi(const WString& text, bool* lossless) { return FromWide(CP_ACP, text, lossless); }

AString ToUtf8(const WString& text) { return FromWide(CP_UTF8, text, nullptr); }

WString FromNarrow(const char* text, int length) {
    WString result;
    if (length <= 0) return result;
    UINT codePage = CP_UTF8;
    int wide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, length, nullptr, 0);
    if (wide <= 0) {
        codePage = CP_ACP;
        wide = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    }
    wide = MultiByteToWideChar(codePage, 0, text, length, result.Buffer(wide), wide);
    result.SetLength(wide > 0 ? wide : 0);
    return result;
}

namespace {

template <typename Unit> WString WidenUnits(const Unit* text) {
    WString result;
    for (; *text; ++text) result += static_cast<wchar_t>(*text);
    return result;
}

}  // namespace

WString FromAscii(const char* text) { return WidenUnits(text); }

WString FromUtf16(const char16_t* text) { return WidenUnits(text); }

WString IntToText(long long value) {
    wchar_t digits[24];
    int count = 0;
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        digits[count++] = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    WString result;
    if (value < 0) result += L'-';
    while (count) result += digits[--count];
    return result;
}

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
        if (next < value) return false;
        value = next;
    }
    return !text.Empty();
}

WString SystemErrorText(unsigned long code) {
    wchar_t* buffer = nullptr;
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    WString text(buffer, static_cast<int>(length));
    if (buffer) LocalFree(buffer);
    text = text.Trimmed();
    if (text.Empty()) text = WString(L"Error ") + IntToText(code);
    return text;
}

}  // namespace corvane::runtime
