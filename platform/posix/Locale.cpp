/*
 * Translates between POSIX locale names and Windows language identifiers, and gives English names
 * for the identifiers, with ICU as the source. For the system default, the environment's locale
 * name is rewritten in ICU form, completed with its likely script and country, and looked up until
 * an identifier with a country turns up. Descriptions go the other way, from identifier to ICU
 * locale to display names. ICU calls that fill a buffer with text share IcuText, which yields an
 * empty string on failure.
 */
#include "platform/Locale.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

namespace corvane::platform {

namespace {

constexpr std::uint32_t EnglishUnitedStates = 1033;

// A language identifier names a country (not a language or script neutral
// form) when its sublanguage lies in the range Windows gives to countries.
bool IsSpecific(std::uint32_t lcid) {
    // The low 16 bits hold the language in 10 bits and the sublanguage in the 6 above. 1033 is
    // 0x0409, so its sublanguage is 1 and it names a country; 0x0007, plain German, has 0 and does
    // not.
    std::uint32_t sublanguage = (lcid & 0xFFFF) >> 10;
    return sublanguage >= 1 && sublanguage < 0x18;
}

std::string Utf8(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
    // The first call only measures, so an overflow of the null buffer is the expected result and
    // no failure. Text that is not valid UTF-16, such as a lone surrogate, ends here with an empty
    // string.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return {};
    std::string result(static_cast<std::size_t>(length), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(result.data(), length, nullptr, text.data(), static_cast<int32_t>(text.size()), &status);
    return U_FAILURE(status) ? std::string{} : result;
}

// Calls an ICU function that fills a buffer of `Char`, growing the buffer
// until the text fits.
template <typename Char, typename Fill> std::basic_string<Char> IcuText(Fill fill) {
    std::basic_string<Char> text(64, Char{});
    for (;;) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t length = fill(text.data(), static_cast<int32_t>(text.size()), &status);
        // ICU reports the full length even when the buffer is too small. A text of exactly 64
        // units fills the first buffer without a terminator and gives only the warning; the retry
        // with 65 then succeeds. The warning must be caught here, since U_FAILURE does not count
        // it.
        if (status == U_BUFFER_OVERFLOW_ERROR || status == U_STRING_NOT_TERMINATED_WARNING) {
            text.assign(static_cast<std::size_t>(length) + 1, Char{});
            continue;
        }
        if (U_FAILURE(status)) return {};
        text.resize(static_cast<std::size_t>(length));
        return text;
    }
}

std::string Canonical(const std::string& name) {
    return IcuText<char>([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return uloc_canonicalize(name.c_str(), buffer, capacity, status);
    });
}

std::string Likely(const std::string& name) {
    return IcuText<char>([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return uloc_addLikelySubtags(name.c_str(), buffer, capacity, status);
    });
}

std::string Part(const std::string& name, int32_t (*get)(const char*, char*, int32_t, UErrorCode*)) {
    return IcuText<char>([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return get(name.c_str(), buffer, capacity, status);
    });
}

// The locale name of the process, from the first non-empty of the variables
// the C library consults for messages.
std::string ProcessLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// "sr_RS.UTF-8@latin" -> "sr_Latn_RS": drops the code set and turns the
// script modifiers the C library uses into ICU scripts.
std::string IcuNameFromPosix(const std::string& posixName) {
    std::string modifier;
    std::string name = posixName;
    // The modifier is taken off first because it follows the code set: erasing from the dot
    // onwards would lose it too.
    if (auto at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at + 1);
        name.erase(at);
    }
    if (auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    std::string script;
    if (modifier == "latin")
        script = "Latn";
    else if (modifier == "cyrillic")
        script = "Cyrl";
    else if (modifier == "devanagari")
        script = "Deva";
    // Other modifiers, such as "euro", say nothing about the script and are dropped.
    if (script.empty()) return name;
    // The script belongs between language and country; without a country it goes last, so
    // "uz@cyrillic" becomes "uz_Cyrl".
    if (auto underscore = name.find('_'); underscore != std::string::npos)
        return name.substr(0, underscore) + "_" + script + name.substr(underscore);
    return name + "_" + script;
}

std::uint32_t LcidOfPosixLocale(const std::string& posixName) {
    std::string name = IcuNameFromPosix(posixName);
    // "C.UTF-8" arrives here as "C", its code set already removed.
    if (name.empty() || name == "C" || name == "POSIX") return EnglishUnitedStates;
    const std::string canonical = Canonical(name);
    // A language without a country ("de") stands for its most likely country.
    const std::string likely = Likely(canonical);
    const std::string language = Part(likely, uloc_getLanguage);
    const std::string script = Part(likely, uloc_getScript);
    const std::string country = Part(likely, uloc_getCountry);
    // Ordered from the name as given to the completed ones, so a country the user chose wins over
    // a likely one. "de" alone maps to 0x0007, which is not specific, and the search goes on to
    // the forms with a country.
    const std::vector<std::string> candidates = {
        canonical,
        language + "_" + script + "_" + country,
        language + "_" + country,
    };
    std::uint32_t fallback = 0;
    for (const std::string& candidate : candidates) {
        std::uint32_t lcid = uloc_getLCID(candidate.c_str());
        if (IsSpecific(lcid)) return lcid;
        // Keeps the first nonzero identifier, for languages where no candidate yields a country; 0
        // means ICU knows none.
        if (fallback == 0) fallback = lcid;
    }
    return fallback != 0 ? fallback : EnglishUnitedStates;
}

std::string LocaleForLcid(std::uint32_t lcid) {
    return IcuText<char>([&](char* buffer, int32_t capacity, UErrorCode* status) {
        return uloc_getLocaleForLCID(lcid, buffer, capacity, status);
    });
}

std::string EnglishName(const std::string& locale,
                        int32_t (*display)(const char*, const char*, UChar*, int32_t, UErrorCode*)) {
    std::u16string name = IcuText<char16_t>([&](char16_t* buffer, int32_t capacity, UErrorCode* status) {
        // The names come out in English whatever the process locale is.
        return display(locale.c_str(), "en", reinterpret_cast<UChar*>(buffer), capacity, status);
    });
    return Utf8(name);
}

}  // namespace

std::uint32_t SystemDefaultLcid() { return LcidOfPosixLocale(ProcessLocaleName()); }

LocaleDescription DescribeLocale(std::uint32_t lcid) {
    // The identifier is kept even when both names stay empty, so callers can tell an unknown one
    // by its empty language.
    LocaleDescription description{lcid, {}, {}};
    const std::string locale = LocaleForLcid(lcid);
    // ICU answers "root" for identifiers that name no language.
    if (locale.empty() || locale == "root") return description;
    description.language = EnglishName(locale, uloc_getDisplayLanguage);
    description.country = EnglishName(locale, uloc_getDisplayCountry);
    return description;
}

std::vector<LocaleDescription> KnownLocales() {
    std::vector<LocaleDescription> locales;
    std::unordered_set<std::uint32_t> seen;
    const int32_t count = uloc_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const std::uint32_t lcid = uloc_getLCID(uloc_getAvailable(i));
        // Several ICU locales can share an identifier, and the first one claims it. The
        // description is then made from the identifier, not from the ICU name at hand, so it
        // matches what DescribeLocale returns for it.
        if (lcid == 0 || !seen.insert(lcid).second) continue;
        LocaleDescription description = DescribeLocale(lcid);
        if (!description.language.empty()) locales.push_back(std::move(description));
    }
    return locales;
}

}  // namespace corvane::platform
