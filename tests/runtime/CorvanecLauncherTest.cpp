// Launchers written by the corvanec program for the run's machine (the
// 64-bit launcher for x64, the ARM64 one under the emulated arm64 Wine),
// with the test JVM as their private runtime.

#include <filesystem>

#include "tests/runtime/support/TestMachine.h"
#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

class CorvanecLauncherTest : public WineTest {
protected:
    // Writes a console project whose launcher for this run's machine is
    // app.exe, runs corvanec on it and returns the launcher's path.
    std::string Generate(const std::string& mainClass) {
        const std::string target = MachineOfTheRun() == TestMachine::Arm64 ? "TargetExeArm64" : "TargetExe64";
        WriteFile(Path("app.cvp"), "\xEF\xBB\xBF[Corvane Project Definition]\r\nApplicationType=0\r\n" + target +
                                       "=app.exe\r\nClasspath=app.jar\r\nAppClass=" + mainClass +
                                       "\r\nJvmDll=jre\\bin\\server\\jvm.dll\r\nJvmSearchOrder=0\r\nJvmMinVer=1.8\r\n");
        ProcessResult generated = RunProgram({CORVANE_TEST_PROGRAM_DIR "/corvanec", Path("app.cvp")});
        EXPECT_EQ(generated.exitCode, 0) << generated.out << generated.err;
        return Path("app.exe");
    }
};

TEST_F(CorvanecLauncherTest, StartsTheApplicationWithItsArgumentsAndReturnsItsExitCode) {
    InstallTestJvm("jre");
    WriteFile(Path("app.jar"), "jar");
    LauncherRun run = Run(Generate("test.Exit42"), {"first", "two words"});
    EXPECT_EQ(run.exitCode, 42) << run.err;
    EXPECT_EQ(run.Value("main"), "test/Exit42");
    EXPECT_EQ(run.Values("arg"), (std::vector<std::string>{"first", "two words"}));
    EXPECT_EQ(run.Values("option").at(0), "-Djava.class.path=" + WindowsPath(Path("app.jar")));
}

TEST_F(CorvanecLauncherTest, WithoutJavaPrintsTheNoJavaMessageAndFails) {
    LauncherRun run = Run(Generate("test.Main"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err, "Unable to locate suitable Java Runtime (min 1.8) on this machine.\r\n");
    EXPECT_FALSE(run.Has("main"));
}

}  // namespace
}  // namespace corvane::test
