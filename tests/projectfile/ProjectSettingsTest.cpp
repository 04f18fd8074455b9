/*
 * Checks the table of project settings, which links file keys, launcher ids, fields and defaults.
 * The first tests look at the table itself: it must match the launcher's list of ids, and no key
 * may occur twice. The others go through its functions: FindProjectSetting finds a row,
 * SetSettingFromText changes the field and ValueOf reads it back, with Shown turning the value
 * into text for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "contract/LauncherContract.h"
#include "core/project/ProjectSettings.h"

namespace corvane {
namespace {

TEST(ProjectSettingsTest, EachLauncherSettingComesFromExactlyOneRow) {
    // This loop finds ids with no row or several, and the second loop finds rows whose id is not
    // in SettingOrder. A new launcher setting therefore needs changes in both places.
    for (const contract::SettingId id : contract::SettingOrder) {
        // Takes begin and end from two calls, which works only as long as ProjectSettings()
        // returns the same container each time.
        const auto rows = std::count_if(ProjectSettings().begin(), ProjectSettings().end(),
                                        [&](const ProjectSetting& setting) { return setting.launcherId == id; });
        EXPECT_EQ(rows, 1) << "setting id " << id;
    }
    for (const ProjectSetting& setting : ProjectSettings()) {
        // Rows with id 0 are not tied to a launcher setting and are exempt from the lookup.
        if (setting.launcherId == 0) continue;
        EXPECT_NE(std::find(std::begin(contract::SettingOrder), std::end(contract::SettingOrder), setting.launcherId),
                  std::end(contract::SettingOrder))
            << setting.key << " names an id the launcher never receives";
    }
}

TEST(ProjectSettingsTest, KeysAndLegacyKeysAreUnique) {
    // One set holds both kinds of key, so a legacy key that equals another row's current key is
    // caught as well. insert() returns false in second when the key is already there.
    std::set<std::string_view> keys;
    for (const ProjectSetting& setting : ProjectSettings()) {
        EXPECT_TRUE(keys.insert(setting.key).second) << setting.key;
        for (const std::string_view legacy : setting.legacyKeys) EXPECT_TRUE(keys.insert(legacy).second) << legacy;
    }
}

TEST(ProjectSettingsTest, OnlyFileKeysAreFound) {
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(FindProjectSetting("ProcessPriority"), nullptr);
    EXPECT_EQ(FindProjectSetting("ProcessPriority")->launcherId, contract::ProcessPriority);
    // The lookup is case-sensitive, unlike the reading of a project file, where case is ignored.
    EXPECT_EQ(FindProjectSetting("processpriority"), nullptr);
    EXPECT_EQ(FindProjectSetting("JvmErrUrl"), nullptr) << "a launcher setting no project file holds";
    EXPECT_EQ(FindProjectSetting("ConsoleAppClass"), nullptr) << "legacy keys are read by Load only";
}

// Tries int, then 8-bit text, and takes whatever is left as UTF-16. Code units from 128 up become
// a question mark, so the German name used below shows as "?gon"; the result is good for comparing
// but does not identify such characters.
std::string Shown(const SettingValue& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value)) return *text;
    const std::u16string& wide = std::get<std::u16string>(value);
    std::string ascii;
    for (const char16_t c : wide) ascii += c < 128 ? static_cast<char>(c) : '?';
    return ascii;
}

struct SetCase {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* key;
    const char* text;
    // The expected return value. Where it is false, value holds the field's default, since a
    // refused text must leave the field alone.
    bool accepted;
    const char* value;  // the setting's value afterwards
};

class SetSettingFromTextTest : public testing::TestWithParam<SetCase> {};

TEST_P(SetSettingFromTextTest, SetsOnlyValuesOfTheField) {
    const SetCase& c = GetParam();
    const ProjectSetting* setting = FindProjectSetting(c.key);
    ASSERT_NE(setting, nullptr);
    // Created anew for each case, so a refused text has to show the default and not something left
    // by another case.
    Project project;
    EXPECT_EQ(SetSettingFromText(project, *setting, c.text), c.accepted);
    EXPECT_EQ(Shown(ValueOf(project, *setting)), c.value);
}

// Numbers are checked against the field's range: 5 is the last priority, while 6 and -1 are
// refused and leave 3. An empty string is a valid text but not a valid number. Incomplete UTF-8 is
// refused, not shortened or replaced.
INSTANTIATE_TEST_SUITE_P(Cases, SetSettingFromTextTest,
                         testing::Values(SetCase{"LastPriority", "ProcessPriority", "5", true, "5"},
                                         SetCase{"PriorityPastTheLast", "ProcessPriority", "6", false, "3"},
                                         SetCase{"NegativePriority", "ProcessPriority", "-1", false, "3"},
                                         SetCase{"ConsoleApplication", "ApplicationType", "0", true, "0"},
                                         SetCase{"UnknownApplicationType", "ApplicationType", "2", false, "1"},
                                         SetCase{"ManifestCustomFile", "ManifestFileType", "4", true, "4"},
                                         SetCase{"FlagSet", "DeleteJars", "1", true, "1"},
                                         SetCase{"FlagNotANumber", "DeleteJars", "yes", false, "0"},
                                         SetCase{"VersionPart", "FileVer2", "7", true, "7"},
                                         SetCase{"VersionPartEmpty", "FileVer2", "", false, "0"},
                                         SetCase{"Text", "AppClass", "com.example.Main", true, "com.example.Main"},
                                         SetCase{"TextEmptied", "SplashScreenTitle", "", true, ""},
                                         SetCase{"Utf8Text", "CompanyName", "\xC3\x84gon", true, "?gon"},
                                         SetCase{"TruncatedUtf8", "CompanyName", "\xC3", false, ""}),
                         [](const testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST(ProjectSettingsTest, ResetRestoresEveryDefault) {
    Project project;
    // "1" is used because it can be read both as a number and as text. The result is ignored, as a
    // field that refuses it simply keeps its default.
    for (const ProjectSetting& setting : ProjectSettings()) SetSettingFromText(project, setting, "1");
    project.Reset();
    for (const ProjectSetting& setting : ProjectSettings()) {
        // The default's type selects the comparison. Text defaults are views while ValueOf gives
        // strings, so the types tested here differ from those in Shown.
        if (const int* number = std::get_if<int>(&setting.defaultValue)) {
            EXPECT_EQ(Shown(ValueOf(project, setting)), std::to_string(*number)) << setting.key;
        } else if (const auto* text = std::get_if<std::string_view>(&setting.defaultValue)) {
            EXPECT_EQ(Shown(ValueOf(project, setting)), *text) << setting.key;
        } else if (const auto* wide = std::get_if<std::u16string_view>(&setting.defaultValue)) {
            // Compared directly, because Shown would make different non-ASCII characters look the
            // same.
            EXPECT_EQ(std::get<std::u16string>(ValueOf(project, setting)), *wide) << setting.key;
        }
    }
}

}  // namespace
}  // namespace corvane
