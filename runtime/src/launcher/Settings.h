#pragma once

#include "base/String.h"
#include "contract/LauncherContract.h"

namespace corvane::runtime {

// The launcher's settings string table (contract::SettingId), read as UTF-16.
class Settings {
public:
    // Reads the table of the running module.
    static Settings Load();

    // Empty for contract::EmptySettingText and for a missing string.
    const WString& Text(contract::SettingId id) const;
    // The decimal value, or `fallback` when the text holds no number.
    int Number(contract::SettingId id, int fallback = 0) const;
    bool Flag(contract::SettingId id) const { return Number(id) == 1; }

    void Set(contract::SettingId id, const WString& text);

private:
    static constexpr int Count = contract::LastSettingId - contract::FirstSettingId + 1;
    WString texts_[Count];
};

}  // namespace corvane::runtime
