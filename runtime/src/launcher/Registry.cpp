/*
 * Reads registry keys and string values through advapi32 functions looked up at run time. Every
 * key is opened for reading in the view matching the launcher's own bitness. Failure travels as
 * emptiness: a key that cannot be opened gives a reader that is not valid, whose subkeys, names
 * and values are empty in turn, so callers can chain lookups and check only the end result.
 */
#include "launcher/Registry.h"

#include "base/Path.h"
#include "base/SystemLibrary.h"

namespace corvane::runtime {

namespace {

struct RegistryFunctions {
    decltype(&RegOpenKeyExW) openKey;
    decltype(&RegEnumKeyExW) enumKey;
    decltype(&RegQueryValueExW) queryValue;
    decltype(&RegCloseKey) closeKey;
};

// All four functions or none: if one is missing the whole table is cleared, which is why OpenKey
// tests only openKey. `loaded` is set before the lookup, so a failed one is not repeated.
const RegistryFunctions& Api() {
    static RegistryFunctions functions{};
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const wchar_t* dll = L"advapi32.dll";
        functions.openKey = SystemFunctionAs<decltype(&RegOpenKeyExW)>(dll, "RegOpenKeyExW");
        functions.enumKey = SystemFunctionAs<decltype(&RegEnumKeyExW)>(dll, "RegEnumKeyExW");
        functions.queryValue = SystemFunctionAs<decltype(&RegQueryValueExW)>(dll, "RegQueryValueExW");
        functions.closeKey = SystemFunctionAs<decltype(&RegCloseKey)>(dll, "RegCloseKey");
        if (!functions.openKey || !functions.enumKey || !functions.queryValue || !functions.closeKey)
            functions = RegistryFunctions{};
    }
    return functions;
}

// Keeps a 32-bit launcher on the 32-bit view of a 64-bit Windows and a 64-bit launcher on the
// 64-bit view, where runtimes of its own kind normally register.
REGSAM OwnView() { return sizeof(void*) == 8 ? KEY_WOW64_64KEY : KEY_WOW64_32KEY; }

RegistryKey OpenKey(HKEY parent, const WString& path) {
    HKEY key = nullptr;
    if (!parent || !Api().openKey || Api().openKey(parent, path.CStr(), 0, KEY_READ | OwnView(), &key) != ERROR_SUCCESS)
        return RegistryKey();
    return RegistryKey(key);
}

}  // namespace

void registry_detail::CloseKey(HKEY key) {
    if (Api().closeKey) Api().closeKey(key);
}

RegistryReader RegistryReader::Open(HKEY root, const WString& path) {
    RegistryReader reader;
    reader.key_ = OpenKey(root, path);
    return reader;
}

RegistryReader RegistryReader::SubKey(const WString& name) const {
    RegistryReader reader;
    reader.key_ = OpenKey(key_.Get(), name);
    return reader;
}

Vector<WString> RegistryReader::SubKeyNames() const {
    Vector<WString> names;
    if (!Valid()) return names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];  // registry key names are limited to 255 characters
        // The call overwrites this with the name's length without its terminator, so it must be
        // reset to the full buffer size on each round.
        DWORD length = 256;
        LONG status = Api().enumKey(key_.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        // An entry that fails for another reason is left out and the listing goes on with the next
        // index.
        if (status == ERROR_SUCCESS) names.Push(WString(name, static_cast<int>(length)));
    }
    return names;
}

WString RegistryReader::StringValue(const wchar_t* name) const {
    if (!Valid()) return WString();
    DWORD type = 0;
    DWORD bytes = 0;
    // The first query passes no buffer and fetches only type and size, so values that are not
    // strings are turned away before anything is allocated.
    if (Api().queryValue(key_.Get(), name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return WString();
    if (type != REG_SZ && type != REG_EXPAND_SZ) return WString();
    WString value;
    // Stored strings may or may not include a terminator. "ab" with one takes 6 bytes: 3 units
    // plus 1 spare, the length is set to 3, and TrimAtZero cuts it to 2.
    int units = static_cast<int>(bytes / sizeof(wchar_t)) + 1;
    wchar_t* buffer = value.Buffer(units);
    if (Api().queryValue(key_.Get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &bytes) != ERROR_SUCCESS)
        return WString();
    value.SetLength(static_cast<int>(bytes / sizeof(wchar_t)));
    value.TrimAtZero();
    return type == REG_EXPAND_SZ ? ExpandEnvironment(value) : value;
}

}  // namespace corvane::runtime
