/*
 * Loads the user messages once, in one chosen language, and serves them by number from memory.
 * Load lists the languages of the string resources, lets ChooseMessageLanguage pick, and fills
 * each gap with the built-in text, so Text and Format need no further lookup.
 */
#include "launcher/Messages.h"

#include "base/Text.h"
#include "base/Vector.h"
#include "contract/LauncherContract.h"
#include "launcher/LanguageChoice.h"
#include "launcher/StringTable.h"

namespace corvane::runtime {

// Load passes LANGID values where LanguageId is expected, so the types must match. The last check
// works out as 0x0c07 & 0x3ff = 0x07.
static_assert(sizeof(LanguageId) == sizeof(LANGID));
static_assert(UsEnglishLanguage == MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
static_assert(PrimaryLanguageOf(0x0c07) == PRIMARYLANGID(0x0c07));

namespace {

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context) {
    reinterpret_cast<Vector<LANGID>*>(context)->Push(language);
    return TRUE;
}

}  // namespace

MessageTable MessageTable::Load() {
    MessageTable table;
    Vector<LANGID> languages;
    // String resources are stored in blocks of 16; block 1 holds ids 0 to 15. Its languages stand
    // for the whole table.
    EnumResourceLanguagesW(GetModuleHandleW(nullptr), reinterpret_cast<LPCWSTR>(RT_STRING), MAKEINTRESOURCEW(1),
                           CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
    table.language_ = ChooseMessageLanguage(languages.begin(), languages.Count(), GetUserDefaultUILanguage());
    for (int i = 0; i < contract::MessageCount; ++i) {
        // The fallback is per message, so one missing string does not discard the others. Message
        // number i + 1 is kept at index i.
        if (!languages.Empty()) table.texts_[i] = ResourceString(i + 1, table.language_);
        if (table.texts_[i].Empty()) table.texts_[i] = FromUtf16(contract::BuiltInMessages[i]);
    }
    return table;
}

WString MessageTable::Text(int number) const {
    if (number < 1 || number > contract::MessageCount) return WString();
    return texts_[number - 1];
}

// The inserted argument is not scanned again, so a "%s" inside a path stays as it is, as does a
// '%' followed by anything else.
WString MessageTable::Format(int number, const WString& argument) const {
    WString text = Text(number);
    WString result;
    for (int i = 0; i < text.Length(); ++i) {
        if (text[i] == L'%' && i + 1 < text.Length() && text[i + 1] == L's') {
            result += argument;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace corvane::runtime
