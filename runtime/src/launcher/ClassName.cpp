/*
 * Turns an encoded class name back into text, two hexadecimal digits per character, and rewrites
 * dotted names with slashes.
 */
#include "launcher/ClassName.h"

#include "contract/LauncherContract.h"

namespace corvane::runtime {

namespace {

int HexValue(wchar_t unit) {
    if (unit >= L'0' && unit <= L'9') return unit - L'0';
    if (unit >= L'A' && unit <= L'F') return unit - L'A' + 10;
    if (unit >= L'a' && unit <= L'f') return unit - L'a' + 10;
    return -1;
}

}  // namespace

AString DecodeClassName(const WString& encoded) {
    AString name;
    if (encoded.Length() % 2 != 0) return name;
    for (int i = 0; i < encoded.Length(); i += 2) {
        int high = HexValue(encoded[i]);
        int low = HexValue(encoded[i + 1]);
        // One bad digit discards what was decoded so far, so callers get no partial name.
        if (high < 0 || low < 0) return AString();
        int index = i / 2;
        // The key repeats once used up; digits 4 and 1 make 65 before the XOR.
        name += static_cast<char>((high * 16 + low) ^ contract::ClassNameKey[index % contract::ClassNameKeyLength]);
    }
    return name;
}

AString ToJniClassName(const AString& className) {
    AString jniName = className.Trimmed();
    jniName.Replace('.', '/');
    return jniName;
}

}  // namespace corvane::runtime
