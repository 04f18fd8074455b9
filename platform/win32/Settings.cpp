/*
 * Keeps string settings in a per-user registry key with a copy in memory. The constructor loads
 * the key once, and reads are then answered from the copy alone. Writing and removing go to the
 * registry first and touch the copy only on success, so a failed call leaves the copy as it was.
 * The subkey is worked out anew for each registry access, so the environment variable has to stay
 * the same while a store lives.
 */
#include "platform/Settings.h"

#include <string_view>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

constexpr wchar_t DefaultSubkey[] = L"Software\\Brenmoor\\Corvane";

// Not copyable, since two owners would close the same key twice. Receiver is meant for an empty
// object: a key already held would be overwritten without being closed.
class RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() {
        if (key_ != nullptr) ::RegCloseKey(key_);
    }
    HKEY* Receiver() { return &key_; }
    HKEY Get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

// Values are kept in memory under the settings file's section name.
constexpr std::string_view SectionName = "Corvane";

// CORVANE_SETTINGS_KEY names another key below HKEY_CURRENT_USER (tests).
std::wstring Subkey() {
    const wchar_t* const variable = L"CORVANE_SETTINGS_KEY";
    // With no buffer the call returns the size including the terminator, or 0 for a missing
    // variable: "Test" gives 5.
    std::wstring overridden(::GetEnvironmentVariableW(variable, nullptr, 0), L'\0');
    if (overridden.empty()) return DefaultSubkey;
    const DWORD length = ::GetEnvironmentVariableW(variable, overridden.data(), static_cast<DWORD>(overridden.size()));
    // Success returns the length without the terminator, 4 for "Test". A value that grew between
    // the calls returns a size that does not fit, and the default key is used.
    overridden.resize(length < overridden.size() ? length : 0);
    return overridden.empty() ? std::wstring(DefaultSubkey) : overridden;
}

// The string values of the key; values of other types are not ours.
IniDocument ReadStrings(HKEY key) {
    IniDocument values;
    DWORD count = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                           &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    for (DWORD index = 0; index < count; ++index) {
        // The longest name is reported in characters without its terminator, hence the extra one.
        std::wstring name(longestName + 1, L'\0');
        std::wstring data(longestData / sizeof(wchar_t) + 1, L'\0');
        // Both sizes are overwritten by the call, so they are set again for each value. The name
        // counts characters, the data bytes.
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        DWORD type = 0;
        if (::RegEnumValueW(key, index, name.data(), &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                            &dataSize) != ERROR_SUCCESS ||
            (type != REG_SZ && type != REG_EXPAND_SZ))
            continue;
        name.resize(nameLength);
        data.resize(dataSize / sizeof(wchar_t));
        // A stored string may or may not carry its terminating zero.
        while (!data.empty() && data.back() == L'\0') data.pop_back();
        values.WriteString(SectionName, Utf8(name), Utf8(data));
    }
    return values;
}

}  // namespace

std::string SettingsStore::Location() { return "HKEY_CURRENT_USER\\" + Utf8(Subkey()); }

SettingsStore::SettingsStore() {
    RegistryKey key;
    // A missing key is not created here; the store just starts without values.
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Subkey().c_str(), 0, KEY_QUERY_VALUE, key.Receiver()) == ERROR_SUCCESS)
        document_ = ReadStrings(key.Get());
}

std::string SettingsStore::Read(const std::string& name, const std::string& fallback) const {
    return document_.ReadString(SectionName, name, fallback);
}

bool SettingsStore::Write(const std::string& name, const std::string& value) {
    // An empty name would address the key's default value.
    if (name.empty()) return false;
    RegistryKey key;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, Subkey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Receiver(),
                          nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring data = Wide(value);
    // The size is in bytes and includes the terminator: "abc" takes (3 + 1) * 2 = 8.
    const auto size = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(key.Get(), Wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()), size) !=
        ERROR_SUCCESS)
        return false;
    document_.WriteString(SectionName, name, value);
    return true;
}

bool SettingsStore::Remove(const std::string& name) {
    const LSTATUS status = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, Subkey().c_str(), Wide(name).c_str());
    // A value or key that is already gone counts as removed, so the copy drops its entry too.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return false;
    document_.RemoveEntry(SectionName, name);
    return true;
}

}  // namespace corvane::platform
