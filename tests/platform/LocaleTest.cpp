/*
 * Checks how a Windows locale identifier (LCID) is derived from the POSIX locale variables, and
 * what is then looked up by LCID: the ANSI code page and the English language and country names.
 * Each lookup runs over a table of inputs and expected results, including unknown identifiers. The
 * list of known locales is checked for unique, nonzero identifiers and for a few entries it must
 * contain.
 */
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

using test::ScopedEnvironment;

// One setting of the three variables. No value means the variable is unset, which is a different
// case from an empty string.
struct LocaleEnvironment {
    std::optional<std::string> lcAll, lcMessages, lang;
    std::uint32_t expected;
};

std::string Describe(const LocaleEnvironment& c) {
    return "LC_ALL=" + c.lcAll.value_or("(unset)") + " LC_MESSAGES=" + c.lcMessages.value_or("(unset)") +
           " LANG=" + c.lang.value_or("(unset)");
}

TEST(SystemDefaultLcid, FollowsTheLocaleVariables) {
    const std::nullopt_t unset = std::nullopt;
    // The encoding after the dot does not matter, but a modifier such as @latin can select another
    // LCID. Unknown locales, "C" and "POSIX" give 1033, English (United States).
    const LocaleEnvironment cases[] = {
        {"de_DE.UTF-8", unset, unset, 1031},
        {unset, unset, "ja_JP", 1041},
        {unset, unset, "ja_JP.eucJP", 1041},
        {"C", unset, unset, 1033},
        {"POSIX", unset, unset, 1033},
        {"C.UTF-8", unset, unset, 1033},
        {unset, unset, unset, 1033},
        {"", "", "", 1033},
        {"en_GB.UTF-8", unset, unset, 2057},
        {"de_AT.UTF-8", unset, unset, 3079},
        {"zh_TW.UTF-8", unset, unset, 1028},
        {"zh_CN.GB18030", unset, unset, 2052},
        {"sr_RS.UTF-8@latin", unset, unset, 0x241A},
        {"de", unset, unset, 1031},  // a language alone means its main country
        {"xx_YY.UTF-8", unset, unset, 1033},
        // The first variable that is set and not empty decides.
        {"", "fr_FR.UTF-8", "de_DE.UTF-8", 1036},
        {unset, unset, "pl_PL.UTF-8", 1045},
        {"it_IT", "fr_FR", "de_DE", 1040},
    };
    for (const LocaleEnvironment& c : cases) {
        // All three variables are controlled in every case, the unset ones too, so that the
        // settings of the machine running the test cannot decide the result.
        ScopedEnvironment lcAll("LC_ALL", c.lcAll), lcMessages("LC_MESSAGES", c.lcMessages), lang("LANG", c.lang);
        EXPECT_EQ(SystemDefaultLcid(), c.expected) << Describe(c);
    }
}

TEST(DefaultAnsiCodePage, FollowsTheLanguageOfTheLcid) {
    struct Case {
        std::uint32_t lcid;
        int codePage;
    };
    // The language bits alone are not enough: 0x041A and 0x0C1A share the low ten bits 0x1A but
    // need 1250 and 1251, and likewise 2052 and 1028 need 936 and 950. 0x10407 is 1031 with a sort
    // bit set and keeps 1252. The result 0 stands both for languages without an ANSI code page,
    // such as Hindi (1081), and for unknown identifiers.
    const Case cases[] =
        {
            {1033, 1252},   {1031, 1252},   {3082, 1252},    {1045, 1250},   {1029, 1250},   {1049, 1251},
            {1058, 1251},   {1032, 1253},   {1055, 1254},    {1037, 1255},   {1025, 1256},   {1065, 1256},
            {1062, 1257},   {1063, 1257},   {1066, 1258},    {1054, 874},    {1041, 932},    {2052, 936},
            {4100, 936},    {1028, 950},    {3076, 950},     {1042, 949},    {1081, 0},      {1067, 0},
            {1079, 0},      {0x041A, 1250}, {0x081A, 1250},  {0x0C1A, 1251}, {0x042C, 1254}, {0x082C, 1251},
            {0x0443, 1254}, {0x0843, 1251}, {0x10407, 1252},  // sort identifier bits are not part of the language
            {0, 0},         {0x03FF, 0},
        };
    for (const Case& c : cases) EXPECT_EQ(DefaultAnsiCodePage(c.lcid), c.codePage) << "LCID " << c.lcid;
}

TEST(DescribeLocale, GivesEnglishLanguageAndCountryNames) {
    struct Case {
        std::uint32_t lcid;
        std::string language, country;
    };
    const Case cases[] = {
        {1031, "German", "Germany"},
        {3079, "German", "Austria"},
        {1033, "English", "United States"},
        {1041, "Japanese", "Japan"},
        {0x0FFF, "", ""},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        const LocaleDescription description = DescribeLocale(c.lcid);
        // The identifier is handed back even if it is unknown; only the names are then empty.
        EXPECT_EQ(description.lcid, c.lcid);
        EXPECT_EQ(description.language, c.language) << c.lcid;
        EXPECT_EQ(description.country, c.country) << c.lcid;
    }
}

TEST(KnownLocales, ListsEachLcidOnceWithItsNames) {
    const std::vector<LocaleDescription> locales = KnownLocales();
    std::set<std::uint32_t> seen;
    for (const LocaleDescription& locale : locales) {
        EXPECT_NE(locale.lcid, 0u);
        EXPECT_FALSE(locale.language.empty()) << locale.lcid;
        // insert reports false in `second` if the identifier was already in the set.
        EXPECT_TRUE(seen.insert(locale.lcid).second) << "twice: " << locale.lcid;
    }
    for (std::uint32_t expected : {1031u, 1033u, 1041u, 2052u, 3079u}) EXPECT_TRUE(seen.count(expected)) << expected;
    // A lower bound rather than an exact count, so adding locales does not break the test.
    EXPECT_GT(locales.size(), 100u);
}

}  // namespace
}  // namespace corvane::platform
