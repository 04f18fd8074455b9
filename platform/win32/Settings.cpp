#include "platform/Settings.h"

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

constexpr wchar_t DefaultSubkey[] = L"Software\\Brenmoor\\Corvane";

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

// CORVANE_SETTINGS_KEY names another key below HKEY_CURRENT_USER (tests).
std::wstring Subkey() {
    wchar_t overridden[256] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"CORVANE_SETTINGS_KEY", overridden, 256);
    return length > 0 && length < 256 ? std::wstring(overridden, length) : std::wstring(DefaultSubkey);
}

// The string values of the key; values of other types are not ours.
std::map<std::string, std::string> ReadStrings(HKEY key) {
    std::map<std::string, std::string> values;
    DWORD count = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (::RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                           &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return values;
    for (DWORD index = 0; index < count; ++index) {
        std::wstring name(longestName + 1, L'\0');
        std::wstring data(longestData / sizeof(wchar_t) + 1, L'\0');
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
        values.insert_or_assign(Utf8(name), Utf8(data));
    }
    return values;
}

}  // namespace

std::string SettingsStore::Location() { return "HKEY_CURRENT_USER\\" + Utf8(Subkey()); }

SettingsStore::SettingsStore() {
    RegistryKey key;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, Subkey().c_str(), 0, KEY_QUERY_VALUE, key.Receiver()) == ERROR_SUCCESS)
        values_ = ReadStrings(key.Get());
}

std::string SettingsStore::Read(const std::string& name, const std::string& fallback) const {
    auto found = values_.find(name);
    return found != values_.end() ? found->second : fallback;
}

bool SettingsStore::Write(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    RegistryKey key;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, Subkey().c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, key.Receiver(),
                          nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring data = Wide(value);
    const auto size = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
    if (::RegSetValueExW(key.Get(), Wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()), size) !=
        ERROR_SUCCESS)
        return false;
    values_[name] = value;
    return true;
}

bool SettingsStore::Remove(const std::string& name) {
    const LSTATUS status = ::RegDeleteKeyValueW(HKEY_CURRENT_USER, Subkey().c_str(), Wide(name).c_str());
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return false;
    values_.erase(name);
    return true;
}

}  // namespace corvane::platform
