// Java version texts compared as Java counts its releases.

#include <gtest/gtest.h>

#include "launcher/JavaVersion.h"
#include "tests/support/CaseName.h"

namespace corvane::runtime {
namespace {

// Runs pairs of version texts through CompareJavaVersions and checks which one ranks higher, in
// both directions. Only the sign of the result is tested, so the function is free to return a
// value of any size. A separate test settles which texts IsJavaVersion takes for a version at all,
// a stricter question, since the comparison also accepts texts without numbers.
struct VersionCase {
    const wchar_t* left;
    const wchar_t* right;
    int order;  // sign of left - right
};

// Gives -1, 0 or 1: for 5 it is 1 - 0, for -5 it is 0 - 1.
int Sign(int value) { return (value > 0) - (value < 0); }

// A narrow stream does not print wide text as characters, so both sides go through gtest's own
// printer.
void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(std::wstring(c.left)) << " vs " << ::testing::PrintToString(std::wstring(c.right));
}

class CompareJavaVersionsTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(CompareJavaVersionsTest, OrdersBothWays) {
    const VersionCase& c = GetParam();
    EXPECT_EQ(Sign(CompareJavaVersions(c.left, c.right)), c.order);
    // Swapping the sides must flip the sign, and equal stays 0; this catches a comparison that
    // pads missing parts on one side only.
    EXPECT_EQ(Sign(CompareJavaVersions(c.right, c.left)), -c.order);
}

// A leading "1." is dropped before comparing: 1.8.0_381 and 8.0.381 both count as 8, 0, 381, and
// 17 beats 1.8.0_381 because 17 is above 8. The same rule puts the empty text below 1.2, as 0 is
// below 2.
INSTANTIATE_TEST_SUITE_P(
    Versions, CompareJavaVersionsTest,
    ::testing::Values(
        // The old "1.N" numbering against today's.
        VersionCase{L"17", L"1.8.0_381", 1}, VersionCase{L"1.8", L"8", 0}, VersionCase{L"1.8.0_381", L"8.0.381", 0},
        VersionCase{L"1.8.0_381", L"8", 1}, VersionCase{L"1.8.0_381", L"1.8.0_400", -1},
        VersionCase{L"1.7.0_80", L"1.8", -1}, VersionCase{L"9", L"1.8.0_401", 1}, VersionCase{L"1.6", L"6", 0},
        // Missing parts count as zeros.
        VersionCase{L"11.0.2", L"11", 1}, VersionCase{L"17", L"17.0.0", 0}, VersionCase{L"11", L"11.0.0.1", -1},
        // Numbers, not text: 10 comes after 9.
        VersionCase{L"17.0.10", L"17.0.9", 1}, VersionCase{L"10", L"9", 1}, VersionCase{L"21", L"17.0.2", 1},
        // Separators of every vendor's style; text after a letter is ignored.
        VersionCase{L"17.0.2+8", L"17.0.2_8", 0}, VersionCase{L"17.0.2-8", L"17.0.2.8", 0},
        VersionCase{L"21-ea", L"21", 0}, VersionCase{L"21.0.1-ea+5", L"21.0.1", 0}, VersionCase{L" 11 ", L"11", 0},
        // No numbers at all: all zeros.
        VersionCase{L"", L"", 0}, VersionCase{L"", L"1.2", -1}, VersionCase{L"zulu", L"0", 0}),
    [](const ::testing::TestParamInfo<VersionCase>& info) {
        std::string name = " ";
        // The cast is enough for these rows, which hold only ASCII.
        for (const wchar_t* unit = info.param.left; *unit; ++unit) name += static_cast<char>(*unit);
        name += " vs ";
        for (const wchar_t* unit = info.param.right; *unit; ++unit) name += static_cast<char>(*unit);
        return corvane::test::CaseName(info.index, name);
    });

TEST(IsJavaVersionTest, TakesTextStartingWithANumber) {
    EXPECT_TRUE(IsJavaVersion(L"17"));
    EXPECT_TRUE(IsJavaVersion(L"1.8.0_201"));
    // Leading blanks are skipped before the first digit is looked for.
    EXPECT_TRUE(IsJavaVersion(L" 11"));
    // A number further on does not help; the text has to begin with one.
    EXPECT_FALSE(IsJavaVersion(L"zulu-11"));
    EXPECT_FALSE(IsJavaVersion(L"hotspot"));
    EXPECT_FALSE(IsJavaVersion(L""));
    EXPECT_FALSE(IsJavaVersion(L"  "));
}

}  // namespace
}  // namespace corvane::runtime
