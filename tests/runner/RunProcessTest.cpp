/*
 * Checks RunProcess with real child processes: what it collects, what it returns, how it splits a
 * command line, and where it looks for a program. A helper tool acts by its first argument, and
 * small shell scripts that print their own origin show which copy was found. Output is appended to
 * the caller's string, so tests either start with a new string, clear it between runs, or put text
 * in first to see it kept. A result of -1 stands for a failure of the runner itself, apart from
 * the tool's exit codes.
 */
#include "core/generate/ProcessRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

#include "core/generate/QuoteArgument.h"
#include "platform/Process.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

const std::string Tool = RUNNER_TOOL;

// The program is given apart from the command line, so the word "runner_tool" serves just as the
// tool's own name.
int RunTool(const std::string& arguments, std::string& output) {
    return RunProcess(Tool, "runner_tool " + arguments, std::nullopt, output);
}

// A tiny shell-script tool that names itself.
void WriteProbe(const fs::path& folder, const std::string& name, const std::string& says) {
    fs::create_directories(folder);
    const fs::path path = folder / name;
    std::ofstream(path) << "#!/bin/sh\necho " << says << "\n";
    // The script needs the right to execute, which a newly written file does not have.
    fs::permissions(path, fs::perms::owner_all);
}

TEST(RunProcess, ToolWithoutOutput) {
    std::string output;
    EXPECT_EQ(RunTool("silent", output), 0);
    EXPECT_EQ(output, "");
}

// Both streams must end up in one text in the order they were written. The 400 lines make 5090
// bytes: 10 of 11 bytes, 90 of 12 and 300 of 13, which is above the 4096 asked for below.
TEST(RunProcess, MixedOutputArrivesWholeAndInWriteOrder) {
    std::string expected;
    for (int i = 0; i < 400; ++i) expected += (i % 2 == 0 ? "out line " : "err line ") + std::to_string(i) + "\n";
    ASSERT_GT(expected.size(), 4096u);
    std::string output;
    EXPECT_EQ(RunTool("mixed 400", output), 0);
    EXPECT_EQ(output, expected);
}

TEST(RunProcess, KeepsTheLastLineOfAToolThatEndsAtOnce) {
    // Output lost at the tool's end would depend on timing, so one good run proves little and the
    // test repeats it.
    for (int round = 0; round < 20; ++round) {
        std::string output;
        EXPECT_EQ(RunTool("last", output), 0);
        EXPECT_EQ(output, "the last line\n");
    }
}

TEST(RunProcess, ReturnsTheExitCodeWithoutAnErrorLine) {
    struct Case {
        const char* code;
        int expected;
    };
    // On POSIX systems the exit status keeps its low eight bits, so a tool's -1 arrives as 255 and
    // cannot be confused with the runner's -1.
    for (const Case& c : {Case{"1", 1}, Case{"3", 3}, Case{"-1", 255}}) {
        std::string output = "kept ";
        EXPECT_EQ(RunTool(std::string("exit ") + c.code, output), c.expected);
        EXPECT_EQ(output, "kept ");
    }
}

// Three ways to name no program: a path that does not exist, a bare name the search does not find,
// and an empty command line. The error line is added after the text already there.
TEST(RunProcess, AMissingProgramIsARunnerFailure) {
    std::string output = "before\n";
    EXPECT_EQ(RunProcess("/no/such/tool", "tool", std::nullopt, output), -1);
    EXPECT_EQ(output, "before\nERROR: Unable to create required process.\n");
    output.clear();
    EXPECT_EQ(RunProcess(std::nullopt, "corvane-no-such-tool --help", std::nullopt, output), -1);
    EXPECT_EQ(output, "ERROR: Unable to create required process.\n");
    output.clear();
    EXPECT_EQ(RunProcess(std::nullopt, "", std::nullopt, output), -1);
    EXPECT_EQ(output, "ERROR: Unable to create required process.\n");
}

// The command line is split as a Windows program would split it; a program
// given apart takes the first word as its own name.
TEST(RunProcess, SplitsTheCommandLineByTheWindowsRules) {
    std::string output;
    ASSERT_EQ(RunProcess(Tool, R"(-Bstatic args "two words" a\"b "" c\\"d e"\\\ f)", std::nullopt, output), 0);
    EXPECT_EQ(output, "[-Bstatic]\n[args]\n[two words]\n[a\"b]\n[]\n[c\\d e\\\\\\]\n[f]\n");
}

