// Embedded JARs: where they are extracted, reuse of unchanged files,
// deletion at the end, and entry names that could escape the folder.

#include <chrono>
#include <filesystem>
#include <thread>

#include "contract/LauncherContract.h"
#include "tests/runtime/support/WineTest.h"
#include "tests/support/CaseName.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t jan2020 = 132223104000000000ULL;  // 2020-01-01 as FILETIME

class EmbeddedJarsTest : public WineTest {
protected:
    void SetUp() override {
        WineTest::SetUp();
        jvm_ = InstallTestJvm("jre");
    }
    LauncherSetup EmbeddingSetup(int place, bool deleteJars, const std::string& mainClass = "test.Main") {
        LauncherSetup setup = PrivateJvmSetup(jvm_);
        setup.SetMainClass(mainClass);
        setup.settings[1007] = std::to_string(place);
        setup.settings[1006] = deleteJars ? "1" : "0";
        setup.settings[1004] = "lib.jar";
        setup.embedded = {{"\\app.jar", jan2020, "app content"},
                          {"\\util.zip", jan2020 + 10000000, "zip"},
                          {"\\empty.jar", jan2020, ""}};
        return setup;
    }
    // Waits a few seconds for a path to disappear.
    static bool GoneSoon(const std::string& path) {
        for (int i = 0; i < 100 && Exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return !Exists(path);
    }
    std::string jvm_;
};

TEST_F(EmbeddedJarsTest, ExtractsBesideTheExeAndAddsThemAfterTheClassPath) {
    LauncherRun run = Run(Build(EmbeddingSetup(0, false)));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string dir = WindowsPath(caseDir_);
    EXPECT_EQ(run.Values("option").at(0), "-Djava.class.path=" + dir + "\\lib.jar;" + dir + "\\app.jar;" + dir +
                                              "\\util.zip;" + dir + "\\empty.jar");
    EXPECT_EQ(ReadFile(Path("app.jar")), "app content");
    EXPECT_EQ(ReadFile(Path("util.zip")), "zip");
    EXPECT_TRUE(Exists(Path("empty.jar")));
    EXPECT_EQ(ReadFile(Path("empty.jar")), "");
}

TEST_F(EmbeddedJarsTest, ExtractsIntoTheClassNamedSubfolder) {
    std::string folder = EncodeClassName("test.Main");
    LauncherRun run = Run(Build(EmbeddingSetup(1, false)));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Path(folder + "/app.jar")), "app content");
    // Files keep the packed time.
    auto unixSeconds = [](std::uint64_t fileTime) {
        return static_cast<long long>(fileTime / 10000000 - 11644473600ULL);
    };
    auto written = fs::last_write_time(Path(folder + "/util.zip"));
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::file_clock::to_sys(written).time_since_epoch())
            .count();
    EXPECT_EQ(seconds, unixSeconds(jan2020 + 10000000));
}

TEST_F(EmbeddedJarsTest, ExtractsIntoTheUsersTemporaryFolder) {
    LauncherRun run = Run(Build(EmbeddingSetup(2, false)));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string classPath = run.Values("option").at(0);
    std::string expectedTail = "\\" + EncodeClassName("test.Main") + "\\app.jar;";
    EXPECT_NE(classPath.find(expectedTail), std::string::npos) << classPath;
    EXPECT_NE(classPath.find("Temp\\"), std::string::npos) << classPath;
    EXPECT_EQ(run.Values("cpreadable"), (std::vector<std::string>{"0", "1", "1", "1"}));  // lib.jar is absent
}

TEST_F(EmbeddedJarsTest, ReusesAnUnchangedFileAndRewritesAChangedOne) {
    std::string exe = Build(EmbeddingSetup(0, false));
    Run(exe);
    // Same size and time: left as it is, whatever it holds.
    auto time = fs::last_write_time(Path("app.jar"));
    WriteFile(Path("app.jar"), "APP CONTENT");
    fs::last_write_time(Path("app.jar"), time);
    // Different size: written again.
    WriteFile(Path("util.zip"), "something longer");
    LauncherRun run = Run(exe);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadFile(Path("app.jar")), "APP CONTENT");
    EXPECT_EQ(ReadFile(Path("util.zip")), "zip");
}

