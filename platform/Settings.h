#pragma once

#include <string>

#include "platform/IniDocument.h"

namespace corvane::platform {

// The per-user settings of both programs: strings by name, read once when
// the store is made. On Windows the string values of the registry key
// HKEY_CURRENT_USER\Software\Brenmoor\Corvane; on POSIX the INI file
// $XDG_CONFIG_HOME/Brenmoor/Corvane.ini (default ~/.config), section
// [Corvane], read by the same rules as project files (names without letter
// case, white space around names and values dropped, an optional byte-order
// mark), where every write replaces the file atomically.
class SettingsStore {
public:
    // Where the settings live: the settings file, or the registry key.
    // CORVANE_SETTINGS_FILE, or CORVANE_SETTINGS_KEY below
    // HKEY_CURRENT_USER, overrides it (tests).
    static std::string Location();

    SettingsStore();  // reads the file; a missing file gives no values

    std::string Read(const std::string& name, const std::string& fallback = {}) const;
    // False, with nothing changed, when the store cannot be written or would
    // not read the value back unchanged.
    bool Write(const std::string& name, const std::string& value);
    bool Remove(const std::string& name);

private:
    bool Store(IniDocument changed);  // the settings file
    // The values as read or written, found as both stores find them: names
    // without letter case.
    IniDocument document_;
};

}  // namespace corvane::platform
