#pragma once

#include <string>

#include "platform/IniDocument.h"

namespace corvane::platform {

// The per-user settings of both programs: strings by name. On POSIX the INI
// file $XDG_CONFIG_HOME/Brenmoor/Corvane.ini (default ~/.config), section
// [Corvane], read by the same rules as project files (names without letter
// case, white space around names and values dropped, an optional byte-order
// mark); every write replaces the file atomically.
class SettingsStore {
public:
    // Path of the settings file; CORVANE_SETTINGS_FILE overrides it (tests).
    static std::string FilePath();

    SettingsStore();  // reads the file; a missing file gives no values

    std::string Read(const std::string& name, const std::string& fallback = {}) const;
    // False, with nothing changed, when the file cannot be written or would
    // not read the value back unchanged.
    bool Write(const std::string& name, const std::string& value);
    bool Remove(const std::string& name);

private:
    bool Store(IniDocument changed);
    IniDocument document_;
};

}  // namespace corvane::platform