// The test JVM holds its class path open until its process ends, as Java
// does, so the files can go only after the launcher's process has ended.
TEST_F(EmbeddedJarsTest, DeletesExtractedFilesOnceTheApplicationHasEnded) {
    struct Case {
        const char* name;
        std::string mainClass;
        std::map<std::string, std::string> env;
        int exitCode;
    };
    const Case cases[] = {
        {"main returns", "test.Main", {}, 0},
        {"System.exit", "test.Exit5", {}, 5},
        // Nothing at the end may hang on the hook: a VM may ignore it.
        {"System.exit without the exit hook", "test.Exit6", {{"CORVANE_TESTJVM_NO_EXIT_HOOK", "1"}}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string folder = Path(EncodeClassName(c.mainClass));
        LauncherRun run = Run(Build(EmbeddingSetup(1, true, c.mainClass), c.mainClass + ".exe"), {}, c.env);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        // Extracted and readable while the application ran.
        EXPECT_EQ(run.Values("cpreadable"), (std::vector<std::string>{"0", "1", "1", "1"}));
        EXPECT_TRUE(GoneSoon(folder));
    }
    std::string folder = Path(EncodeClassName("test.Main"));
    // Beside the launcher the files go and the folder stays.
    LauncherRun run = Run(Build(EmbeddingSetup(0, true), "beside.exe"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* name : {"app.jar", "util.zip", "empty.jar"}) EXPECT_TRUE(GoneSoon(Path(name))) << name;
    EXPECT_TRUE(Exists(Path("beside.exe")));
    // And kept without DeleteJars.
    Run(Build(EmbeddingSetup(1, false), "keep.exe"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    EXPECT_TRUE(Exists(folder + "/app.jar"));
}

// The cleanup copy as the launcher starts it, here for a process long gone:
// a file someone else already removed is no failure.
TEST_F(EmbeddedJarsTest, CleanupPassesOverAFileAlreadyGone) {
    std::string folder = Path(EncodeClassName("test.Main"));
    std::string exe = Build(EmbeddingSetup(1, false));
    ASSERT_EQ(Run(exe).exitCode, 0);
    ASSERT_TRUE(fs::remove(folder + "/util.zip"));
    const std::u16string wideSwitch = contract::EndWatchSwitch;
    LauncherRun cleanup = Run(exe, {std::string(wideSwitch.begin(), wideSwitch.end()), "4294967295", "1"});
    EXPECT_EQ(cleanup.exitCode, 0);
    EXPECT_FALSE(Exists(folder + "/app.jar"));
    EXPECT_FALSE(Exists(folder + "/empty.jar"));
    EXPECT_FALSE(Exists(folder)) << "the emptied folder goes too";
    EXPECT_FALSE(cleanup.Has("main")) << "the copy starts no application";
}

// The copy that deletes the JARs once the launcher has ended, run directly
// for a process that is gone already.
TEST_F(EmbeddedJarsTest, CleanupCopyDeletesOnlyTheExtractedFiles) {
    std::string exe = Build(EmbeddingSetup(1, true));
    std::string folder = Path(EncodeClassName("test.Main"));
    const std::u16string wideSwitch = contract::EndWatchSwitch;
    const std::vector<std::string> cleanup = {std::string(wideSwitch.begin(), wideSwitch.end()), "4294967295", "0"};
    // Already deleted with its folder (a VM that closed its JARs lets the
    // launcher do it): nothing left, success.
    EXPECT_EQ(Run(exe, cleanup).exitCode, 0);
    // Extracted files go; a file of someone else's stays, and the folder with it.
    for (const char* name : {"app.jar", "util.zip", "empty.jar", "notes.txt"}) WriteFile(folder + "/" + name, "x");
    EXPECT_EQ(Run(exe, cleanup).exitCode, 0);
    for (const char* name : {"app.jar", "util.zip", "empty.jar"}) EXPECT_FALSE(Exists(folder + "/" + name)) << name;
    EXPECT_TRUE(Exists(folder + "/notes.txt"));
}

class HostileNameTest : public EmbeddedJarsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(HostileNameTest, IsRejectedAndNothingIsWritten) {
    fs::create_directories(Path("out"));
    LauncherSetup setup = EmbeddingSetup(1, false);
    setup.embedded = {{"\\good.jar", jan2020, "good"}, {GetParam(), jan2020, "evil"}};
    std::string exe = Build(setup, "out/app.exe");
    LauncherRun run = Run(exe);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Error writing to file/directory: "), std::string::npos) << run.err;
    EXPECT_FALSE(run.Has("main"));
    for (const auto& entry : fs::recursive_directory_iterator(caseDir_))
        EXPECT_EQ(entry.path().filename().string().find("evil"), std::string::npos) << entry.path();
    EXPECT_FALSE(Exists(Path("out/" + EncodeClassName("test.Main") + "/good.jar")));
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNameTest,
                         ::testing::Values("\\..\\evil.jar", "..\\..\\evil.jar", "/../evil.jar", "sub\\evil.jar",
                                           "C:evil.jar", "\\\\server\\evil.jar", "..", "", "evil.jar:stream", "CON",
                                           "nul.jar",
                                           // Bad from the first character on, nothing bad after it.
                                           "\\:evil.jar", "\\*evil.jar", "\\|evil.jar", "\\\"evil.jar", "\\<evil.jar",
                                           "\\>evil.jar", "\\?evil.jar",
                                           "\\\x01"
                                           "evil.jar"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return CaseName(info.index, info.param);
                         });

TEST_F(EmbeddedJarsTest, DamagedDataIsReported) {
    LauncherSetup setup = EmbeddingSetup(0, false);
    setup.embedded = {{"\\a.jar", jan2020, "abc"}};
    std::string exe = Build(setup);
    // Claim more entries than there are: the data ends early.
    std::string bytes = ReadFile(exe);
    std::string packed = PackJarData(setup.embedded);
    auto at = bytes.find(packed);
    ASSERT_NE(at, std::string::npos);
    bytes[at] = 2;
    WriteFile(exe, bytes);
    LauncherRun run = Run(exe);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("Error accessing file/directory: "), std::string::npos) << run.err;
    EXPECT_FALSE(Exists(Path("a.jar")));
}

}  // namespace
}  // namespace corvane::test
