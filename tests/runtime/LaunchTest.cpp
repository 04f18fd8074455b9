// What a launcher hands to the JVM: options, class path, main class,
// arguments, working directory, priority, and how it ends.

#include <filesystem>

#include "tests/runtime/support/WineTest.h"
#include "tests/support/CaseName.h"

namespace corvane::test {
namespace {

// Builds launchers from numbered settings, runs them against a test JVM that logs what it is asked
// to do, and compares that log, the exit code and the output streams with what the settings call
// for. SetUp installs a JVM in jre for each test, and PrivateJvmSetup makes a setup that uses it.
// A test then fills in settings and Build turns them into an executable, so a setting changed
// later needs another Build. The JVM's options are logged in order with the class path first,
// which the tests rely on when they index them.
class LaunchTest : public WineTest {
protected:
    void SetUp() override {
        WineTest::SetUp();
        jvm_ = InstallTestJvm("jre");
    }
    std::string jvm_;
};

TEST_F(LaunchTest, StartsMainWithOptionsFromSettingsAndIniFile) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.settings[1003] = "-Xmx256m  -Dapp.home=%CORVANE_TEST_HOME% -verbose:gc";
    setup.settings[1014] = "app.ini";
    setup.SetMainClass("com.example.shop.Main");
    WriteFile(Path("app.ini"), "# tuning\r\n-Xmx1g\r\n\r\n  -Dfrom.ini=yes  \r\n#-Dskipped=1\r\n");
    LauncherRun run = Run(Build(setup), {}, {{"CORVANE_TEST_HOME", "C:\\shop"}});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> options = run.Values("option");
    // One class path, three options from setting 1003 and two from the ini file. Its comment
    // lines, the empty line and the blanks around -Dfrom.ini are left out.
    ASSERT_EQ(options.size(), 6u);
    EXPECT_EQ(options[0].rfind("-Djava.class.path=", 0), 0u);
    EXPECT_EQ(options[1], "-Xmx256m");
    EXPECT_EQ(options[2], "-Dapp.home=C:\\shop");
    EXPECT_EQ(options[3], "-verbose:gc");
    // Both -Xmx values are handed over, the one from the ini file later, and HotSpot goes by the
    // last.
    EXPECT_EQ(options[4], "-Xmx1g");
    EXPECT_EQ(options[5], "-Dfrom.ini=yes");
    EXPECT_EQ(run.Value("exithook"), "set");
    // 65538 is 0x00010002, major version 1 in the upper half and minor version 2 in the lower.
    EXPECT_EQ(run.Value("version"), "65538");  // JNI 1.2
    EXPECT_EQ(run.Value("findclass"), "com/example/shop/Main");
    EXPECT_EQ(run.Value("method"), "main");
    EXPECT_EQ(run.Value("signature"), "([Ljava/lang/String;)V");
    EXPECT_EQ(run.Value("arraytype"), "java/lang/String");
    EXPECT_EQ(run.Value("main"), "com/example/shop/Main");
    EXPECT_EQ(run.Value("dependency"), "42");
    EXPECT_EQ(run.Value("detach"), "main");
    EXPECT_EQ(run.Value("destroy"), "done");
}

TEST_F(LaunchTest, QuotesGroupAnOptionAsOnACommandLine) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.settings[1003] =
        "\"-Dname=a b\" -Xmx64m -Dx=\"a b\" \"-Dp=C:\\my dir\\\\\" \"\" -Dq=\\\"x\\\" "
        "-Dhome=%CORVANE_TEST_HOME%";
    setup.settings[1014] = "app.ini";
    WriteFile(Path("app.ini"), "\"-Dini=x y\" -Dz=1\r\n-Dpath=%CORVANE_TEST_HOME%\r\n");
    // The value contains a space, so variables have to be expanded after the text is split; the
    // other way round, -Dhome would break into two options.
    LauncherRun run = Run(Build(setup), {}, {{"CORVANE_TEST_HOME", "C:\\Program Files\\shop"}});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> options = run.Values("option");
    ASSERT_FALSE(options.empty());
    options.erase(options.begin());  // the class path
    EXPECT_EQ(options, (std::vector<std::string>{"-Dname=a b", "-Xmx64m", "-Dx=a b", "-Dp=C:\\my dir\\", "-Dq=\"x\"",
                                                 "-Dhome=C:\\Program Files\\shop", "-Dini=x y", "-Dz=1",
                                                 "-Dpath=C:\\Program Files\\shop"}));
}

