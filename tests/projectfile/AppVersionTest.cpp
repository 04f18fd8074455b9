/*
 * Checks how the version text of a build becomes the four numbers of a Windows version resource.
 * ParseAppVersion does the reading and gives nothing for a text it refuses. SetAppVersion puts the
 * numbers and the full text into a project, or leaves the project alone.
 */
#include "core/project/AppVersion.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace corvane {
namespace {

using Numbers = std::array<int, 4>;

TEST(AppVersionTest, ABuildsVersionTextGivesTheResourceNumbers) {
    // One to four numbers separated by dots are read, and those not given become 0. A "-" or "+"
    // after them starts a suffix that is ignored, dots included. Leading zeros do not count
    // towards size, but a value above 65535 is refused, even one too long for an integer type.
    const struct {
        std::string text;
        std::optional<Numbers> numbers;
    } cases[] = {
        {"1", Numbers{1, 0, 0, 0}},
        {"1.4.0-SNAPSHOT", Numbers{1, 4, 0, 0}},
        {"302.08", Numbers{302, 8, 0, 0}},
        {"2.7.01-SNAPSHOT", Numbers{2, 7, 1, 0}},
        {"0001.0000.00.007", Numbers{1, 0, 0, 7}},
        {"1.2.3.4", Numbers{1, 2, 3, 4}},
        {"65535.65535.65535.65535", Numbers{65535, 65535, 65535, 65535}},
        {"1.0+build.5", Numbers{1, 0, 0, 0}},
        {"1.0-rc.1+build.5", Numbers{1, 0, 0, 0}},
        {"3.1-", Numbers{3, 1, 0, 0}},
        {"1.2.3.4-a.b.c.d.e", Numbers{1, 2, 3, 4}},
        {"00000000000000000000065535", Numbers{65535, 0, 0, 0}},
        // Refused: nothing a resource can hold, or not a version at all.
        {"", std::nullopt},
        {"-SNAPSHOT", std::nullopt},
        {"+5", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"65536", std::nullopt},
        {"1.99999999999999999999", std::nullopt},
        {"1..2", std::nullopt},
        {"1.", std::nullopt},
        {".1", std::nullopt},
        {"v1.2", std::nullopt},
        {"1.0.0.RELEASE", std::nullopt},
        {"1.0_2", std::nullopt},
        {" 1.0", std::nullopt},
        {"1.0 ", std::nullopt},
        {"-1.0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseAppVersion(c.text), c.numbers) << '"' << c.text << '"';
}

TEST(AppVersionTest, SettingItFillsTheVersionResourceFields) {
    Project project;
    project.FileVersion = u"old";
    ASSERT_TRUE(SetAppVersion(project, "2.7.01-SNAPSHOT"));
    EXPECT_EQ(project.IncludeVersion, 1);
    EXPECT_EQ(project.FileVer, (Numbers{2, 7, 1, 0}));
    EXPECT_EQ(project.ProductVer, (Numbers{2, 7, 1, 0}));
    EXPECT_EQ(project.FileVersion, u"2.7.01-SNAPSHOT");
    EXPECT_EQ(project.ProductVersion, u"2.7.01-SNAPSHOT");
    // The suffix takes no part in the numbers but is kept in the text. Its UTF-8 bytes C3 A9
    // become the single UTF-16 unit 00E9.
    ASSERT_TRUE(SetAppVersion(project, "1.0-\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(project.ProductVersion, u"1.0-\u00E9t\u00E9");
}

TEST(AppVersionTest, ARefusedTextLeavesTheProjectAsItWas) {
    Project project;
    project.FileVer = {3, 2, 1, 0};
    project.FileVersion = u"3.2.1";
    const Project before = project;
    // The last text has good numbers, 1.0, but ends in half a UTF-8 character. It can be refused
    // only at the conversion, so nothing may be stored before that has succeeded.
    for (const char* text : {"1.2.3.4.5", "70000", "1.0-\xC3"}) {
        EXPECT_FALSE(SetAppVersion(project, text)) << text;
        // Compares the whole project, so a field changed halfway through a refusal would be
        // noticed.
        EXPECT_EQ(project, before) << text;
    }
}

}  // namespace
}  // namespace corvane
