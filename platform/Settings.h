#pragma once

#include <map>
#include <string>

namespace corvane::platform {

// The per-user settings of both programs: strings by name. On POSIX the INI
// file $XDG_CONFIG_HOME/Brenmoor/Corvane.ini (default ~/.config), section
// [Corvane]; every write replaces the file atomically.
class SettingsStore {
public:
    // Path of the settings file; CORVANE_SETTINGS_FILE overrides it (tests).
    static std::string FilePath();

    SettingsStore();  // reads the file; a missing file gives no values

    std::string Read(const std::string& name, const std::string& fallback = {}) const;
    bool Write(const std::string& name, const std::string& value);  // false when the file can't be written
    bool Remove(const std::string& name);

private:
    bool Store() const;
    std::map<std::string, std::string> values_;
};

}  // namespace corvane::platform