TEST_F(LaunchTest, ClassPathTakesFilesFoldersAndExpandsVariables) {
    // b.jar is written before a.jar but expected after it, so the order in which the files were
    // made must not show in the class path.
    WriteFile(Path("lib/b.jar"), "b");
    WriteFile(Path("lib/a.jar"), "a");
    WriteFile(Path("lib/readme.txt"), "not an archive");
    WriteFile(Path("lib/sub/c.ZIP"), "c");
    WriteFile(Path("lib/sub/deeper/d.jar"), "d");
    WriteFile(Path("plugins/p.jar"), "p");
    WriteFile(Path("plugins/nested/skipped.jar"), "x");
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    // main.jar does not exist and is passed on all the same. A plain folder is searched with its
    // subfolders and the extension matched in any case, so c.ZIP counts and readme.txt does not;
    // plugins\* takes that folder alone, which leaves out nested\skipped.jar. The blank before
    // %EXTRA_DIR% and the empty entries at the end vanish.
    setup.settings[1004] = "main.jar;lib; %EXTRA_DIR%\\extra.jar;plugins\\*;;";
    LauncherRun run = Run(Build(setup), {}, {{"EXTRA_DIR", "C:\\extras"}});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string dir = WindowsPath(caseDir_);
    EXPECT_EQ(run.Values("option").at(0), "-Djava.class.path=" + dir + "\\main.jar;" + dir + "\\lib\\a.jar;" + dir +
                                              "\\lib\\b.jar;" + dir + "\\lib\\sub\\c.ZIP;" + dir +
                                              "\\lib\\sub\\deeper\\d.jar;C:\\extras\\extra.jar;" + dir +
                                              "\\plugins\\p.jar");
}

TEST_F(LaunchTest, RelativePathsFollowTheWorkingDirectoryWhenAllPathsRelative) {
    WriteFile(Path("work/lib/w.jar"), "w");
    std::string jvm = InstallTestJvm("work/rt");
    LauncherSetup setup;
    setup.settings[1002] = "rt\\bin\\server\\jvm.dll";
    setup.settings[1005] = "0";
    setup.settings[1011] = "work";
    // Makes relative paths start from the folder in setting 1011. The rt runtime and w.jar exist
    // below work alone, so resolving them against the exe's folder would find neither.
    setup.settings[1015] = "1";
    setup.settings[1004] = "lib";
    LauncherRun run = Run(Build(setup));

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Value("jvm"), WindowsPath(jvm));
    EXPECT_EQ(run.Value("cwd"), WindowsPath(Path("work")));
    EXPECT_EQ(run.Values("option").at(0), "-Djava.class.path=" + WindowsPath(Path("work/lib/w.jar")));
}

TEST_F(LaunchTest, PrivateRuntimeIsRelativeToTheExeFolderByDefault) {
    LauncherSetup setup;
    setup.settings[1002] = "jre\\bin\\server\\jvm.dll";
    setup.settings[1005] = "0";
    std::string elsewhere = Path("elsewhere");
    std::filesystem::create_directories(elsewhere);
    // The launcher is started from another folder, yet both the runtime and the working directory
    // are expected to follow the exe's folder.
    LauncherRun run = Run(Build(setup), {}, {}, elsewhere);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Value("jvm"), WindowsPath(jvm_));
    EXPECT_EQ(run.Value("cwd"), WindowsPath(caseDir_));
}

TEST_F(LaunchTest, WorkingDirectoryFollowsAppDirOrStaysCurrent) {
    std::filesystem::create_directories(Path("data"));
    std::filesystem::create_directories(Path("start"));
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.settings[1011] = "data";
    EXPECT_EQ(Run(Build(setup, "appdir.exe"), {}, {}, Path("start")).Value("cwd"), WindowsPath(Path("data")));
    // 1016 wins over 1011: "data" is still configured, but the launcher keeps the folder it was
    // started in.
    setup.settings[1016] = "1";
    EXPECT_EQ(Run(Build(setup, "stay.exe"), {}, {}, Path("start")).Value("cwd"), WindowsPath(Path("start")));
}

TEST_F(LaunchTest, MissingAppDirIsReported) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.settings[1011] = "nowhere";
    LauncherRun run = Run(Build(setup));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Error accessing file/directory: " + WindowsPath(Path("nowhere"))), std::string::npos)
        << run.err;
    EXPECT_FALSE(run.Has("main"));
}

struct ArgumentCase {
    const char* name;
    std::string staticOptions;
    std::string defaultOptions;
    std::vector<std::string> commandLine;
    std::vector<std::string> expected;
};

