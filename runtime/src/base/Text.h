#pragma once

#include "base/String.h"

namespace corvane::runtime {

// UTF-16 to the system ANSI code page. `lossless` tells whether every
// character could be represented.
AString ToAnsi(const WString& text, bool* lossless = nullptr);
AString ToUtf8(const WString& text);
// 8-bit text that is valid UTF-8 is read as UTF-8, anything else as ANSI.
WString FromNarrow(const char* text, int length);
// Unit by unit, for the launcher contract's texts: ASCII, and UTF-16 (which
// wchar_t holds on Windows).
WString FromAscii(const char* text);
WString FromUtf16(const char16_t* text);

WString IntToText(long long value);
// Decimal digits with an optional sign; `fallback` when there are none.
int TextToInt(const WString& text, int fallback);
// Decimal digits only, nothing else; false when the text is not such a number
// or it does not fit.
bool TextToUnsigned(const WString& text, unsigned long long& value);

// The system's text for an error code, without the trailing line break.
WString SystemErrorText(unsigned long code);

}  // namespace corvane::runtime
