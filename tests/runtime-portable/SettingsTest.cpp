// The launcher's settings as read from its string table: the empty marker,
// numbers and flags.

#include <gtest/gtest.h>

#include <string>

#include "WideText.h"
#include "base/Text.h"
#include "launcher/Settings.h"
#include "tests/support/CaseName.h"

namespace corvane::runtime {
namespace {

using test::Std;
namespace id = contract;

// Stores texts in Settings under their ids and reads them back as text, number or flag. An id that
// was never set and one holding the empty marker both read as empty. Number needs the whole text
// to be a decimal that fits an int and otherwise returns the caller's fallback, while Flag is true
// only for the number 1.
TEST(SettingsTest, TheEmptyMarkerAndMissingStringsReadAsEmpty) {
    Settings settings;
    EXPECT_EQ(Std(settings.Text(id::AppClass)), L"");
    settings.Set(id::AppClass, FromAscii(contract::EmptySettingText));
    EXPECT_EQ(Std(settings.Text(id::AppClass)), L"");
    // One trailing blank makes this ordinary text: the marker is matched exactly, and Text returns
    // the blank untrimmed.
    settings.Set(id::AppClass, L"<null> ");
    EXPECT_EQ(Std(settings.Text(id::AppClass)), L"<null> ") << "only the marker itself";
}

TEST(SettingsTest, EachIdKeepsItsOwnText) {
    Settings settings;
    // All ids are filled before any is read, so two ids sharing a slot would show up as the later
    // number under the earlier id.
    for (int n = contract::FirstSettingId; n <= contract::LastSettingId; ++n)
        settings.Set(static_cast<contract::SettingId>(n), WString(std::to_wstring(n).c_str()));
    for (int n = contract::FirstSettingId; n <= contract::LastSettingId; ++n)
        EXPECT_EQ(settings.Number(static_cast<contract::SettingId>(n)), n);
}

TEST(SettingsTest, IdsOutsideTheTableAreIgnored) {
    Settings settings;
    // The ids just below and just above the range: Set must drop both, and the loop below checks
    // that no valid id picked up the "x".
    settings.Set(static_cast<contract::SettingId>(contract::FirstSettingId - 1), L"x");
    settings.Set(static_cast<contract::SettingId>(contract::LastSettingId + 1), L"x");
    for (int n = contract::FirstSettingId; n <= contract::LastSettingId; ++n)
        EXPECT_EQ(Std(settings.Text(static_cast<contract::SettingId>(n))), L"") << n;
}

// Each row gives one text and what both readers make of it, since Flag builds on the same number
// rules.
struct NumberCase {
    const wchar_t* text;
    int number;  // with fallback -7
    bool flag;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::wstring(c.text)); }

class SettingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SettingNumberTest, ReadsDecimalOrFallsBack) {
    Settings settings;
    settings.Set(id::SplashScreenTimeout, GetParam().text);
    // The fallback -7 is not the value of any readable row, so a fallback cannot be mistaken for a
    // number that was read.
    EXPECT_EQ(settings.Number(id::SplashScreenTimeout, -7), GetParam().number);
    // Flag compares the number, not the text: "01" is true, while "2" is false although it is not
    // zero.
    EXPECT_EQ(settings.Flag(id::SplashScreenTimeout), GetParam().flag);
}

// 2147483647 is the largest 32-bit int; one more falls back instead of wrapping round. Blanks
// around the number are allowed, as in " 12 ", but blanks inside it, trailing letters or a sign
// without digits spoil the whole text.
INSTANTIATE_TEST_SUITE_P(Texts, SettingNumberTest,
                         ::testing::Values(NumberCase{L"1", 1, true}, NumberCase{L"0", 0, false},
                                           NumberCase{L"2", 2, false}, NumberCase{L" 12 ", 12, false},
                                           NumberCase{L"+5", 5, false}, NumberCase{L"-3", -3, false},
                                           NumberCase{L"01", 1, true}, NumberCase{L"2147483647", 2147483647, false},
                                           NumberCase{L"2147483648", -7, false}, NumberCase{L"", -7, false},
                                           NumberCase{L"<null>", -7, false}, NumberCase{L"-", -7, false},
                                           NumberCase{L"1x", -7, false}, NumberCase{L"1 2", -7, false},
                                           NumberCase{L"0x10", -7, false}),
                         [](const ::testing::TestParamInfo<NumberCase>& info) {
                             std::string text;
                             for (const wchar_t* unit = info.param.text; *unit; ++unit)
                                 text += static_cast<char>(*unit);
                             return corvane::test::CaseName(info.index, text);
                         });

}  // namespace
}  // namespace corvane::runtime
