/*
 * Runs RunProcess against a real helper program, where a mode word such as "mixed" or "exit"
 * selects what the helper does. The runner appends the child's output to the caller's string and
 * returns its exit code, or -1 with an error line when no process could be started. The tests
 * cover complete and ordered output, exit codes, the command line, the working folder, program
 * lookup and the moment the runner returns.
 */
#include "core/generate/ProcessRunner.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

const std::string Tool = RUNNER_TOOL;

// The program is given separately, so "runner_tool" only fills the place of the program name in
// the command line and the mode word comes second.
int RunTool(const std::string& arguments, std::string& output) {
    return RunProcess(Tool, "runner_tool " + arguments, std::nullopt, output);
}

TEST(Win32RunProcess, ToolWithoutOutput) {
    std::string output;
    EXPECT_EQ(RunTool("silent", output), 0);
    EXPECT_EQ(output, "");
}

TEST(Win32RunProcess, MixedOutputArrivesWholeAndInWriteOrder) {
    std::string expected;
    for (int i = 0; i < 400; ++i) expected += (i % 2 == 0 ? "out line " : "err line ") + std::to_string(i) + "\r\n";
    // The 400 lines add up to 5490 bytes; this guard stops the test from quietly shrinking to 4096
    // or less if the line count is lowered.
    ASSERT_GT(expected.size(), 4096u);
    std::string output;
    EXPECT_EQ(RunTool("mixed 400", output), 0);
    EXPECT_EQ(output, expected);
}

TEST(Win32RunProcess, CollectsMoreThanThePipeHolds) {
    std::string output;
    EXPECT_EQ(RunTool("bytes 1000000", output), 0);
    ASSERT_EQ(output.size(), 1000000u);
    EXPECT_EQ(output.substr(0, 3), "abc");
    // The expected letter follows a pattern that restarts every 65536 bytes: the last index 999999
    // leaves 16959, which leaves 7 modulo 26, so 'h'. A lost or repeated block would shift it.
    EXPECT_EQ(output.back(), static_cast<char>('a' + (1000000 - 1) % (1 << 16) % 26));
}

TEST(Win32RunProcess, KeepsTheLastLineOfAToolThatEndsAtOnce) {
    // Losing the last output is a race between the tool's exit and the reading of its pipe, so one
    // good round would prove little.
    for (int round = 0; round < 10; ++round) {
        std::string output;
        EXPECT_EQ(RunTool("last", output), 0);
        EXPECT_EQ(output, "the last line\r\n");
    }
}

TEST(Win32RunProcess, ReturnsTheExitCodeWithoutAnErrorLine) {
    struct Case {
        const char* code;
        int expected;
    };
    // A tool may itself return -1, the value that also reports a failed start. Only the missing
    // error line tells the two apart, hence the check on output.
    for (const Case& c : {Case{"1", 1}, Case{"3", 3}, Case{"-1", -1}}) {
        std::string output = "kept ";
        EXPECT_EQ(RunTool(std::string("exit ") + c.code, output), c.expected) << c.code;
        EXPECT_EQ(output, "kept ");
    }
}

TEST(Win32RunProcess, AMissingProgramIsARunnerFailure) {
    std::string output = "before\n";
    EXPECT_EQ(RunProcess("C:\\no\\such\\tool.exe", "tool", std::nullopt, output), -1);
    EXPECT_EQ(output, "before\nERROR: Unable to create required process.\n");
    output.clear();
    // With no program given, the first word of the command line names it, and a failed lookup is
    // reported in the same way.
    EXPECT_EQ(RunProcess(std::nullopt, "corvane-no-such-tool.exe --help", std::nullopt, output), -1);
    EXPECT_EQ(output, "ERROR: Unable to create required process.\n");
}

// The tool splits its own command line; the runner passes it unchanged.
TEST(Win32RunProcess, PassesTheCommandLineAsItIs) {
    std::string output;
    // The first word takes the program-name place and is echoed too, which shows that the runner
    // puts nothing in front. The escaped quote arrives as a"b and the empty pair of quotes as an
    // empty argument.
    ASSERT_EQ(RunProcess(Tool, R"(-Bstatic args "two words" a\"b "" "Ελληνικά 漢字 100%")", std::nullopt, output), 0);
    EXPECT_EQ(output, "[-Bstatic]\r\n[args]\r\n[two words]\r\n[a\"b]\r\n[]\r\n[Ελληνικά 漢字 100%]\r\n");
}

TEST(Win32RunProcess, GivesTheToolNoInput) {
    std::string output;
    EXPECT_EQ(RunTool("stdin", output), 0);
    EXPECT_EQ(output, "0\r\n");
}

TEST(Win32RunProcess, RunsInTheGivenFolder) {
    test::ScratchFolder scratch;
    std::string output;
    EXPECT_EQ(RunProcess(Tool, "runner_tool cwd", scratch.Path().string(), output), 0);
    EXPECT_EQ(output, scratch.Path().string() + "\r\n");
}

// Windows looks beside the running program before the current directory.
TEST(Win32RunProcess, FindsABareNameInTheProgramFolderFirst) {
    test::ScratchFolder scratch;
    // The scratch folder's name makes this one distinct, so the copy in the shared program folder
    // does not clash with another run's.
    const std::string name = "corvane-probe-" + scratch.Path().filename().string() + ".exe";
    const fs::path inProgramFolder = fs::path(platform::ProgramFolder()) / name;
    fs::copy_file(Tool, inProgramFolder);
    fs::copy_file(Tool, scratch.Path() / name);
    std::string output;
    {
        test::ScopedCurrentDirectory inHere(scratch.Path());
        EXPECT_EQ(RunProcess(std::nullopt, name + " self", std::nullopt, output), 0);
    }
    // Removed before the check, so that a failed expectation leaves no copy behind, and before the
    // second run, which must then fall back to the current directory.
    fs::remove(inProgramFolder);
    EXPECT_EQ(output, inProgramFolder.string() + "\r\n");
    output.clear();
    {
        test::ScopedCurrentDirectory inHere(scratch.Path());
        EXPECT_EQ(RunProcess(std::nullopt, name + " self", std::nullopt, output), 0);
    }
    EXPECT_EQ(output, (scratch.Path() / name).string() + "\r\n");
}

// A background process that inherits the output must not keep the runner
// waiting once the tool itself has ended.
TEST(Win32RunProcess, ReturnsWhenTheToolEndsNotWhenItsOutputCloses) {
    const auto start = std::chrono::steady_clock::now();
    std::string output;
    EXPECT_EQ(RunTool("linger", output), 0);
    // The limit only has to tell a prompt return from a wait for the background process; it is
    // wide so that a slow machine passes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
}  // namespace corvane
