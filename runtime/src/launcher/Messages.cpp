#include "launcher/Messages.h"

#include "base/Vector.h"

namespace corvane::runtime {

namespace {

const wchar_t* const builtInTexts[21] = {
    L"An instance of this program is already running.",
    L"Error accessing file/directory: %s",
    L"Error writing to file/directory: %s",
    L"Unable to locate suitable Java Runtime (min %s) on this machine.",
    L"Unable to load JVM: %s",
    L"Unable to locate JNI interfaces in %s",
    L"Unable to create JVM instance using %s",
    L"Unable to attach thread to the JVM.",
    L"Error locating class: %s",
    L"Error locating method: %s",
    L"Error instantiating object: %s",
    L"Error assigning string argument: %s",
    L"Error invoking method: %s",
    L"Service installed: %s",
    L"Service uninstalled: %s",
    L"Service is already installed: %s",
    L"The %s service has started.",
    L"The %s service has stopped.",
    L"The %s service failed to start.",
    L"The %s service has timed out during a stop request and will be terminated.",
    L"This program can only be run as a service.",
};

constexpr int StringsPerBlock = 16;

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context) {
    reinterpret_cast<Vector<LANGID>*>(context)->Push(language);
    return TRUE;
}

// Strings of one string-table block: 16 counted UTF-16 texts back to back.
void ReadBlock(int block, LANGID language, WString* texts) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_STRING),
                                     MAKEINTRESOURCEW(block), language);
    if (!resource) return;
    HGLOBAL loaded = LoadResource(module, resource);
    const WORD* cursor = loaded ? static_cast<const WORD*>(LockResource(loaded)) : nullptr;
    if (!cursor) return;
    const WORD* end = cursor + SizeofResource(module, resource) / sizeof(WORD);
    int firstId = (block - 1) * StringsPerBlock;
    for (int id = firstId; id < firstId + StringsPerBlock && cursor < end; ++id) {
        int length = *cursor++;
        if (length > end - cursor) return;
        int number = id;
        if (number >= 1 && number <= 21 && length > 0) {
            texts[number - 1] = WString(reinterpret_cast<const wchar_t*>(cursor), length);
            texts[number - 1].TrimAtZero();
        }
        cursor += length;
    }
}

}  // namespace

LANGID MessageTable::ChooseLanguage(const LANGID* languages, int count, LANGID wanted) {
    if (count == 0) return wanted;
    for (int i = 0; i < count; ++i)
        if (languages[i] == wanted) return languages[i];
    for (int i = 0; i < count; ++i)
        if (PRIMARYLANGID(languages[i]) == PRIMARYLANGID(wanted)) return languages[i];
    return languages[0];
}

MessageTable MessageTable::Load() {
    MessageTable table;
    Vector<LANGID> languages;
    EnumResourceLanguagesW(GetModuleHandleW(nullptr), reinterpret_cast<LPCWSTR>(RT_STRING), MAKEINTRESOURCEW(1),
                           CollectLanguage, reinterpret_cast<LONG_PTR>(&languages));
    table.language_ = ChooseLanguage(languages.begin(), languages.Count(), GetUserDefaultUILanguage());
    if (!languages.Empty()) {
        ReadBlock(1, table.language_, table.texts_);
        ReadBlock(2, table.language_, table.texts_);
    }
    for (int i = 0; i < 21; ++i)
        if (table.texts_[i].Empty()) table.texts_[i] = builtInTexts[i];
    return table;
}

WString MessageTable::Text(int number) const {
    if (number < 1 || number > 21) return WString();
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
