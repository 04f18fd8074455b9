// Launchers made by the generator itself (Project::Generate with the program
// folder's tools) read back by the runtime: the two sides of the contract.

#include <filesystem>

#include "core/generate/ClassName.h"
#include "core/project/Project.h"
#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

// Generates launchers from one sample project, runs them with a test JVM and compares the calls
// that JVM logged with what the project says. ShopProject creates the runtime, the jars and the
// project together, so a test can still change a field before it calls Generate. Generate writes
// the executables, and Run then starts one and returns its exit code, streams and log. A field
// changed after Generate would not reach the launcher.
class GeneratedLauncherTest : public WineTest {
protected:
    Project ShopProject() {
        InstallTestJvm("jre");
        WriteFile(Path("lib/a.jar"), "a");
        WriteFile(Path("Ωmega/x.jar"), "x");
        WriteFile(Path("embedded.jar"), "embedded content");
        Project project;
        project.ProjectFile = Path("Shop.cvp");
        project.ApplicationType = 0;
        project.TargetExe = "shop32.exe";
        project.TargetExe64 = "shop64.exe";
        project.JvmDll = "jre\\bin\\server\\jvm.dll";
        project.JvmSearchOrder = "0";
        project.JvmMinVer = "1.8";
        // Entries are separated by "|". The first two are expected to reach the JVM as -Xms64m and
        // -verbose:gc, and the last two put the quotes around the whole option and around the
        // value alone.
        project.JvmOptions = "-ms64m|-verbosegc|-Dshop.name=Größe|\"-Dshop.title=Big Shop\"|-Dx=\"a b\"";
        project.Classpath = "lib|;Ωmega\\x.jar";
        project.AppClass = "com.example.Shop";
        project.StaticAppOptions = "--static";
        project.AppOptions = "--default \"two words\"";
        project.EmbeddedJars = Path("embedded.jar");
        project.ExtractJarsLocal = 1;
        project.DeleteJars = 0;
        MessageSet german = project.DefaultMessages;
        german.SetLang = 1031;
        // Message 3 is the text shown when no runtime qualifies; %s is replaced by JvmMinVer, here
        // 1.8.
        german.Messages[3] = u"Keine Java-Laufzeit (mindestens %s) gefunden.";
        project.MessageSets = {project.DefaultMessages, german};
        return project;
    }
};

TEST_F(GeneratedLauncherTest, StartsTheApplicationAsTheProjectDescribes) {
    Project project = ShopProject();
    project.Generate(nullptr);
    ASSERT_TRUE(Exists(Path("shop32.exe")));
    ASSERT_TRUE(Exists(Path("shop64.exe")));

    LauncherRun run = Run(Path("shop64.exe"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Value("main"), "com/example/Shop");
    EXPECT_EQ(run.Values("arg"), (std::vector<std::string>{"--static", "--default", "two words"}));
    std::vector<std::string> options = run.Values("option");
    // The class path comes first, followed by the five entries of JvmOptions. The assertion stops
    // the test here because the lines below index up to 5.
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[1], "-Xms64m");
    EXPECT_EQ(options[2], "-verbose:gc");
    EXPECT_EQ(options[3], "-Dshop.name=Größe");
    // Quotes keep a value with a space in one option, in either place.
    EXPECT_EQ(options[4], "-Dshop.title=Big Shop");
    EXPECT_EQ(options[5], "-Dx=a b");
    std::string extracted = WindowsPath(Path(EncodeClassName(project.AppClass) + "/embedded.jar"));
    EXPECT_EQ(options[0].rfind("-Djava.class.path=" + WindowsPath(Path("lib/a.jar")) + ";", 0), 0u) << options[0];
    EXPECT_NE(options[0].find(";" + extracted), std::string::npos) << options[0];
    EXPECT_EQ(run.Values("cpreadable"), (std::vector<std::string>{"1", "1", "1"})) << options[0];
    // DeleteJars is 0, so the extracted jar is still on disk after the launcher has ended.
    EXPECT_EQ(ReadFile(Path(EncodeClassName(project.AppClass) + "/embedded.jar")), "embedded content");

    // Command line arguments take the place of AppOptions, while StaticAppOptions stays in front.
    LauncherRun withArguments = Run(Path("shop64.exe"), {"Ärger", "x y"});
    EXPECT_EQ(withArguments.Values("arg"), (std::vector<std::string>{"--static", "Ärger", "x y"}));
}

TEST_F(GeneratedLauncherTest, ShowsTheProjectsMessagesInTheUsersLanguage) {
    Project project = ShopProject();
    // JvmSearchOrder "0" allows just the private runtime, so a wrong path here is enough to make
    // the search fail even though jre is installed.
    project.JvmDll = "missing\\jvm.dll";
    project.Generate(nullptr);
    LauncherRun german = Run(Path("shop64.exe"), {}, {{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}});
    EXPECT_EQ(german.err, "Keine Java-Laufzeit (mindestens 1.8) gefunden.\r\n");
    LauncherRun english = Run(Path("shop64.exe"), {}, {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}});
    EXPECT_EQ(english.err, "Unable to locate suitable Java Runtime (min 1.8) on this machine.\r\n");
}

}  // namespace
}  // namespace corvane::test
