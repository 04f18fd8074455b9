// The launcher's command-line splitting and quoting, by the Windows C
// runtime's rules.

#include <gtest/gtest.h>

#include "WideText.h"
#include "launcher/CommandLine.h"
#include "tests/support/CaseName.h"

namespace corvane::runtime {
namespace {

using test::Std;

// Checks the launcher's command-line splitter against a table, then uses the splitter to check the
// quoting. Each SplitCase row gives a command line, whether it begins with a program name, and the
// arguments expected from it. The quoting tests send an argument through QuoteCommandLineArgument
// and split the result again, so they rely on the splitting being right; a last test pins the
// exact quoted text.
struct SplitCase {
    const char* what;
    const wchar_t* commandLine;
    bool hasProgramName;
    std::vector<std::wstring> arguments;
};

// gtest finds this overload through the type's namespace and prints the description in place of
// the struct's raw bytes.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.what; }

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, GivesTheArgumentsAProgramWouldSee) {
    EXPECT_EQ(Std(SplitCommandLine(GetParam().commandLine, GetParam().hasProgramName)), GetParam().arguments);
}

// Backslashes count only in front of a quote. In the odd row three of them precede the quote: two
// give one backslash and the third makes the quote literal, so the argument is \"c. In the even
// row two give one backslash, and the quote closes the group.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    ::testing::Values(SplitCase{"blanks separate", L" a  b\tc\r\nd ", false, {L"a", L"b", L"c", L"d"}},
                      SplitCase{"quotes group", L"\"a b\" c", false, {L"a b", L"c"}},
                      SplitCase{"quotes inside a word", L"x\"a b\"y z", false, {L"xa by", L"z"}},
                      SplitCase{"empty quoted argument", L"a \"\" b", false, {L"a", L"", L"b"}},
                      SplitCase{"unterminated quote runs to the end", L"a \"b c", false, {L"a", L"b c"}},
                      SplitCase{"backslashes alone stay", L"C:\\dir\\ x\\\\y", false, {L"C:\\dir\\", L"x\\\\y"}},
                      SplitCase{"odd backslashes escape a quote", L"a\\\"b \\\\\\\"c", false, {L"a\"b", L"\\\"c"}},
                      SplitCase{"even backslashes before a quote halve", L"\"a\\\\\" b", false, {L"a\\", L"b"}},
                      SplitCase{"doubled quote inside quotes", L"\"a\"\"b\" c", false, {L"a\"b", L"c"}},
                      SplitCase{"doubled quote outside quotes", L"a\"\"b", false, {L"ab"}},
                      SplitCase{"nothing", L"", false, {}}, SplitCase{"only blanks", L" \t ", false, {}},
                      SplitCase{"program name dropped", L"app.exe -x \"y z\"", true, {L"-x", L"y z"}},
                      SplitCase{"quoted program name with blanks", L"\"C:\\Program Files\\app.exe\" -x", true, {L"-x"}},
                      // The program name knows no escapes: its quote ends at the next quote.
                      SplitCase{"program name ending in a backslash", L"\"C:\\dir\\\"x y", true, {L"x", L"y"}},
                      SplitCase{"program name alone", L"app.exe", true, {}},
                      SplitCase{"program name glued to an argument", L"\"app.exe\"-x", true, {L"-x"}}),
    [](const ::testing::TestParamInfo<SplitCase>& info) {
        // gtest wants unique test names made of letters, digits and underscores; the descriptions
        // contain blanks, hence CaseName.
        return corvane::test::CaseName(info.index, info.param.what);
    });

// A null command line must be accepted even when a program name is expected.
TEST(SplitCommandLineTest, NoCommandLineGivesNoArguments) { EXPECT_TRUE(SplitCommandLine(nullptr, true).Empty()); }

class QuoteArgumentTest : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(QuoteArgumentTest, SplitsBackToItself) {
    const WString argument = GetParam();
    const WString quoted = QuoteCommandLineArgument(argument);
    // The flag is false because the line starts with the argument itself; the program name's rules
    // know no escapes and would misread it. The expected list has one element even for the empty
    // argument, which must not vanish.
    EXPECT_EQ(Std(SplitCommandLine(quoted.CStr(), false)), std::vector<std::wstring>{Std(argument)}) << Std(quoted);
    // And as one of several, after a program name.
    const WString line = WString(L"\"C:\\app.exe\" ") + quoted + L" " + quoted;
    // Two copies in a row show that the quoting ends cleanly: a trailing backslash that escaped
    // the closing quote would pull the second copy into the first.
    EXPECT_EQ(Std(SplitCommandLine(line.CStr(), true)), (std::vector<std::wstring>{Std(argument), Std(argument)}));
}

INSTANTIATE_TEST_SUITE_P(Arguments, QuoteArgumentTest,
                         ::testing::Values(L"plain", L"", L"a b", L"tab\there", L"a\"b", L"\"", L"a\\", L"a b\\",
                                           L"a\\\\b c", L"a\\\"b", L"\\\\server\\share\\x y\\", L"-Dx=\"1 2\"",
                                           L"C:\\Program Files\\Java\\"),
                         [](const ::testing::TestParamInfo<const wchar_t*>& info) {
                             std::string text;
                             // Cutting each unit to a char loses nothing, as the values are plain
                             // ASCII.
                             for (const wchar_t* unit = info.param; *unit; ++unit) text += static_cast<char>(*unit);
                             return corvane::test::CaseName(info.index, text);
                         });

TEST(QuoteArgumentTest, QuotesOnlyWhatNeedsIt) {
    // Backslashes with no quote after them are literal, so a path without blanks stays unquoted.
    EXPECT_EQ(Std(QuoteCommandLineArgument(L"C:\\dir\\file.txt")), L"C:\\dir\\file.txt");
    // Without the quotes an empty argument would disappear from the line.
    EXPECT_EQ(Std(QuoteCommandLineArgument(L"")), L"\"\"");
    // The trailing backslash is doubled because the closing quote now follows it.
    EXPECT_EQ(Std(QuoteCommandLineArgument(L"a b\\")), L"\"a b\\\\\"");
    // One backslash before a quote becomes three: two for the backslash itself and one to escape
    // the quote.
    EXPECT_EQ(Std(QuoteCommandLineArgument(L"a\\\"b")), L"\"a\\\\\\\"b\"");
}

}  // namespace
}  // namespace corvane::runtime
