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

// Each string is a complete argument list, and the usage text must be the whole output, with
// nothing before or after it.
TEST_F(Corvanec, WrongArgumentsPrintTheUsageAndFail) {
    // A lone "--set" gives the usage, although a lone "-v" is taken as a project path in a later
    // test. In "--set x.cvp" the last argument is the project, which leaves the option without its
    // KEY=VALUE. In "x.cvp y" the project is y, and x.cvp stands where only options may. A
    // repeated "-v" is refused as well.
    for (const char* arguments : {"", "-V x.cvp", "x.cvp y", "-v x.cvp y", "--v x.cvp", "-v -v x.cvp", "--help x.cvp",
                                  "--version x.cvp", "--set", "--set x.cvp", "-v --set x.cvp"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 255) << arguments;
        EXPECT_EQ(result.output, Usage) << arguments;
    }
}

TEST_F(Corvanec, AMissingProjectIsReportedInAbsoluteFormEvenWhenQuiet) {
    // The program gets a relative path, but the message must carry the full one. For
    // "./sub/../missing.cvp" that means the dot parts are folded away too, because all three
    // argument lists share this one expected text.
    const std::string absolute = folder_ / "missing.cvp";
    const std::string expected =
        "Unable to read from file: " + absolute + ReadErrorHint + "Project generation failed.\n\n";
    for (const char* arguments : {"missing.cvp", "-v missing.cvp", "-v ./sub/../missing.cvp"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 255) << arguments;
        EXPECT_EQ(result.output, expected) << arguments;
    }
}

// The last argument is the project, whatever it looks like, as it always was.
TEST_F(Corvanec, ALoneVerboseSwitchOrAnyLastArgumentIsTakenAsTheProjectPath) {
    for (const std::string project : {"-v", "--help", "--version", "-h", "--HELP"}) {
        // Alone, "--help", "-h" and "--version" are obeyed as switches, so they are put behind
        // "-v" to stand in the project's place: "--help" runs as "-v --help". Only "-v" itself is
        // run alone.
        const Result result = Run(project == "-v" ? project : "-v " + project);
        EXPECT_EQ(result.status, 255) << project;
        EXPECT_EQ(result.output, "Unable to read from file: " + (folder_ / project) + ReadErrorHint +
                                     "Project generation failed.\n\n");
    }
}

TEST_F(Corvanec, HelpPrintsTheUsageAndEveryOption) {
    for (const char* arguments : {"--help", "-h"}) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 0) << arguments;
        // Only the start is compared, because the option list follows the usage in the same
        // output.
        EXPECT_EQ(result.output.substr(0, Usage.size()), Usage) << arguments;
        // The line break and indent in front and the blank behind tie each match to the start of
        // an option's own line. An option merely mentioned in another option's description does
        // not count.
        for (const char* option : {"\n  -v ", "\n  --set KEY=VALUE ", "\n  --app-version TEXT ", "\n  --check ",
                                   "\n  -h, --help ", "\n  --version "})
            EXPECT_NE(result.output.find(option), std::string::npos) << option;
    }
}

// The version the packages are built with, as CPack was configured.
std::string PackageVersion() {
    // CORVANE_BINARY_DIR has to be a string literal macro, since it is joined to the file name at
    // compile time.
    std::ifstream config(CORVANE_BINARY_DIR "/CPackConfig.cmake");
    // The blank and the opening quote belong to the key, so a line setting
    // CPACK_PACKAGE_VERSION_MAJOR does not match.
    const std::string key = "set(CPACK_PACKAGE_VERSION \"";
    // The result is the text between the quotes: the key is 27 characters long, so in a line
    // setting "1.2.3" the closing quote is found at 32 and 5 characters are taken.
    for (std::string line; std::getline(config, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size(), line.find('"', key.size()) - key.size());
    // A file that cannot be opened ends up here as well, as does one without the line; the caller
    // has to check for an empty result.
    return {};
}

TEST_F(Corvanec, VersionPrintsThePackagesVersionAsTheUsageDoes) {
    const std::string version = PackageVersion();
    // Stops the test at the real cause when no version was found, instead of letting the
    // comparisons below fail with a confusing text.
    ASSERT_FALSE(version.empty());
    const Result result = Run("--version");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "corvanec " + version + "\n");
    // The version is also part of the fixture's Usage constant, so this fails when the project's
    // version moves on and that constant does not.
    EXPECT_EQ(Usage.substr(0, Usage.find('\n')), "Corvane Command-Line Generator Ver " + version);
}

TEST_F(Corvanec, APercentSignInAPathIsPrintedLiterally) {
    // The inner quotes keep the blank inside one argument. The %s, %d and %n would be taken as
    // conversions if the path ever became part of a format string.
    const Result result = Run("\"100%s %d%n.cvp\"");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.output, "Unable to read from file: " + (folder_ / "100%s %d%n.cvp") + ReadErrorHint +
                                 "Project generation failed.\n\n");
}

