/*
 * Describes Windows locales by numeric identifier: their English language and country names and
 * their ANSI code page. The identifier is first turned into a locale name, which the queries then
 * use; an unknown identifier leads to empty texts or a code page of 0. KnownLocales walks the
 * system's locales through a callback that reuses DescribeLocale and collects the results in a
 * shared Enumeration.
 */
#include "platform/Locale.h"

#include <unordered_set>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

std::wstring LocaleName(std::uint32_t lcid) {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (::LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
    return name;
}

std::string LocaleText(const std::wstring& locale, LCTYPE type) {
    // Asked without a buffer, the call answers the length needed, including the terminating zero:
    // "French" needs 7, and the resize below brings the text back to 6.
    const int length = ::GetLocaleInfoEx(locale.c_str(), type, nullptr, 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    if (::GetLocaleInfoEx(locale.c_str(), type, text.data(), length) <= 0) return {};
    text.resize(static_cast<std::size_t>(length - 1));
    return Utf8(text);
}

// Identifiers the system makes up for locales without one of their own.
bool IsRealLcid(LCID lcid) {
    return lcid != 0 && lcid != LOCALE_CUSTOM_DEFAULT && lcid != LOCALE_CUSTOM_UNSPECIFIED &&
           lcid != LOCALE_CUSTOM_UI_DEFAULT;
}

// Lives on the stack of KnownLocales and reaches the callback as a pointer in LPARAM. This works
// because the enumeration finishes before EnumSystemLocalesEx returns.
struct Enumeration {
    std::vector<LocaleDescription> locales;
    std::unordered_set<std::uint32_t> seen;
};

BOOL CALLBACK CollectLocale(LPWSTR name, DWORD, LPARAM context) {
    auto& enumeration = *reinterpret_cast<Enumeration*>(context);
    const LCID lcid = ::LocaleNameToLCID(name, 0);
    // Several names can map to one identifier; the first one is kept. Returning TRUE skips this
    // locale and continues the enumeration, while FALSE would end it.
    if (!IsRealLcid(lcid) || !enumeration.seen.insert(lcid).second) return TRUE;
    LocaleDescription description = DescribeLocale(lcid);
    if (!description.language.empty()) enumeration.locales.push_back(std::move(description));
    return TRUE;
}

}  // namespace

std::uint32_t SystemDefaultLcid() { return ::GetSystemDefaultLCID(); }

int DefaultAnsiCodePage(std::uint32_t lcid) {
    const std::wstring locale = LocaleName(lcid);
    if (locale.empty()) return 0;
    DWORD codePage = 0;
    // With LOCALE_RETURN_NUMBER the value is written as a DWORD, yet the size still counts
    // wchar_t: 4 bytes make 2.
    if (::GetLocaleInfoEx(locale.c_str(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                          reinterpret_cast<wchar_t*>(&codePage), sizeof codePage / sizeof(wchar_t)) == 0)
        return 0;
    return static_cast<int>(codePage);
}

LocaleDescription DescribeLocale(std::uint32_t lcid) {
    LocaleDescription description{lcid, {}, {}};
    const std::wstring locale = LocaleName(lcid);
    if (locale.empty()) return description;
    description.language = LocaleText(locale, LOCALE_SENGLISHLANGUAGENAME);
    description.country = LocaleText(locale, LOCALE_SENGLISHCOUNTRYNAME);
    return description;
}

std::vector<LocaleDescription> KnownLocales() {
    Enumeration enumeration;
    ::EnumSystemLocalesEx(CollectLocale, LOCALE_ALL, reinterpret_cast<LPARAM>(&enumeration), nullptr);
    // A member of a local object is not moved implicitly on return, so without std::move the list
    // would be copied.
    return std::move(enumeration.locales);
}

}  // namespace corvane::platform
