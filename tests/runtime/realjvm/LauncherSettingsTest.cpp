// Launcher settings seen from inside a real VM: the working folder, embedded
// JARs at each extraction place, the standard streams, the runtime search.

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/generate/ClassName.h"
#include "tests/runtime/realjvm/RealJvmTest.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

using LauncherSettingsTest = RealJvmTest;

// Polls instead of looking once, so a deletion that completes a little after the launcher's end
// still counts. Up to 100 sleeps of 100 ms give it about ten seconds; a path that is already
// absent returns true without any sleep. That includes a path that never existed, so a caller has
// to know that the file was there.
bool GoneSoon(const std::string& path) {
    for (int i = 0; i < 100 && fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return !fs::exists(path);
}

// Every run starts in "elsewhere", which is neither the launcher's folder nor AppDir. The three
// possible origins of the working folder therefore give three different answers, and a setting
// that is ignored shows up as the wrong folder in the report.
TEST_F(LauncherSettingsTest, WorkingFolderFollowsTheSettings) {
    fs::create_directories(Path("elsewhere"));
    fs::create_directories(Path("work dir"));
    struct Case {
        const char* name;
        std::string appDir;
        int stayInCurrentDir;
        int allPathsRelative;
        std::string expected;
    };
    const Case cases[] = {
        {"exe-folder", "", 0, 0, caseDir_},
        {"app-dir", "work dir", 0, 0, Path("work dir")},
        // Runtime and class path then count from the working folder.
        {"app-dir-relative", "work dir", 0, 1, Path("work dir")},
        {"current", "", 1, 0, Path("elsewhere")},
    };
    // The case name becomes the launcher's name, so the launchers generated into the one case
    // folder do not overwrite each other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project = ProbeProject(std::string(c.name) + ".exe");
        project.AppDir = c.appDir;
        project.StayInCurrentDir = c.stayInCurrentDir;
        project.AllPathsRelative = c.allPathsRelative;
        // "work dir" lies directly in the case folder, so one ".." leads back to it: counted from
        // there, "..\app.jar" is the case folder's app.jar. Counted from the launcher's own
        // folder, the same paths would miss both the runtime and the archive.
        if (c.allPathsRelative) {
            project.JvmDll = "..\\jre\\bin\\server\\jvm.dll";
            project.Classpath = "..\\app.jar";
        }
        LauncherRun run = Run(Generate(project), {"report"}, {}, Path("elsewhere"));
        ProbeReport report = ProbeReport::Parse(run.out);
        ASSERT_TRUE(report.Complete()) << run.err;
        // The VM reports a Windows path while the table holds Unix ones, so the expected side is
        // converted before comparing.
        EXPECT_EQ(report.Value("cwd"), WindowsPath(c.expected));
    }
}

