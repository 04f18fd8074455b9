// Runs the corvanec program of the program folder as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/generate/Paths.h"
#include "tests/cli/CorvanecFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Corvanec;
using test::ReadErrorHint;
using test::Result;
using test::Usage;

TEST_F(Corvanec, WrongArgumentsPrintTheUsageAndFail) {
    for (const char* arguments : {"", "-V x.cvp", "x.cvp y", "-v x.cvp y", "--v x.cvp"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 255) << arguments;
        EXPECT_EQ(result.output, Usage) << arguments;
    }
}

TEST_F(Corvanec, AMissingProjectIsReportedInAbsoluteFormEvenWhenQuiet) {
    const std::string absolute = folder_ / "missing.cvp";
    const std::string expected =
        "Unable to read from file: " + absolute + ReadErrorHint + "Project generation failed.\n\n";
    for (const char* arguments : {"missing.cvp", "-v missing.cvp", "-v ./sub/../missing.cvp"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 255) << arguments;
        EXPECT_EQ(result.output, expected) << arguments;
    }
}

TEST_F(Corvanec, ALoneSwitchIsTakenAsTheProjectPath) {
    const Result result = Run("-v");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.output,
              "Unable to read from file: " + (folder_ / "-v") + ReadErrorHint + "Project generation failed.\n\n");
}

TEST_F(Corvanec, APercentSignInAPathIsPrintedLiterally) {
    const Result result = Run("\"100%s %d%n.cvp\"");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.output, "Unable to read from file: " + (folder_ / "100%s %d%n.cvp") + ReadErrorHint +
                                 "Project generation failed.\n\n");
}

// Printed text is formatted in a buffer of 8192 bytes and cut there.
TEST_F(Corvanec, AnOverlongMessageIsCutNotOverflowed) {
    const std::string name(3000, 'n');
    const std::string path = folder_ / (name + "/" + name + "/" + name + ".cvp");
    const Result result = Run("\"" + path + "\"");
    EXPECT_EQ(result.status, 255);
    const std::string text = "Unable to read from file: " + path + ReadErrorHint;
    EXPECT_EQ(result.output, text.substr(0, 8191) + "\nProject generation failed.\n\n");
}

TEST_F(Corvanec, AProjectWithoutTargetsGeneratesQuietlyAndRunsNoTool) {
    WriteProject("empty.cvp", "ApplicationType=1\r\n");
    const Result quiet = Run("empty.cvp");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.output, "");
    const Result verbose = Run("-v empty.cvp");
    EXPECT_EQ(verbose.status, 0);
    EXPECT_EQ(verbose.output, "Generating executable ...\n");
    EXPECT_FALSE(fs::exists(folder_ / "trace.txt")) << "a tool ran";
    EXPECT_TRUE(fs::is_empty(work_.Path()));
}

TEST_F(Corvanec, AFailingGenerationReportsItsErrorAndTheFailure) {
    WriteProject("broken.cvp", "AppIcon=missing.ico\r\nTargetExe=app.exe\r\n");
    const Result result = Run("broken.cvp");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.output, "Unable to read from file: " + (folder_ / "missing.ico") + ReadErrorHint +
                                 "Project generation failed.\n\n");
    EXPECT_TRUE(fs::is_empty(work_.Path()));
}

TEST_F(Corvanec, VerboseGenerationNamesEveryLauncher) {
    if (!fs::exists(ToolFilePath("w64", "c.o")) || !fs::exists(ToolFilePath("w32", "c.o")))
        GTEST_SKIP() << "launcher runtime not built";
    WriteProject("shop.cvp", "ApplicationType=0\r\nTargetExe=shop32.exe\r\nTargetExe64=shop64.exe\r\n");
    const Result result = Run("-v shop.cvp");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output,
              "Generating executable ...\n"
              "Corvane executable generated: " +
                  (folder_ / "shop32.exe") +
                  "\n"
                  "Corvane executable generated: " +
                  (folder_ / "shop64.exe") + "\n");
    EXPECT_TRUE(fs::exists(folder_ / "shop32.exe"));
    EXPECT_TRUE(fs::exists(folder_ / "shop64.exe"));
}

}  // namespace
}  // namespace corvane
