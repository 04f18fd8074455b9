#include "launcher/Messages.h"

#include "base/Text.h"
#include "base/Vector.h"
#include "contract/LauncherContract.h"
#include "launcher/StringTable.h"

namespace corvane::runtime {

namespace {

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context) {
    reinterpret_cast<Vector<LANGID>*>(context)->Push(language);
    return TRUE;
}

}  // namespace

LANGID MessageTable::ChooseLanguage(const LANGID* languages, int count, LANGID wanted) {
    if (count == 0) return wanted;
    // The user's language, then English as the one most users can read.
    const LANGID preferred[] = {wanted, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)};
    for (LANGID exact : preferred) {
        for (int i = 0; i < count; ++i)
            if (languages[i] == exact) return languages[i];
        for (int i = 0; i < count; ++i)
            if (PRIMARYLANGID(languages[i]) == PRIMARYLANGID(exact)) return languages[i];
    }
    return languages[0];
}

MessageTable MessageTable::Load() {
    MessageTable table;
    Vector<LANGID> languages;
    EnumResourceLanguagesW(GetModuleHandleW(nullptr), reinterpret_cast<LPCWSTR>(RT_STRING), MAKEINTRESOURCEW(1),
                           CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
    table.language_ = ChooseLanguage(languages.begin(), languages.Count(), GetUserDefaultUILanguage());
    for (int i = 0; i < contract::MessageCount; ++i) {
        if (!languages.Empty()) table.texts_[i] = ResourceString(i + 1, table.language_);
        if (table.texts_[i].Empty()) table.texts_[i] = FromUtf16(contract::BuiltInMessages[i]);
    }
    return table;
}

WString MessageTable::Text(int number) const {
    if (number < 1 || number > contract::MessageCount) return WString();
    return texts_[number - 1];
}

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