// Printed text is formatted in a buffer of 8192 bytes and cut there.
TEST_F(Corvanec, AnOverlongMessageIsCutNotOverflowed) {
    // Three parts of 3000 characters, two slashes and ".cvp" make 9006 characters even before the
    // folder is added, so the path alone is longer than the buffer.
    const std::string name(3000, 'n');
    const std::string path = folder_ / (name + "/" + name + "/" + name + ".cvp");
    const Result result = Run("\"" + path + "\"");
    EXPECT_EQ(result.status, 255);
    const std::string text = "Unable to read from file: " + path + ReadErrorHint;
    // 8191 characters remain because the last of the 8192 bytes holds the terminating null. A line
    // break is still expected after the cut, so the failure message starts on a line of its own.
    EXPECT_EQ(result.output, text.substr(0, 8191) + "\nProject generation failed.\n\n");
}

// A launcher that could not start is never written: every problem is named,
// quiet or not, and no tool runs.
TEST_F(Corvanec, AProjectTheLauncherCouldNotStartIsRefused) {
    // The problems are the exact text printed before the failure line, in this order. The first
    // case lacks all three required entries, the second only the class, and the third has all
    // three but a version, 17-ea, that is not made of whole numbers alone.
    const struct {
        const char* keys;
        std::string problems;
    } cases[] = {
        {"ApplicationType=1\r\n",
         "The project needs an executable filename.\nThe project needs a valid classpath.\n"
         "The project needs a main application class.\n"},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\n", "The project needs a main application class.\n"},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\nJvmMinVer=17-ea\r\n",
         "The minimum JVM version string is invalid. Use whole numbers joined by dots, such as 17, 21, 1.8, 11.0.2 "
         "or 1.8.0_381.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case overwrites the same project file, so the folder does not fill up with projects
        // from earlier cases.
        WriteProject("p.cvp", c.keys);
        for (const char* arguments : {"p.cvp", "-v p.cvp"}) {
            const Result result = Run(arguments);
            EXPECT_EQ(result.status, 255);
            EXPECT_EQ(result.output, c.problems + "Project generation failed.\n\n");
        }
        // These checks come after the quiet and the verbose run, so they cover both.
        EXPECT_FALSE(fs::exists(folder_ / "trace.txt")) << "a tool ran";
        EXPECT_TRUE(fs::is_empty(work_.Path()));
        EXPECT_FALSE(fs::exists(folder_ / "app.exe"));
    }
}