TEST_F(LauncherSettingsTest, EmbeddedJarsAreExtractedAndDeletedAfterTheEnd) {
    fs::create_directories(Path("packed"));
    // The archive to embed must not stay in the case folder: with AppFolder the launcher extracts
    // to that very place under the same name, and deleting the extracted copy would then delete
    // the source as well.
    fs::rename(Path("embedded.jar"), Path("packed/embedded.jar"));
    // The folder name is derived from the main class, so this text has to stay equal to the
    // AppClass that ProbeProject sets.
    std::string classFolder = EncodeClassName("probe.Main");
    struct Case {
        contract::JarExtraction::type place;
        std::string folder;  // empty: the user's temporary folder, which Wine chooses
    };
    const Case cases[] = {
        {contract::JarExtraction::AppFolder, caseDir_},
        {contract::JarExtraction::AppTempFolder, Path(classFolder)},
        {contract::JarExtraction::SystemTempFolder, ""},
    };
    for (const Case& c : cases) {
        Project project = ProbeProject("place" + std::to_string(c.place) + ".exe");
        project.EmbeddedJars = Path("packed/embedded.jar");
        project.ExtractJarsLocal = c.place;
        project.DeleteJars = 1;
        std::string exe = Generate(project);

        SCOPED_TRACE("place " + std::to_string(c.place));
        LauncherRun run = Run(exe, {"report"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        ProbeReport report = ProbeReport::Parse(run.out);
        ASSERT_TRUE(report.Complete()) << run.err;
        // The class loads only if the archive was really extracted and put on the class path, so
        // the deletion checks further down concern a file that did exist during this run.
        EXPECT_EQ(report.Value("class.cp.Embedded"), "yes");
        std::vector<std::string> classPath = report.Values("cp");
        // One entry for app.jar and one for the extracted archive, in this order; the index 1
        // below relies on it.
        ASSERT_EQ(classPath.size(), 2u);
        std::string extracted = classPath[1];
        if (c.folder.empty()) {
            std::string tail = "\\" + classFolder + "\\embedded.jar";
            // Guards the subtraction in the next check: with a shorter path the unsigned
            // difference would wrap around and substr would throw instead of reporting a failed
            // expectation.
            ASSERT_GT(extracted.size(), tail.size());
            EXPECT_EQ(extracted.substr(extracted.size() - tail.size()), tail);
        } else {
            EXPECT_EQ(extracted, WindowsPath(c.folder + "/embedded.jar"));
        }
        std::string file = UnixPath(extracted);
        EXPECT_TRUE(GoneSoon(file)) << file;
        // The class-named folder goes with its files.
        if (c.place != contract::JarExtraction::AppFolder) {
            // With AppFolder the parent is the case folder itself, which holds the launchers and
            // the runtime link and has to stay, hence the condition.
            EXPECT_TRUE(GoneSoon(fs::path(file).parent_path().string()));
        }
        // Also when the application ends through System.exit.
        run = Run(exe, {"exit", "3"});
        EXPECT_EQ(run.exitCode, 3) << run.err;
        EXPECT_TRUE(GoneSoon(file)) << file;
    }
    // Deletion may touch the extracted copies only; the archive that was embedded is still needed
    // by each following round of the loop.
    EXPECT_TRUE(fs::exists(Path("packed/embedded.jar")));
}

// The console case is ApplicationEndTest's.
TEST_F(LauncherSettingsTest, StandardStreamsGoToFiles) {
    // Two runs are needed to tell appending from starting afresh, since after one run both give
    // the same file. The expected texts are therefore those after the second run; an empty
    // errAfterTwoRuns means that err.log is not looked at, because standard error goes into
    // out.log.
    struct Case {
        const char* name;
        ApplicationKind::type kind;
        std::string errFile;
        std::string outAfterTwoRuns;
        std::string errAfterTwoRuns;
    };
    const Case cases[] = {
        // Standard output appends, standard error starts afresh.
        {"graphical", ApplicationKind::Graphical, "logs\\err.log", "out line\r\nout line\r\n", "err line\r\n"},
        // One file for both streams keeps what either wrote.
        {"shared", ApplicationKind::Console, "logs\\out.log", "out line\r\nerr line\r\nout line\r\nerr line\r\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases append to logs\out.log, so lines left by the first would spoil the second.
        // The test does not create the folder again, so the launcher has to cope with its absence.
        fs::remove_all(Path("logs"));
        Project project = ProbeProject(std::string(c.name) + ".exe");
        project.ApplicationType = c.kind;
        project.RedirectStdOutType = contract::Redirect::ToFile;
        project.RedirectStdErrType = contract::Redirect::ToFile;
        project.RedirectStdOut = "logs\\out.log";
        project.RedirectStdErr = c.errFile;
        project.StdOutAppend = 1;
        project.StdErrAppend = 0;
        std::string exe = Generate(project);
        EXPECT_EQ(Run(exe, {"print"}).exitCode, 0);
        // The exit code of System.exit, in a graphical launcher too.
        LauncherRun run = Run(exe, {"print", "4"});
        EXPECT_EQ(run.exitCode, 4);
        // What goes to the files must not appear on the launcher's own streams as well.
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(ReadFile(Path("logs/out.log")), c.outAfterTwoRuns);
        if (!c.errAfterTwoRuns.empty()) {
            EXPECT_EQ(ReadFile(Path("logs/err.log")), c.errAfterTwoRuns);
        }
    }
}

// Captured for a message at the end; unattended, the message goes to the
// streams the launcher had. Also when System.exit ends the application.
TEST_F(LauncherSettingsTest, GraphicalLauncherShowsCapturedStreamsAtTheEnd) {
    Project project = ProbeProject("graphical.exe");
    project.ApplicationType = ApplicationKind::Graphical;
    project.RedirectStdOutType = contract::Redirect::ToMessage;
    project.RedirectStdErrType = contract::Redirect::ToMessage;
    std::string exe = Generate(project);
    // The captured text has to come out on both ways to the end, the return of main with code 0
    // and System.exit with code 4, because the second does not return to the code that called
    // main.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"print"}, {"print", "4"}}) {
        SCOPED_TRACE(args.size() == 1 ? "main returns" : "System.exit");
        LauncherRun run = Run(exe, args);
        EXPECT_EQ(run.exitCode, args.size() == 1 ? 0 : 4);
        EXPECT_EQ(run.out, "out line\r\n");
        EXPECT_EQ(run.err, "err line\r\n");
    }
}

// JvmDll keeps pointing at the private runtime and only the minimum changes, so this shows that a
// runtime named by the project is held to the minimum too.
TEST_F(LauncherSettingsTest, MinimumVersionIsCheckedAgainstTheRuntimesRelease) {
    // The closing quote belongs to the searched text, so a release such as 1.8.0_202 does not
    // match and skips the test. The table below holds only for exactly 1.8.0: against a later
    // update, a minimum of 1.8.1 or 9 might no longer be the nearest step above.
    std::string release = ReadFile(runtimeHome_ + "/release");
    if (release.find("JAVA_VERSION=\"1.8.0\"") == std::string::npos)
        GTEST_SKIP() << "the versions of this case are chosen around 1.8.0; the runtime's release says " << release;
    struct Case {
        const char* minimum;
        bool starts;
    };
    // 1.8.0 itself is every other case's minimum.
    const Case cases[] = {{"1.7.0_80", true}, {"1.8.1", false}, {"9", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        Project project = ProbeProject(std::string("min-") + c.minimum + ".exe");
        project.JvmMinVer = c.minimum;
        LauncherRun run = Run(Generate(project), {"report"});
        if (c.starts) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(ProbeReport::Parse(run.out).Complete());
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.out, "");
            // The message repeats the minimum as the project gives it, "9" and not a padded form
            // such as "9.0.0".
            EXPECT_EQ(run.err, std::string("Unable to locate suitable Java Runtime (min ") + c.minimum +
                                   ") on this machine.\r\n");
        }
    }
}

TEST_F(LauncherSettingsTest, RuntimeIsFoundThroughJavaHome) {
    Project project = ProbeProject();
    // Without a JvmDll the private runtime beside the launcher is out of play, although the link
    // to it is still in the case folder.
    project.JvmDll = "";
    project.JvmSearchOrder = "5";
    std::string exe = Generate(project);
    LauncherRun found = Run(exe, {"report"}, {{"JAVA_HOME", WindowsPath(runtimeHome_)}});
    EXPECT_EQ(found.exitCode, 0) << found.err;
    EXPECT_TRUE(ProbeReport::Parse(found.out).Complete());
    // The same launcher has to fail without the variable; this ties the success of the first run
    // to JAVA_HOME and not to some other place where a runtime could be found.
    LauncherRun unset = Run(exe, {"report"});
    EXPECT_EQ(unset.exitCode, 1);
    EXPECT_EQ(unset.err, "Unable to locate suitable Java Runtime (min 1.8.0) on this machine.\r\n");
}

}  // namespace
}  // namespace corvane::test
