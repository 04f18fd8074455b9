#include "base/Text.h"

#include <stdlib.h>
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

WString IntToText(long long value) {
    // The C library's conversion: a 64-bit division of our own would bring
    // libgcc's division helpers into every 32-bit launcher.
    WString text;
    _i64tow(value, text.Buffer(20), 10);  // at most a sign and 19 digits
    text.TrimAtZero();
    return text;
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
