#pragma once

#include <map>
#include <string>

namespace corvane::platform {

// The per-user settings of both programs: strings by name, read once when
// the store is made. On Windows the string values of the registry key
// HKEY_CURRENT_USER\Software\Brenmoor\Corvane; on POSIX the INI file
// $XDG_CONFIG_HOME/Brenmoor/Corvane.ini (default ~/.config), section
// [Corvane], where every write replaces the file atomically.
class SettingsStore {
public:
    // Where the settings live: the settings file, or the registry key.
    // CORVANE_SETTINGS_FILE, or CORVANE_SETTINGS_KEY below
    // HKEY_CURRENT_USER, overrides it (tests).
    static std::string Location();

    SettingsStore();  // reads the file; a missing file gives no values

    std::string Read(const std::string& name, const std::string& fallback = {}) const;
    bool Write(const std::string& name, const std::string& value);  // false when the file can't be written
    bool Remove(const std::string& name);

private:
    bool Store() const;
    std::map<std::string, std::string> values_;
};

}  // namespace corvane::platform
