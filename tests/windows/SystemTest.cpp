/*
 * Checks the platform helpers that wrap Windows itself: text conversion, process folders, GUIDs,
 * error texts and locales. Expected values are fixed facts of the system or of Unicode, so the
 * tests need no fixture and share no state. Two kinds of conversion are kept apart: one replaces
 * invalid input with U+FFFD, the other refuses it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/CodePage.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "platform/System.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace corvane::platform {
namespace {

TEST(Win32Text, Utf8AndUtf16RoundTripAndReplaceInvalidInput) {
    // The last four bytes are U+1F600, which needs a surrogate pair in UTF-16 and so tests more
    // than one unit per character.
    const std::string text = "Ελληνικά 漢字 100% \xF0\x9F\x98\x80";
    EXPECT_EQ(Utf8(Wide(text)), text);
    // The literal is split because a hex escape takes every hex digit that follows; joined, it
    // would swallow the b.
    EXPECT_EQ(Wide("a\xFF"
                   "b"),
              L"a\xFFFD"
              L"b");
    // A high surrogate without its partner has no UTF-8 form and becomes EF BF BD, the encoding of
    // U+FFFD.
    EXPECT_EQ(Utf8(std::wstring{L'a', static_cast<wchar_t>(0xD800), L'b'}),
              "a\xEF\xBF\xBD"
              "b");
    // The narrow side of this pair is UTF-8 too, so the Greek letter passes whatever the system's
    // code page is.
    EXPECT_EQ(AnsiToUtf16("Ωmega"), u"Ωmega");
    EXPECT_EQ(Utf16ToAnsi(u"Ωmega"), "Ωmega");
    EXPECT_EQ(Wide(""), L"");
}

TEST(Win32Text, OnlyValidUtf8IsTakenWhereValidityCounts) {
    EXPECT_EQ(AnsiToUtf16IfValid("Ωmega \xF0\x9F\x98\x80"), u"Ωmega \U0001F600");
    EXPECT_EQ(AnsiToUtf16IfValid(""), u"");
    // The first two are a byte that UTF-8 never uses and a lead byte whose second byte is missing.
    for (const char* invalid : {"a\xFF", "\xC3", "\xED\xA0\x80" /* a surrogate */, "\xC0\xAF" /* overlong */})
        EXPECT_EQ(AnsiToUtf16IfValid(invalid), std::nullopt) << testing::PrintToString(invalid);
}

TEST(Win32System, FoldersOfTheProcess) {
    const std::string temp = TempFolder();
    ASSERT_FALSE(temp.empty());
    // The closing separator lets callers append a file name directly.
    EXPECT_EQ(temp.back(), '\\');
    EXPECT_TRUE(GetFileAttributes(temp)->isDirectory);
    EXPECT_EQ(ProgramFolder(), NativePath(EXPECTED_PROGRAM_FOLDER));
}

TEST(Win32System, GuidsAreNewEachTime) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const Guid guid = NewGuid();
        // The top four bits of data3 hold the version: 0x4A3F shifted by 12 gives 4.
        EXPECT_EQ(guid.data3 >> 12, 4);  // random GUIDs
        seen.insert(std::to_string(guid.data1) + "-" + std::to_string(guid.data2) + "-" + std::to_string(guid.data3));
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(Win32System, ErrorTextsComeFromTheSystem) {
    const std::string notFound = SystemErrorText(ERROR_FILE_NOT_FOUND);
    EXPECT_GT(notFound.size(), 2u);
    EXPECT_EQ(notFound.back(), '\n');
    EXPECT_NE(notFound, SystemErrorText(ERROR_ACCESS_DENIED));
    // No system text exists for this code, so the fallback prints it in decimal: 0x2000FFFF is
    // 536936447. It ends in a line break like the system's own texts.
    EXPECT_EQ(SystemErrorText(0x2000FFFF), "Unknown error 536936447\n");
    ::SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(LastErrorCode(), static_cast<std::uint32_t>(ERROR_ACCESS_DENIED));
}

TEST(Win32Locale, NamesAndCodePagesFromTheSystem) {
    const LocaleDescription english = DescribeLocale(1033);
    EXPECT_EQ(english.language, "English");
    EXPECT_EQ(english.country, "United States");
    EXPECT_TRUE(DescribeLocale(0x7FFF).language.empty());
    struct Case {
        std::uint32_t lcid;
        int codePage;
    };
    // The last case, Hindi, is a Unicode-only locale: it has no ANSI code page, and 0 says so.
    for (const Case& c :
         {Case{1033, 1252}, Case{1049, 1251}, Case{1041, 932}, Case{1032, 1253}, Case{2052, 936}, Case{1081, 0}}) {
        EXPECT_EQ(DefaultAnsiCodePage(c.lcid), c.codePage) << c.lcid;
    }
    EXPECT_NE(SystemDefaultLcid(), 0u);
    // Stays false when the locale is missing from the list, so one check covers both its presence
    // and its names.
    bool germanGermany = false;
    for (const LocaleDescription& locale : KnownLocales())
        if (locale.lcid == 1031) germanGermany = locale.language == "German" && locale.country == "Germany";
    EXPECT_TRUE(germanGermany);
}

}  // namespace
}  // namespace corvane::platform
