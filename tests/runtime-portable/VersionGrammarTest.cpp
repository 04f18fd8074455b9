// One table for the minimum-version grammar: what the project checks accept,
// the launcher compares as the version the row means.

#include <gtest/gtest.h>

#include <string>

#include "core/project/ProjectChecks.h"
#include "launcher/JavaVersion.h"

namespace corvane::runtime {
namespace {

// Ties two pieces of code to one table: IsValidMinVersion, which checks a project's minimum
// version, and CompareJavaVersions, which the launcher uses. Each row states whether the check
// accepts a text and, if so, one version the launcher must find equal and one it must find lower.
// A text that passes the check but is compared as some other version therefore fails here.
struct GrammarCase {
    // Used unchanged as the gtest name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* text;      // as a project states it
    bool accepted;         // by the project checks
    const wchar_t* same;   // accepted: a version the launcher must find equal
    const wchar_t* below;  // accepted: one it must find lower
};

class VersionGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(VersionGrammarTest, TheChecksAcceptWhatTheLauncherCompares) {
    const GrammarCase& c = GetParam();
    EXPECT_EQ(IsValidMinVersion(c.text), c.accepted);
    // Rejected rows carry null for the other two versions, so the comparisons below must not be
    // reached.
    if (!c.accepted) return;
    const std::string narrow(c.text);
    // Widening char by char is enough because the accepted texts are ASCII.
    const WString text(std::wstring(narrow.begin(), narrow.end()).c_str());
    EXPECT_EQ(CompareJavaVersions(text, c.same), 0);
    // The equal version alone would not notice a comparison that finds everything equal; the lower
    // one does.
    EXPECT_GT(CompareJavaVersions(text, c.below), 0);
}

// The check is stricter than the comparison: "17-ea" and "17.0.2+8" are refused here, though the
// comparison can read such suffixes. A part may have eight digits but not nine, and the
// EightDigits row shows that numbers this large still differ by their last digit. LegacyUpdate
// follows the old numbering: 1.8.0_381 counts as 8, 0, 381, equal to 8.0.381 and above 1.8.0_202.
INSTANTIATE_TEST_SUITE_P(Rows, VersionGrammarTest,
                         ::testing::Values(GrammarCase{"Feature", "17", true, L"17.0.0", L"11.0.20"},
                                           GrammarCase{"Current", "21", true, L"21", L"17.0.9"},
                                           GrammarCase{"LegacyRelease", "1.8", true, L"8", L"1.7.0_80"},
                                           GrammarCase{"Update", "11.0.2", true, L"11.0.2", L"11.0.1"},
                                           GrammarCase{"LegacyUpdate", "1.8.0_381", true, L"8.0.381", L"1.8.0_202"},
                                           GrammarCase{"Underscores", "1_8_0", true, L"1.8.0", L"1.7"},
                                           GrammarCase{"Blanks", " 17 ", true, L"17", L"16"},
                                           GrammarCase{"EightDigits", "99999999", true, L"99999999", L"99999998"},
                                           GrammarCase{"NineDigits", "999999999", false, nullptr, nullptr},
                                           GrammarCase{"Empty", "", false, nullptr, nullptr},
                                           GrammarCase{"EmptyPart", "1..8", false, nullptr, nullptr},
                                           GrammarCase{"TrailingDot", "17.", false, nullptr, nullptr},
                                           GrammarCase{"EarlyAccess", "17-ea", false, nullptr, nullptr},
                                           GrammarCase{"Build", "17.0.2+8", false, nullptr, nullptr},
                                           GrammarCase{"Letters", "1.x", false, nullptr, nullptr}),
                         [](const ::testing::TestParamInfo<GrammarCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corvane::runtime
