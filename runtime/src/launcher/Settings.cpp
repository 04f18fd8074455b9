/*
 * Keeps each setting as text, in an array indexed by its distance from FirstSettingId, and parses
 * numbers anew on each request.
 */
#include "launcher/Settings.h"

#include "base/Text.h"

namespace corvane::runtime {

const WString& Settings::Text(contract::SettingId id) const { return texts_[id - contract::FirstSettingId]; }

int Settings::Number(contract::SettingId id, int fallback) const { return TextToInt(Text(id), fallback); }

void Settings::Set(contract::SettingId id, const WString& text) {
    int index = id - contract::FirstSettingId;
    // Ids outside the table are ignored.
    if (index < 0 || index >= Count) return;
    texts_[index] = text == FromAscii(contract::EmptySettingText) ? WString() : text;
}

}  // namespace corvane::runtime
