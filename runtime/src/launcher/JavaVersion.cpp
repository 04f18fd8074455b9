#include "launcher/JavaVersion.h"

#include "base/Vector.h"
#include "contract/LauncherContract.h"

namespace corvane::runtime {

namespace {

using contract::JavaVersion::IsDigit;
using contract::JavaVersion::LastLegacyRelease;
using contract::JavaVersion::SeparatesParts;

using contract::JavaVersion::MaxDigits;

constexpr unsigned long PowerOfTen(int exponent) { return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

// Longer numbers saturate rather than overflow.
constexpr unsigned long PartLimit = PowerOfTen(MaxDigits);

// Reads the next number at `index`, or returns false when the numbers end.
bool NextPart(const WString& text, int& index, unsigned long& part) {
    while (index < text.Length() && SeparatesParts(text[index])) ++index;
    if (index >= text.Length() || !IsDigit(text[index])) return false;
    part = 0;
    while (index < text.Length() && IsDigit(text[index])) {
        if (part < PartLimit) part = part * 10 + (text[index] - L'0');
        ++index;
    }
    return true;
}

// The numbers of a version, "1.8.0_381" read as 8, 0, 381 so that it
// compares with "8" and "17" the way Java counts its releases.
Vector<unsigned long> VersionParts(const WString& text) {
    WString trimmed = text.Trimmed();
    Vector<unsigned long> parts;
    int index = 0;
    for (unsigned long part = 0; NextPart(trimmed, index, part);) parts.Push(part);
    if (parts.Count() < 2 || parts[0] != 1 || parts[1] > LastLegacyRelease) return parts;
    Vector<unsigned long> current;
    for (int i = 1; i < parts.Count(); ++i) current.Push(parts[i]);
    return current;
}

}  // namespace

int CompareJavaVersions(const WString& left, const WString& right) {
    Vector<unsigned long> a = VersionParts(left);
    Vector<unsigned long> b = VersionParts(right);
    int count = a.Count() > b.Count() ? a.Count() : b.Count();
    for (int i = 0; i < count; ++i) {
        // A version that ends early has zeros for its missing parts.
        unsigned long partA = i < a.Count() ? a[i] : 0;
        unsigned long partB = i < b.Count() ? b[i] : 0;
        if (partA != partB) return partA < partB ? -1 : 1;
    }
    return 0;
}

bool IsJavaVersion(const WString& text) {
    WString trimmed = text.Trimmed();
    return !trimmed.Empty() && IsDigit(trimmed[0]);
}

}  // namespace corvane::runtime
