/*
 * Pins down the state of a project nobody has edited yet, and what Reset and copying do to one
 * that has been. The language fields depend on the system locale, so the fixture fixes it and one
 * test changes it on purpose. Whole projects and message sets are compared by value, which lets a
 * test state that nothing else differs. BuiltInSet builds the expected message sets and also
 * serves as a source of extra ones.
 */
#include "core/project/Project.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

using test::ScopedEnvironment;

// Every test runs under a known system locale.
class ProjectDefaultsTest : public ::testing::Test {
protected:
    // German gives the language number 1031 that the tests expect.
    ScopedEnvironment lcAll{"LC_ALL", "de_DE.UTF-8"};
};

// The number is just a label on the set: the texts come from BuiltInMessage, which is asked by
// message number alone. Sets for 1031 and 1036 therefore hold the same words.
MessageSet BuiltInSet(int lcid) {
    MessageSet set;
    set.SetLang = lcid;
    // Messages are numbered from 1 but stored from 0, so message 21 lies at index 20.
    for (int n = 1; n <= MessageSet::MessageCount; ++n)
        set.Messages[static_cast<std::size_t>(n - 1)] = BuiltInMessage(n);
    return set;
}

TEST_F(ProjectDefaultsTest, ANewProjectHasTheDocumentedDefaults) {
    const Project project;
    EXPECT_FALSE(project.Modified);
    EXPECT_EQ(project.ProjectFile, "");
    EXPECT_EQ(project.ApplicationType, 1);
    EXPECT_EQ(project.RedirectStdOutType, 2);
    EXPECT_EQ(project.RedirectStdErrType, 2);
    EXPECT_EQ(project.ProcessPriority, 3);
    EXPECT_EQ(project.JvmErrMsg, 1);
    EXPECT_EQ(project.RedirectStdOut, "stdout.log");
    EXPECT_EQ(project.RedirectStdErr, "stderr.log");
    EXPECT_EQ(project.JvmSearchOrder, "012345");
    EXPECT_EQ(project.JvmMinVer, "1.2.0");
    EXPECT_EQ(project.ExtractJarsLocal, 2);
    EXPECT_EQ(project.InstallCmd, "-install");
    EXPECT_EQ(project.UninstallCmd, "-uninstall");
    EXPECT_EQ(project.ServiceModeSwitch, "-startlauncherinservicemode");
    EXPECT_EQ(project.SplashScreenTitle, "Loading application...");
    EXPECT_EQ(project.SplashScreenWatch, 1);
    EXPECT_EQ(project.SplashScreenTimeout, 5);
    EXPECT_EQ(project.ManifestFileType, 1);
    EXPECT_EQ(project.IncludeVersion, 0);
    EXPECT_EQ(project.FileVer, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(project.ProductVer, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(project.JvmErrUrl, "");
    EXPECT_EQ(project.JvmErrExe, "");
    EXPECT_EQ(project.AppClass, "");
    EXPECT_EQ(project.CompanyName, u"");
}

TEST_F(ProjectDefaultsTest, ANewProjectHasOneBuiltInMessageSetForTheSystemLocale) {
    const Project project;
    EXPECT_EQ(project.VerLang, 1031);
    // The defaults and the first entry of the list start out with equal contents.
    EXPECT_EQ(project.DefaultMessages, BuiltInSet(1031));
    ASSERT_EQ(project.MessageSets.size(), 1u);
    EXPECT_EQ(project.MessageSets.front(), BuiltInSet(1031));
    EXPECT_EQ(project.DefaultMessages.Messages[0], u"An instance of this program is already running.");
    EXPECT_EQ(project.DefaultMessages.Messages[20], u"This program can only be run as a service.");
}

TEST_F(ProjectDefaultsTest, ResetRestoresEverythingButTheJvmErrorActions) {
    Project project;
    // Built under the same locale as the project that is reset, otherwise the comparison at the
    // end would fail on the language fields.
    const Project fresh;
    project.Modified = true;
    project.ProjectFile = "/p/Shop.cvp";
    project.AppClass = "com.example.Main";
    project.JvmSearchOrder = "50";
    project.FileVer = {3, 2, 1, 0};
    project.SplashScreenTimeout = 0;
    project.InstallCmd = "-i";
    project.ProductName = u"Shop";
    project.JvmErrMsg = 0;
    project.JvmErrUrl = "https://java.example/";
    project.JvmErrExe = "setup.exe";
    project.DefaultMessages.SetLang = 1036;
    // With these two the list has three sets, and the first is altered below. Reset must shrink
    // the list back to one as well as restore the texts.
    project.MessageSets.push_back(BuiltInSet(1036));
    project.MessageSets.push_back(BuiltInSet(1041));
    project.MessageSets[0].Messages[3] = u"changed";

    project.Reset();

    EXPECT_EQ(project.JvmErrUrl, "https://java.example/");
    EXPECT_EQ(project.JvmErrExe, "setup.exe");
    // Of the fields for a JVM error, just the URL and the program survive. JvmErrMsg was set to 0
    // above and goes back to its default of 1.
    EXPECT_EQ(project.JvmErrMsg, 1);
    ASSERT_EQ(project.MessageSets.size(), 1u);
    EXPECT_EQ(project.MessageSets.front(), project.DefaultMessages);
    // Apart from the two kept fields, a reset project equals a new one.
    project.JvmErrUrl.clear();
    project.JvmErrExe.clear();
    EXPECT_EQ(project, fresh);
}

TEST_F(ProjectDefaultsTest, ResetReadsTheSystemLocaleAnew) {
    Project project;
    // The project was built under the German locale. Reset must ask for the locale again instead
    // of keeping the 1031 found at construction.
    ScopedEnvironment japanese("LC_ALL", "ja_JP.UTF-8");
    project.Reset();
    EXPECT_EQ(project.VerLang, 1041);
    EXPECT_EQ(project.DefaultMessages.SetLang, 1041);
    // The list's own set has to follow the new language together with the defaults.
    EXPECT_EQ(project.MessageSets.front().SetLang, 1041);
}

TEST_F(ProjectDefaultsTest, CopiesAreIndependent) {
    Project source;
    source.MessageSets.push_back(BuiltInSet(1036));
    source.Classpath = "lib/a.jar";

    Project copy = source;
    EXPECT_EQ(copy, source);
    // Changes a text deep inside the copy's list. If the two projects shared their sets, the
    // source would show the French text below.
    copy.MessageSets[1].Messages[4] = u"Impossible de charger la JVM : %s";
    copy.Classpath += ";lib/b.jar";
    EXPECT_EQ(source.MessageSets[1].Messages[4], u"Unable to load JVM: %s");
    EXPECT_EQ(source.Classpath, "lib/a.jar");

    Project assigned;
    // Assigns over a project that already has its one default set. The result has two sets, not
    // three, so the list is replaced and not extended.
    assigned = copy;
    EXPECT_EQ(assigned.MessageSets.size(), 2u);
    EXPECT_EQ(assigned.MessageSets[1].Messages[4], u"Impossible de charger la JVM : %s");
}

}  // namespace
}  // namespace corvane