// Whatever a path holds, its quoted form reaches the tool as that path.
TEST(QuoteArgument, EveryTextComesBackWholeFromTheRunner) {
    // clang-format off
    const std::vector<std::string> texts = {
        "plain",         "two words",       "say \"cheese\"", "a\" --version \"b", "trail\\",
        "trail\\\\",   "C:\\dir\\",       "\\\"",          "\"\"",               "",
        "100% %PATH%",   "tab\there",       "\xC3\xBCn\xC3\xAF c\xC3\xB6" "de", "\\\\server\\share\\x.exe",
        "\\\\\"\\\\",
    };
    // clang-format on
    std::string command = "runner_tool args";
    // The tool prints its own name too, so the expected text starts with the two fixed words
    // before the quoted ones.
    std::string expected = "[runner_tool]\n[args]\n";
    for (const std::string& text : texts) {
        command += " " + QuoteArgument(text);
        expected += "[" + text + "]\n";
    }
    std::string output;
    ASSERT_EQ(RunProcess(Tool, command, std::nullopt, output), 0);
    EXPECT_EQ(output, expected) << command;
}

// A tool that reads its input must see the end at once instead of waiting for the runner's own
// input.
TEST(RunProcess, GivesTheToolNoInput) {
    std::string output;
    EXPECT_EQ(RunTool("stdin", output), 0);
    EXPECT_EQ(output, "0\n");
}

TEST(RunProcess, RunsInTheGivenFolder) {
    test::ScratchFolder scratch;
    std::string output;
    EXPECT_EQ(RunProcess("/bin/pwd", "pwd", scratch.Path().string(), output), 0);
    // The canonical form is compared because the scratch path may lead through a symbolic link
    // that pwd resolves.
    EXPECT_EQ(output, fs::canonical(scratch.Path()).string() + "\n");
}

// Two scripts share one name and differ in what they print. Inside the first folder the copy there
// wins; after leaving it the same command finds the copy on PATH.
TEST(RunProcess, FindsABareNameInTheCurrentDirectoryBeforePath) {
    test::ScratchFolder scratch;
    WriteProbe(scratch.Path() / "here", "corvane-probe", "here");
    WriteProbe(scratch.Path() / "path", "corvane-probe", "path");
    test::ScopedEnvironment path("PATH", (scratch.Path() / "path").string() + ":/usr/bin:/bin");
    std::string output;
    {
        test::ScopedCurrentDirectory inHere(scratch.Path() / "here");
        EXPECT_EQ(RunProcess(std::nullopt, "corvane-probe", std::nullopt, output), 0);
    }
    EXPECT_EQ(output, "here\n");
    output.clear();
    EXPECT_EQ(RunProcess(std::nullopt, "corvane-probe", std::nullopt, output), 0);
    EXPECT_EQ(output, "path\n");
}

TEST(RunProcess, FindsABareNameInTheProgramFolderFirst) {
    test::ScratchFolder scratch;
    // The program folder is shared with other runs of the tests, so the scratch folder's name is
    // added to keep the probe from meeting another one.
    const std::string name = "corvane-probe-" + scratch.Path().filename().string();
    WriteProbe(platform::ProgramFolder(), name, "program");
    WriteProbe(scratch.Path(), name, "here");
    std::string output;
    {
        test::ScopedCurrentDirectory inHere(scratch.Path());
        EXPECT_EQ(RunProcess(std::nullopt, name, std::nullopt, output), 0);
    }
    // Removed before the check, so that a failed expectation does not leave the probe in the
    // program folder.
    fs::remove(fs::path(platform::ProgramFolder()) / name);
    EXPECT_EQ(output, "program\n");
}

// A background process that inherits the output must not keep the runner
// waiting once the tool itself has ended.
TEST(RunProcess, ReturnsWhenTheToolEndsNotWhenItsOutputCloses) {
    // The steady clock does not jump when the system time is changed, so the measured span is
    // reliable.
    const auto start = std::chrono::steady_clock::now();
    std::string output;
    EXPECT_EQ(RunTool("linger", output), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST(NextRunPipeName, IsNewForEveryRun) {
    const std::string first = NextRunPipeName();
    const std::string second = NextRunPipeName();
    EXPECT_NE(first, second);
    const std::regex form(R"(\\\\\.\\pipe\\CORVANE_[0-9A-F]+_[0-9A-F]+_[0-9A-F]+_[0-9A-F]+)");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    // Room enough for two underscores, eight hex digits of a 32-bit process id and the final NUL,
    // 11 characters in all.
    char pid[16];
    std::snprintf(pid, sizeof pid, "_%X_", platform::CurrentProcessId());
    EXPECT_NE(first.find(pid), std::string::npos);
}

}  // namespace
}  // namespace corvane
