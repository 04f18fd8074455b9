/*
 * Checks the rules a project must meet before a launcher is generated from it. The fixture sets up
 * a project without problems; a test then breaks one thing and expects that problem's code and
 * nothing else. Problems are warnings or refusals, and RefusesGeneration turns a list of them into
 * a yes or no. The tables at the end try the two text rules, for minimum versions and for path
 * lists, directly and without a project.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "TestFiles.h"
#include "core/project/ProjectChecks.h"

namespace corvane {
namespace {

// The starting point must stay free of problems. If it had one, every case built on it would
// report two.
class ProjectChecksTest : public testing::Test {
protected:
    ProjectChecksTest() {
        project.ProjectFile = folder / "shop.cvp";
        project.TargetExe = "shop.exe";
        project.TargetExe64 = "shop64.exe";
        // This jar is never created, and the project still passes: the check reads the class path
        // as text and does not look for its files.
        project.Classpath = "lib\\shop.jar";
        project.AppClass = "com.example.Shop";
        // No field names this bitmap at first. It exists so that a test can set a splash screen
        // without also causing a problem about a missing file.
        test::WriteBytes(folder / "splash.bmp", "BM");
    }

    // Gives the codes in the order CheckProject reports them, so comparisons cover the order too.
    // The folder matters to projects without a file of their own.
    std::vector<int> Codes(const std::string& unsavedFolder = {}) const {
        std::vector<int> codes;
        for (const ProjectCheck* problem : CheckProject(project, unsavedFolder)) codes.push_back(problem->code);
        return codes;
    }

    test::ScratchFolder folder;
    Project project;
};

TEST_F(ProjectChecksTest, AProjectWithItsFilesHasNoProblem) { EXPECT_EQ(Codes(), std::vector<int>{}); }

TEST_F(ProjectChecksTest, AnArm64TargetOfItsOwnNameIsNoProblem) {
    project.TargetExeArm64 = "shop-arm64.exe";
    EXPECT_EQ(Codes(), std::vector<int>{});
}

// One way to spoil the good project, with the code and weight expected from it. A code alone does
// not settle the weight: code 1 occurs both as a warning and as a refusal.
struct BrokenProject {
    const char* name;
    std::function<void(Project&)> breakIt;
    int code;
    ProblemWeight weight;
};

// Takes the good project from the fixture and the damage from the parameter, so each case starts
// from a new project and folder.
class EachCheckTest : public ProjectChecksTest, public testing::WithParamInterface<BrokenProject> {};

TEST_P(EachCheckTest, ReportsItsProblemAlone) {
    GetParam().breakIt(project);
    const auto problems = CheckProject(project);
    // Must stop the test on a mismatch, since the lines below read the first entry. The count also
    // shows that the damage sets off no second check.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0]->code, GetParam().code);
    EXPECT_EQ(problems[0]->weight, GetParam().weight);
    // With a single problem in the list, its weight alone decides the answer.
    EXPECT_EQ(RefusesGeneration(problems), GetParam().weight == ProblemWeight::Refusal);
}

constexpr auto Refusal = ProblemWeight::Refusal;
constexpr auto Warning = ProblemWeight::Warning;

// The third member is applied to the good project, the fourth and fifth are what must come out.
// The name also becomes part of the test's name, so it has to be unique here and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, EachCheckTest,
    testing::Values(
        BrokenProject{"NoTarget",
                      [](Project& p) {
                          // Blanks and tabs alone count as no name, so with the 64-bit name
                          // cleared too there is nothing left to generate.
                          p.TargetExe = " \t";
                          p.TargetExe64.clear();
                      },
                      1, Refusal},
        BrokenProject{"No32BitTarget", [](Project& p) { p.TargetExe.clear(); }, 1, Warning},
        BrokenProject{"OnlyAnArm64Target",
                      [](Project& p) {
                          // An ARM64 target is enough to generate something, so the missing 32-bit
                          // one is still just a warning.
                          p.TargetExe.clear();
                          p.TargetExe64.clear();
                          p.TargetExeArm64 = "shop-arm64.exe";
                      },
                      1, Warning},
        BrokenProject{"Arm64TargetIsThe32BitOne", [](Project& p) { p.TargetExeArm64 = " SHOP.exe"; }, 1, Refusal},
        BrokenProject{"Arm64TargetIsThe64BitOne",
                      [](Project& p) {
                          // The names differ in slash, letter case and a trailing blank, yet mean
                          // one file on Windows. The later target would overwrite the earlier.
                          p.TargetExe64 = "out\\shop64.exe";
                          p.TargetExeArm64 = "out/Shop64.exe ";
                      },
                      1, Refusal},
        BrokenProject{"SameTargetsAsWindowsSeesThem",
                      [](Project& p) {
                          // Here the letter case differs in the folder as well as in the file
                          // name, and the blank comes first.
                          p.TargetExe = "out/Shop.exe";
                          p.TargetExe64 = " OUT\\shop.EXE";
                      },
                      1, Refusal},
        BrokenProject{"IconMissing", [](Project& p) { p.AppIcon = "shop.ico"; }, 16, Refusal},
        BrokenProject{"StdoutFileUnnamed",
                      [](Project& p) {
                          p.RedirectStdOutType = contract::Redirect::ToFile;
                          // The default file name has to be cleared, because a new project already
                          // has one and would pass.
                          p.RedirectStdOut.clear();
                      },
                      2, Refusal},
        BrokenProject{"StderrFileUnnamed",
                      [](Project& p) {
                          p.RedirectStdErrType = contract::Redirect::ToFile;
                          // Standard error has its own code, 3, although the rule is the same as
                          // for standard output.
                          p.RedirectStdErr.clear();
                      },
                      3, Refusal},
        BrokenProject{"BadVersion", [](Project& p) { p.JvmMinVer = "17-ea"; }, 4, Refusal},
        BrokenProject{"NoClassPath", [](Project& p) { p.Classpath = " | "; }, 6, Refusal},
        BrokenProject{"ClassPathLineWithoutSemicolon", [](Project& p) { p.Classpath = "a.jar|b.jar"; }, 6, Refusal},
        BrokenProject{"ClassPathEntryOfThisMachine",
                      [](Project& p) { p.Classpath = "lib\\shop.jar;| /home/dev/shop-util-1.0.jar ;"; }, 6, Refusal},
        BrokenProject{"EmbeddedLineWithoutSemicolon", [](Project& p) { p.EmbeddedJars = "a.jar;\t|b.jar"; }, 7,
                      Refusal},
        BrokenProject{"NoMainClass", [](Project& p) { p.AppClass = "|"; }, 8, Refusal},
        BrokenProject{"NoSecondStartArguments",
                      [](Project& p) { p.MultiInstanceInvoke = contract::SecondStart::CallMainWithArguments; }, 9,
                      Warning},
        BrokenProject{"NoServiceName", [](Project& p) { p.AllowAsService = 1; }, 11, Refusal},
        BrokenProject{"SameServiceCommands",
                      [](Project& p) {
                          p.AllowAsService = 1;
                          // A service name is given so that code 11 stays away and the clash of
                          // commands is the one problem.
                          p.ServiceName = "Shop";
                          // Equals the default install command once the blanks around it are
                          // trimmed.
                          p.UninstallCmd = " -install ";
                      },
                      12, Refusal},
        BrokenProject{"NoSplashTitle",
                      [](Project& p) {
                          // The bitmap exists beside the project, so the missing title remains as
                          // the single problem.
                          p.SplashScreenBitmap = "splash.bmp";
                          p.SplashScreenTitle.clear();
                      },
                      10, Warning},
        BrokenProject{"NoCustomManifest", [](Project& p) { p.ManifestFileType = ManifestKind::CustomFile; }, 13,
                      Refusal},
        BrokenProject{"CustomManifestMissing",
                      [](Project& p) {
                          p.ManifestFileType = ManifestKind::CustomFile;
                          // Naming a file that does not exist gives 14, while naming none gives
                          // 13.
                          p.ManifestFile = "app.manifest";
                      },
                      14, Refusal},
        BrokenProject{"Unsaved", [](Project& p) { p.ProjectFile.clear(); }, 15, Warning}),
    [](const testing::TestParamInfo<BrokenProject>& info) { return info.param.name; });

// Only a path rooted here is refused: relative names, variables the launcher
// expands and network shares reach the other machine too.
TEST_F(ProjectChecksTest, ClassPathEntriesThatReachOtherMachinesPass) {
    // Two leading slashes of either kind mark a network share. They must not be taken for a path
    // rooted on this machine such as "/home/dev/shop-util-1.0.jar", which is refused.
    for (const char* classpath : {"lib/a.jar;|..\\shared\\b.jar", "%EXEDIR%\\lib\\c.jar", "\\\\server\\share\\d.jar",
                                  "//server/share/e.jar;|f.jar;"}) {
        project.Classpath = classpath;
        EXPECT_EQ(Codes(), std::vector<int>{}) << classpath;
    }
}

TEST_F(ProjectChecksTest, NamedFilesAreLookedUpBesideTheProject) {
    std::filesystem::create_directory(folder.Path() / "res");
    test::WriteBytes(folder / "res/shop.ico", "ico");
    project.SplashScreenBitmap = "splash.bmp";
    // The backslash is the form stored in the project. The lookup must still find res/shop.ico on
    // a host that separates folders with a slash.
    project.AppIcon = "res\\shop.ico";
    EXPECT_EQ(Codes(), std::vector<int>{});
    // The name exists, but as a folder. A bare test for existence would let it pass.
    project.AppIcon = "res";
    EXPECT_EQ(Codes(), std::vector<int>{16}) << "a folder is no icon";
    // An absolute path is used as it stands and is not joined to the project's folder.
    project.AppIcon = (folder.Path() / "res/shop.ico").string();
    EXPECT_EQ(Codes(), std::vector<int>{});
}

TEST_F(ProjectChecksTest, AnUnsavedProjectLooksInTheFolderItWillBeSavedIn) {
    test::WriteBytes(folder / "shop.ico", "ico");
    project.AppIcon = "shop.ico";
    project.ProjectFile.clear();
    // The icon is found in the folder passed in, so the warning for the unsaved project is all
    // that remains.
    EXPECT_EQ(Codes(folder.Path().string()), std::vector<int>{15});
    test::ScratchFolder elsewhere;
    // The same icon name is missing in this empty folder. Problems are not sorted by code: the
    // refusal 16 comes before the warning 15.
    EXPECT_EQ(Codes(elsewhere.Path().string()), (std::vector<int>{16, 15}));
}

TEST_F(ProjectChecksTest, WarningsAloneDoNotRefuse) {
    project.ProjectFile.clear();
    // Makes a second warning, code 9, beside the 15 for the unsaved project. Even several warnings
    // do not add up to a refusal.
    project.MultiInstanceInvoke = contract::SecondStart::CallMainWithArguments;
    EXPECT_FALSE(RefusesGeneration(CheckProject(project)));
    project.AppClass.clear();
    // The missing main class adds a refusal to the same two warnings, and one is enough.
    EXPECT_TRUE(RefusesGeneration(CheckProject(project)));
}

struct VersionCase {
    const char* name;
    const char* text;
    bool valid;
};

class MinimumVersionTest : public testing::TestWithParam<VersionCase> {};

// Parts are runs of digits joined by dots or underscores, so "1.8.0_381" has four. A part may have
// up to eight digits, none may be empty, and blanks are accepted around the whole text but not
// within it.
TEST_P(MinimumVersionTest, AcceptsWhatTheLauncherCompares) {
    EXPECT_EQ(IsValidMinVersion(GetParam().text), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimumVersionTest,
    testing::Values(VersionCase{"Feature", "17", true}, VersionCase{"Legacy", "1.8", true},
                    VersionCase{"Update", "11.0.2", true}, VersionCase{"LegacyUpdate", "1.8.0_381", true},
                    VersionCase{"Underscores", "1_5_0", true}, VersionCase{"Blanks", " 21 ", true},
                    VersionCase{"EightDigits", "12345678", true}, VersionCase{"NineDigits", "123456789", false},
                    VersionCase{"Empty", "", false}, VersionCase{"EmptyPart", "1..2", false},
                    VersionCase{"LeadingDot", ".1", false}, VersionCase{"TrailingDot", "17.", false},
                    VersionCase{"Letters", "1.x", false}, VersionCase{"EarlyAccess", "17-ea", false},
                    VersionCase{"Build", "17.0.2+8", false}, VersionCase{"InnerBlank", "1. 8", false}),
    [](const testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

struct PathListCase {
    const char* name;
    const char* text;
    bool valid;
};

class PathListTest : public testing::TestWithParam<PathListCase> {};

// Calls the rule on plain text. In a project the same rule shows up as code 6 for the class path
// and code 7 for the embedded jars.
TEST_P(PathListTest, LineBreaksFollowASemicolon) { EXPECT_EQ(IsValidPathList(GetParam().text), GetParam().valid); }

// A "|" counts as a line break just like a real one. The line before it must end in a semicolon,
// with spaces allowed after that but no tab: "a.jar;  |b.jar" passes and "a.jar;\t|b.jar" does
// not. Empty lines at either end need no semicolon, so "a.jar||  |" is valid, and neither does an
// empty line between two entries.
INSTANTIATE_TEST_SUITE_P(Cases, PathListTest,
                         testing::Values(PathListCase{"Empty", "", true}, PathListCase{"OneLine", "a.jar;b.jar", true},
                                         PathListCase{"MarkAfterSemicolon", "a.jar;|b.jar", true},
                                         PathListCase{"BreakAfterSemicolon", "a.jar;\r\nb.jar", true},
                                         PathListCase{"SpacesBeforeTheMark", "a.jar;  |b.jar", true},
                                         PathListCase{"MarkWithoutSemicolon", "a.jar|b.jar", false},
                                         PathListCase{"BreakWithoutSemicolon", "a.jar\nb.jar", false},
                                         PathListCase{"TabBeforeTheMark", "a.jar;\t|b.jar", false},
                                         PathListCase{"TrailingEmptyLines", "a.jar||  |", true},
                                         PathListCase{"LeadingEmptyLines", "|\t a.jar", true},
                                         PathListCase{"EmptyLineInside", "a.jar;||b.jar", true}),
                         [](const testing::TestParamInfo<PathListCase>& info) { return info.param.name; });

}  // namespace
}  // namespace corvane
