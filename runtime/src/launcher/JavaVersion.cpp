#include "launcher/JavaVersion.h"

namespace corvane::runtime {

namespace {

bool IsDigit(wchar_t unit) { return unit >= L'0' && unit <= L'9'; }
bool IsPartSeparator(wchar_t unit) { return unit == L'.' || unit == L'_' || unit == L'-' || unit == L'+'; }

// Reads the next number at `index`, or returns false when the numbers end.
bool NextPart(const WString& text, int& index, unsigned long& part) {
    while (index < text.Length() && IsPartSeparator(text[index])) ++index;
    if (index >= text.Length() || !IsDigit(text[index])) return false;
    part = 0;
    while (index < text.Length() && IsDigit(text[index])) {
        if (part < 100000000UL) part = part * 10 + (text[index] - L'0');
        ++index;
    }
    return true;
}

}  // namespace

int CompareJavaVersions(const WString& left, const WString& right) {
    WString a = left.Trimmed();
    WString b = right.Trimmed();
    int indexA = 0;
    int indexB = 0;
    for (;;) {
        unsigned long partA = 0;
        unsigned long partB = 0;
        bool moreA = NextPart(a, indexA, partA);
        bool moreB = NextPart(b, indexB, partB);
        if (!moreA && !moreB) return 0;
        if (partA != partB) return partA < partB ? -1 : 1;
    }
}

bool IsJavaVersion(const WString& text) {
    WString trimmed = text.Trimmed();
    return !trimmed.Empty() && IsDigit(trimmed[0]);
}

}  // namespace corvane::runtime
