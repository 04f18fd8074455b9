#include "launcher/Settings.h"

#include <windows.h>

#include "base/Text.h"
#include "launcher/StringTable.h"

namespace corvane::runtime {

Settings Settings::Load() {
    Settings settings;
    for (int id = contract::FirstSettingId; id <= contract::LastSettingId; ++id) {
        WString text = ResourceString(id, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
        settings.Set(static_cast<contract::SettingId>(id), text);
    }
    return settings;
}

const WString& Settings::Text(contract::SettingId id) const { return texts_[id - contract::FirstSettingId]; }

int Settings::Number(contract::SettingId id, int fallback) const { return TextToInt(Text(id), fallback); }

void Settings::Set(contract::SettingId id, const WString& text) {
    int index = id - contract::FirstSettingId;
    if (index < 0 || index >= Count) return;
    texts_[index] = text == FromAscii(contract::EmptySettingText) ? WString() : text;
}

}  // namespace corvane::runtime
