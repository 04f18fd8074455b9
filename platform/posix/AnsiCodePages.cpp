/*
 * Finds the ANSI code page for a Windows locale identifier in two constant tables.
 * DefaultAnsiCodePage asks the table of full language identifiers first and turns to the table of
 * primary languages only when that has no entry. The result 0 means that the language has no ANSI
 * code page.
 */
#include <cstdint>
#include <unordered_map>

#include "platform/Locale.h"

namespace corvane::platform {

namespace {

// Languages whose scripts differ within one primary language, by full
// language identifier.
const std::unordered_map<std::uint16_t, int>& CodePageByLanguageId() {
    // An entry is needed where the primary language would give another answer: 0x0C1A is 1251
    // here, while its primary language 0x1A gives 1250. An explicit 0 matters too, since without
    // it 0x045D would fall through to 0x5D and get 1252.
    static const std::unordered_map<std::uint16_t, int> table = {
        {0x0004, 936},  {0x0804, 936},  {0x1004, 936},  {0x7804, 936},   // Chinese, simplified
        {0x0404, 950},  {0x0C04, 950},  {0x1404, 950},  {0x7C04, 950},   // Chinese, traditional
        {0x0C1A, 1251}, {0x1C1A, 1251}, {0x281A, 1251}, {0x301A, 1251},  // Serbian, Cyrillic
        {0x6C1A, 1251}, {0x201A, 1251}, {0x641A, 1251},                  // Serbian/Bosnian, Cyrillic
        {0x082C, 1251}, {0x742C, 1251},                                  // Azerbaijani, Cyrillic
        {0x0843, 1251}, {0x7843, 1251},                                  // Uzbek, Cyrillic
        {0x0850, 0},    {0x7850, 1251},                                  // Mongolian
        {0x045D, 0},    {0x785D, 0},                                     // Inuktitut, syllabics
        {0x0846, 1256}, {0x7C46, 1256},                                  // Punjabi, Arabic script
        {0x0859, 1256}, {0x7C59, 1256},                                  // Sindhi, Arabic script
        {0x0860, 1256},                                                  // Kashmiri, Arabic script
        {0x0467, 1252}, {0x0867, 1252},                                  // Fulah, Latin
    };
    return table;
}

// Windows ANSI code page by primary language; a language not listed has none.
const std::unordered_map<std::uint16_t, int>& CodePageByPrimaryLanguage() {
    // Keys are the low ten bits of a language identifier, so one row serves each region of a
    // language that has no row of its own in the other table.
    static const std::unordered_map<std::uint16_t, int> table = {
        {0x01, 1256}, {0x02, 1251}, {0x03, 1252}, {0x04, 936},  {0x05, 1250}, {0x06, 1252}, {0x07, 1252}, {0x08, 1253},
        {0x09, 1252}, {0x0A, 1252}, {0x0B, 1252}, {0x0C, 1252}, {0x0D, 1255}, {0x0E, 1250}, {0x0F, 1252}, {0x10, 1252},
        {0x11, 932},  {0x12, 949},  {0x13, 1252}, {0x14, 1252}, {0x15, 1250}, {0x16, 1252}, {0x17, 1252}, {0x18, 1250},
        {0x19, 1251}, {0x1A, 1250}, {0x1B, 1250}, {0x1C, 1250}, {0x1D, 1252}, {0x1E, 874},  {0x1F, 1254}, {0x20, 1256},
        {0x21, 1252}, {0x22, 1251}, {0x23, 1251}, {0x24, 1250}, {0x25, 1257}, {0x26, 1257}, {0x27, 1257}, {0x28, 1251},
        {0x29, 1256}, {0x2A, 1258}, {0x2C, 1254}, {0x2D, 1252}, {0x2E, 1252}, {0x2F, 1251}, {0x32, 1252}, {0x34, 1252},
        {0x35, 1252}, {0x36, 1252}, {0x38, 1252}, {0x3B, 1252}, {0x3C, 1252}, {0x3E, 1252}, {0x3F, 1251}, {0x40, 1251},
        {0x41, 1252}, {0x42, 1250}, {0x43, 1254}, {0x44, 1251}, {0x50, 1251}, {0x52, 1252}, {0x56, 1252}, {0x5D, 1252},
        {0x5F, 1252}, {0x62, 1252}, {0x64, 1252}, {0x68, 1252}, {0x6A, 1252}, {0x6B, 1252}, {0x6C, 1252}, {0x6D, 1251},
        {0x6E, 1252}, {0x6F, 1252}, {0x70, 1252}, {0x7A, 1252}, {0x7C, 1252}, {0x7E, 1252}, {0x80, 1256}, {0x82, 1252},
        {0x83, 1252}, {0x84, 1252}, {0x85, 1251}, {0x86, 1252}, {0x87, 1252}, {0x88, 1252}, {0x8C, 1256}, {0x92, 1256},
    };
    return table;
}

}  // namespace

int DefaultAnsiCodePage(std::uint32_t lcid) {
    // The low 16 bits are the language identifier; the sort order above them is dropped, so
    // 0x00010407 becomes 0x0407.
    const auto languageId = static_cast<std::uint16_t>(lcid & 0xFFFF);
    const auto& byId = CodePageByLanguageId();
    // A stored 0 returns from here as well, which keeps the second table from overriding it.
    if (auto found = byId.find(languageId); found != byId.end()) return found->second;
    const auto& byLanguage = CodePageByPrimaryLanguage();
    // The mask strips the sublanguage: 0x0C07 becomes 0x07, which gives 1252.
    if (auto found = byLanguage.find(static_cast<std::uint16_t>(languageId & 0x3FF)); found != byLanguage.end())
        return found->second;
    return 0;
}

}  // namespace corvane::platform
