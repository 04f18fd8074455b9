#include "launcher/Settings.h"

#include <windows.h>

#include "base/Text.h"

namespace corvane::runtime {

WString LoadResourceString(int id) {
    const wchar_t* text = nullptr;
    // With a zero buffer size LoadStringW hands out the resource's own text.
    int length = LoadStringW(GetModuleHandleW(nullptr), static_cast<UINT>(id),
                             reinterpret_cast<wchar_t*>(&text), 0);
    WString result(text, length > 0 ? length : 0);
    result.TrimAtZero();
    return result;
}

Settings Settings::Load() {
    Settings settings;
    for (int id = contract::FirstSettingId; id <= contract::LastSettingId; ++id) {
        WString text = LoadResourceString(id);
        settings.Set(static_cast<contract::SettingId>(id), text);
    }
    return settings;
}

const WString& Settings::Text(contract::SettingId id) const {
    return texts_[id - contract::FirstSettingId];
}

int Settings::Number(contract::SettingId id, int fallback) const { return TextToInt(Text(id), fallback); }

void Settings::Set(contract::SettingId id, const WString& text) {
    int index = id - contract::FirstSettingId;
    if (index < 0 || index >= Count) return;
    texts_[index] = text.Equals(L"<null>") ? WString() : text;
}

}  // namespace corvane::runtime