std::string FileBytes(const fs::path& path) {
    // Binary mode keeps the CR LF line ends as they are on every platform, so comparisons are
    // exact to the byte. A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// An override is read as the project file's line would be; what the file
// would not accept is an error naming it, before anything is written.
TEST_F(Corvanec, AnOverrideTheProjectFileWouldRefuseIsAnErrorNamingIt) {
    const std::string project =
        WriteProject("p.cvp", "TargetExe=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\n");
    // Taken once, since all cases run on this one project; the checks after the loop then cover
    // every run together.
    const std::string before = FileBytes(project);
    // Starts with a line break, so the hint has its own line even when the refused value before it
    // is empty.
    const std::string VersionHint =
        "\nA version is up to four numbers from 0 to 65535 joined by \".\", such as 1.4.0; a qualifier may follow "
        "after \"-\" or \"+\".";
    // Keys are case-sensitive: appclass is unknown where AppClass is not. The text is split at the
    // equals sign, so "=x" is an unknown key with an empty name, while "AppClass" without the sign
    // is malformed. A valid override beside a bad one does not hide the error, whichever comes
    // first. Among the versions, 1.2.3.4.5 has five numbers and 70000 is above 65535.
    const struct {
        const char* arguments;
        std::string error;
    } cases[] = {
        {"--set NoSuchKey=1", "Unknown project key in --set: NoSuchKey"},
        {"--set appclass=x.Main", "Unknown project key in --set: appclass"},
        {"--set ServiceModeSwitch=x", "Unknown project key in --set: ServiceModeSwitch"},
        {"--set =x", "Unknown project key in --set: "},
        {"--set AppClass", "--set needs KEY=VALUE, not: AppClass"},
        {"--set IncludeVersion=yes", "Invalid value for the project key IncludeVersion in --set: yes"},
        {"--set FileVer0=", "Invalid value for the project key FileVer0 in --set: "},
        {"--set ApplicationType=7", "Invalid value for the project key ApplicationType in --set: 7"},
        {"--set \"FileDescription=\xC3\"", "Invalid value for the project key FileDescription in --set: \xC3"},
        {"--set AppClass=y.Main --set NoSuchKey=1", "Unknown project key in --set: NoSuchKey"},
        {"--app-version 1.2.3.4.5 --set AppClass=y.Main", "Invalid version in --app-version: 1.2.3.4.5" + VersionHint},
        {"--app-version 70000-SNAPSHOT", "Invalid version in --app-version: 70000-SNAPSHOT" + VersionHint},
        {"--app-version \"\"", "Invalid version in --app-version: " + VersionHint},
    };
    for (const auto& c : cases) {
        const Result result = Run(c.arguments + std::string(" p.cvp"));
        EXPECT_EQ(result.status, 255) << c.arguments;
        EXPECT_EQ(result.output, c.error + "\nProject generation failed.\n\n") << c.arguments;
    }
    EXPECT_EQ(FileBytes(project), before);
    EXPECT_FALSE(fs::exists(folder_ / "trace.txt")) << "a tool ran";
    EXPECT_FALSE(fs::exists(folder_ / "app.exe"));
}

// A check prints every problem, quiet or not, and never writes: no launcher,
// no work file, no tool run, the project file as it was.
TEST_F(Corvanec, ACheckPrintsEveryProblemAndWritesNothing) {
    // Expected where a project names TargetExe64 but no TargetExe. As a warning it is printed
    // without changing the status, which the case with status 0 shows.
    const std::string Needs64 = "Warning: The project needs an executable filename.\n";
    // Overrides are applied before the check: setting AppClass completes a project that lacks it,
    // and setting it to nothing breaks a complete one. Errors and warnings share one ordered list,
    // and a warning does not stop the search for further problems.
    const struct {
        const char* keys;
        const char* options;
        int status;
        std::string output;
    } cases[] = {
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\n", "--check", 255, "The project needs a main application class.\n"},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\n", "-v --check", 255,
         "The project needs a main application class.\n"},
        {"TargetExe64=app.exe\r\nJvmMinVer=17-ea\r\nMultiInstanceInvoke=1\r\n", "--check", 255,
         Needs64 + "The minimum JVM version string is invalid. Use whole numbers joined by dots, such as 17, 21, 1.8, "
                   "11.0.2 or 1.8.0_381.\nThe project needs a valid classpath.\nThe project needs a main application "
                   "class.\n"
                   "Warning: Arguments for multiple instance invocation needs to be provided.\n"},
        {"TargetExe64=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\n", "--check", 0, Needs64},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\n", "--check -v", 0, ""},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\n", "--check --set AppClass=app.Main", 0, ""},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\n", "--set AppClass= --check", 255,
         "The project needs a main application class.\n"},
        {"TargetExe=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\n", "--check --set Bad=1", 255,
         "Unknown project key in --set: Bad\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.options) + " " + c.keys);
        const std::string project = WriteProject("p.cvp", c.keys);
        // Read again in every case, because each case has just written its own project.
        const std::string before = FileBytes(project);
        const Result result = Run(c.options + std::string(" p.cvp"));
        EXPECT_EQ(result.status, c.status);
        // The text is compared whole, so a failed check must not add the "Project generation
        // failed." line that a failed generation ends with.
        EXPECT_EQ(result.output, c.output);
        EXPECT_EQ(FileBytes(project), before);
        EXPECT_FALSE(fs::exists(folder_ / "app.exe"));
        EXPECT_FALSE(fs::exists(folder_ / "trace.txt")) << "a tool ran";
        EXPECT_TRUE(fs::is_empty(work_.Path()));
    }
}

TEST_F(Corvanec, ACheckOfAMissingProjectReportsTheReadError) {
    const Result result = Run("--check missing.cvp");
    EXPECT_EQ(result.status, 255);
    // Here too the read error stands alone, without the failure line.
    EXPECT_EQ(result.output, "Unable to read from file: " + (folder_ / "missing.cvp") + ReadErrorHint);
}

TEST_F(Corvanec, AFailingGenerationReportsItsErrorAndTheFailure) {
    // The executable, class path and main class are all present, so the project passes the
    // launcher checks and fails only later, on the embedded JAR.
    WriteProject("broken.cvp",
                 "TargetExe=app.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\nEmbeddedJars=missing.jar\r\n");
    const Result result = Run("broken.cvp");
    EXPECT_EQ(result.status, 255);
    // The JAR is named as the project writes it, whereas a missing project file is reported with
    // its full path.
    EXPECT_EQ(result.output,
              "Unable to read from file: missing.jar" + ReadErrorHint + "Project generation failed.\n\n");
    // A generation that fails midway must leave nothing behind in the work folder.
    EXPECT_TRUE(fs::is_empty(work_.Path()));
}

TEST_F(Corvanec, VerboseGenerationNamesEveryLauncher) {
    // Both runtimes are needed because the project below asks for a 32-bit and a 64-bit launcher
    // in one run.
    if (!fs::exists(ToolFilePath("w64", "c.o")) || !fs::exists(ToolFilePath("w32", "c.o")))
        GTEST_SKIP() << "launcher runtime not built";
    WriteProject("shop.cvp",
                 "ApplicationType=0\r\nTargetExe=shop32.exe\r\nTargetExe64=shop64.exe\r\nClasspath=shop.jar\r\n"
                 "AppClass=shop.Main\r\n");
    const Result result = Run("-v shop.cvp");
    EXPECT_EQ(result.status, 0) << result.output;
    // The order is fixed, TargetExe before TargetExe64, and both are printed with full paths
    // although the project gives bare names.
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