class ArgumentTest : public LaunchTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentTest, ReachesMain) {
    const ArgumentCase& c = GetParam();
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    // Static options go in front whatever the command line holds; the defaults from 1013 are used
    // only if it is empty.
    setup.settings[1035] = c.staticOptions;
    setup.settings[1013] = c.defaultOptions;
    LauncherRun run = Run(Build(setup), c.commandLine);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // In the case without arguments the arg list is empty whether or not main ran; an argc of "0"
    // shows that it did.
    EXPECT_EQ(run.Value("argc"), std::to_string(c.expected.size()));
    EXPECT_EQ(run.Values("arg"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ArgumentTest,
    ::testing::Values(
        ArgumentCase{"none", "", "", {}, {}},
        ArgumentCase{"defaults_without_command_line", "", "-port 80 \"two words\"", {}, {"-port", "80", "two words"}},
        ArgumentCase{"command_line_replaces_defaults", "", "-port 80", {"-x", "y z"}, {"-x", "y z"}},
        ArgumentCase{"static_first", "--static \"s p\"", "-d", {"given"}, {"--static", "s p", "given"}},
        ArgumentCase{"static_and_defaults", "--static", "-d", {}, {"--static", "-d"}},
        ArgumentCase{"quotes_and_backslashes", "", "a\\\\\\\"b \"c\\\\\" d\"\"e", {}, {"a\\\"b", "c\\", "de"}},
        ArgumentCase{"non_ascii", "Größe", "", {"日本語", "Ωmega"}, {"Größe", "日本語", "Ωmega"}}),
    [](const ::testing::TestParamInfo<ArgumentCase>& info) { return std::string(info.param.name); });

TEST_F(LaunchTest, NonAnsiClassPathUsesShortNames) {
    WriteFile(Path("Ωmega/app.jar"), "jar");
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.settings[1004] = "Ωmega\\app.jar";
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string classPath = run.Values("option").at(0);
    // JVM options are passed in the platform's ANSI encoding, which may have no Ω. A short 8.3
    // name stands in for the folder, and cpreadable shows that it still leads to the file.
    EXPECT_EQ(classPath.find("Ω"), std::string::npos) << classPath;
    EXPECT_EQ(run.Values("cpreadable"), std::vector<std::string>{"1"}) << classPath;
}

TEST_F(LaunchTest, ProcessPriorityFollowsSetting) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.settings[1033] = "4";
    // The setting's numbers are the launcher's own, not Windows' class values: 4 yields 0x4000 and
    // 1 yields 0x80.
    EXPECT_EQ(Run(Build(setup, "below.exe")).Value("priority"), std::to_string(0x4000));  // BELOW_NORMAL
    setup.settings[1033] = "1";
    EXPECT_EQ(Run(Build(setup, "high.exe")).Value("priority"), std::to_string(0x80));  // HIGH
}

struct ExitCase {
    const char* mainClass;
    int exitCode;
};

class ExitCodeTest : public LaunchTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitCodeTest, IsTheApplicationsOwn) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass(GetParam().mainClass);
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
}

// Exit42 and ThreadExit7 keep their own codes; an exception thrown from main and a class that
// cannot be found both end in 1.
INSTANTIATE_TEST_SUITE_P(Exits, ExitCodeTest,
                         ::testing::Values(ExitCase{"test.Main", 0}, ExitCase{"test.Exit42", 42},
                                           ExitCase{"test.Throw", 1}, ExitCase{"test.Missing", 1},
                                           ExitCase{"test.ThreadExit7", 7}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) {
                             return CaseName(info.index, info.param.mainClass);
                         });

TEST_F(LaunchTest, WaitsForNonDaemonThreadsBeforeExit) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.ThreadEnd");
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> order;
    // The log keeps the order of events, so picking out these two keys shows that the thread
    // finished before the VM was destroyed.
    for (const auto& [key, value] : run.log)
        if (key == "thread" || key == "destroy") order.push_back(key);
    EXPECT_EQ(order, (std::vector<std::string>{"thread", "destroy"}));
}

TEST_F(LaunchTest, ExceptionInMainIsDescribedAndReported) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Throw");
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 1);
    // The exception has to turn up twice, once in the VM's own description and once in the
    // launcher's message, and the VM is still destroyed afterwards.
    EXPECT_EQ(run.Value("describe"), "java.lang.IllegalStateException: boom");
    EXPECT_NE(run.err.find("Error invoking method: test.Throw.main(String[])"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("java.lang.IllegalStateException: boom"), std::string::npos) << run.err;
    EXPECT_EQ(run.Value("destroy"), "done");
}

TEST_F(LaunchTest, MissingMainClassIsReported) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Missing");
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Error locating class: test.Missing"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("NoClassDefFoundError"), std::string::npos) << run.err;
    EXPECT_FALSE(run.Has("main"));
}

TEST_F(LaunchTest, FailedVmCreationIsReported) {
    LauncherRun run = Run(Build(PrivateJvmSetup(jvm_)), {}, {{"CORVANE_TESTJVM_FAIL", "1"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Unable to create JVM instance using " + WindowsPath(jvm_)), std::string::npos) << run.err;
}

TEST_F(LaunchTest, GraphicalLauncherRunsTheSame) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.console = false;
    setup.SetMainClass("test.Exit3");
    LauncherRun run = Run(Build(setup), {"gui arg"});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_EQ(run.Values("arg"), std::vector<std::string>{"gui arg"});
}

TEST_F(LaunchTest, RedirectsStandardStreamsToFiles) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Missing");
    setup.settings[1026] = "1";
    setup.settings[1028] = "logs.txt";
    WriteFile(Path("logs.txt"), "old\n");
    LauncherRun run = Run(Build(setup, "overwrite.exe"));
    EXPECT_NE(ReadFile(Path("logs.txt")).find("Error locating class: test.Missing"), std::string::npos);
    EXPECT_EQ(ReadFile(Path("logs.txt")).find("old"), std::string::npos);
    setup.settings[1043] = "1";
    Run(Build(setup, "append.exe"));
    std::string log = ReadFile(Path("logs.txt"));
    // Different first and last positions mean the message is there at least twice, once from each
    // run. If it were missing, both would be npos and the check would fail.
    EXPECT_NE(log.find("Error locating class"), log.rfind("Error locating class")) << log;
}

TEST_F(LaunchTest, BothStreamsIntoOneFileShareIt) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Print");
    setup.settings[1025] = "1";
    setup.settings[1026] = "1";
    setup.settings[1027] = "both.log";
    // Comparing the two settings as text would miss this. Opened separately, the two streams would
    // each write from their own position and overwrite one another's lines.
    setup.settings[1028] = ".\\BOTH.log";  // the same file by another name
    WriteFile(Path("both.log"), "old\n");
    LauncherRun run = Run(Build(setup, "overwrite.exe"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Path("both.log")), "out line\nerr line\n");
    // Kept when either stream asks to append.
    setup.settings[1043] = "1";
    Run(Build(setup, "append.exe"));
    EXPECT_EQ(ReadFile(Path("both.log")), "out line\nerr line\nout line\nerr line\n");
}

TEST_F(LaunchTest, RedirectFilesGetTheirMissingFolders) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Print");
    setup.settings[1025] = "1";
    setup.settings[1026] = "1";
    setup.settings[1027] = "logs\\out.log";
    // Neither logs nor logs\errors exists yet, so more than one level of folders has to be
    // created.
    setup.settings[1028] = "logs\\errors\\err.log";
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Value("main"), "test/Print");
    EXPECT_EQ(ReadFile(Path("logs/out.log")), "out line\n");
    EXPECT_EQ(ReadFile(Path("logs/errors/err.log")), "err line\n");
}

TEST_F(LaunchTest, GraphicalLauncherCollectsOutputToShowAtTheEnd) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.console = false;
    setup.SetMainClass("test.Print");
    setup.settings[1025] = "0";
    setup.settings[1026] = "0";
    LauncherRun direct = Run(Build(setup, "direct.exe"));
    setup.settings[1025] = "2";
    setup.settings[1026] = "2";
    // Dialogs are suppressed in tests, so the collected text goes back to the
    // launcher's own streams at the end instead of a message box.
    LauncherRun collected = Run(Build(setup, "collected.exe"));
    EXPECT_EQ(collected.exitCode, 0) << collected.err;
    // A changed handle shows that the launcher put its own target in place of stdout. For the
    // console launcher further down, the same settings are expected to leave the handle as it was
    // in the direct run.
    EXPECT_NE(collected.Value("stdout_handle"), direct.Value("stdout_handle"));
    EXPECT_EQ(collected.out, "out line\n");
    EXPECT_EQ(collected.err, "err line\n");
    // A console launcher leaves its console alone.
    setup.console = true;
    LauncherRun console = Run(Build(setup, "console.exe"));
    EXPECT_EQ(console.Value("stdout_handle"), direct.Value("stdout_handle"));
    EXPECT_EQ(console.out, "out line\n");
}

// What a graphical launcher collected is shown after the process's end,
// however the application ends it: a VM may skip the exit hook.
TEST_F(LaunchTest, OutputOfSystemExitIsStillCollected) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.console = false;
    setup.SetMainClass("test.PrintExit3");
    setup.settings[1025] = "2";
    setup.settings[1026] = "2";
    std::string exe = Build(setup);
    for (bool hookCalled : {true, false}) {
        SCOPED_TRACE(hookCalled ? "exit hook called" : "exit hook skipped");
        std::map<std::string, std::string> env;
        // Without the hook the launcher gets no call when the application exits, so collecting
        // must not depend on it. The same executable serves both rounds.
        if (!hookCalled) env["CORVANE_TESTJVM_NO_EXIT_HOOK"] = "1";
        LauncherRun run = Run(exe, {}, env);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "out line\n");
        EXPECT_EQ(run.Value("main"), "test/PrintExit3");
    }
}

}  // namespace
}  // namespace corvane::test
