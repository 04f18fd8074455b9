/*
 * Checks what generating launchers from a project leaves behind, reports and throws, and what the
 * composed resource script contains. The shared fixture holds a project in a scratch folder, a
 * console that records its lines and a shortcut that composes the script alone. Tests of a whole
 * run look at the console, the work folder and the trace that tools leave. The others search the
 * script's text or compile it and read its strings back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/generate/LauncherTargets.h"
#include "core/generate/ResourceScript.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "tests/support/RecordingConsole.h"
#include "tests/support/ScriptCompiler.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolchainFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class Generation : public test::ToolchainFixture {
protected:
    // The project's folder is the base for relative names, so "none.ico" is looked for beside
    // Test.cvp.
    Generation() { project.ProjectFile = folder_ / "Test.cvp"; }

    // Composes anew from the project's current settings, so a test can change one and call this
    // again.
    std::string Script() {
        WorkFiles workFiles;
        return ComposeResourceScript(project, nullptr, workFiles);
    }

    test::RecordingConsole console;
    Project project;
};

TEST_F(Generation, WithoutTargetsWritesAndRemovesTheScriptAndRunsNoTool) {
    project.EmbeddedJars = folder_ / "lib";
    std::ofstream(folder_ / "app.jar") << "jar";
    fs::create_directories(folder_ / "lib");
    std::ofstream(folder_ / "lib/a.jar") << "a";
    project.Generate(&console);
    EXPECT_TRUE(WorkFolderIsEmpty());
    // The trace file appears once a tool runs, so its absence proves that none did.
    EXPECT_FALSE(fs::exists(TracePath())) << "a tool ran";
    ASSERT_FALSE(console.lines.empty());
    EXPECT_EQ(console.lines.front(), "Generating executable ...");
    for (const std::string& line : console.lines) EXPECT_EQ(line.find("executable generated"), std::string::npos);
}

// No Windows-hosted LLVM exists here: the Windows program leaves an ARM64
// target out with a note and succeeds; the Linux one builds it.
TEST_F(Generation, AnArm64TargetNeedsTheLinuxProgram) {
#ifdef _WIN32
    project.TargetExeArm64 = "app-arm64.exe";
    project.Generate(&console);
    EXPECT_EQ(console.lines, (std::vector<std::string>{"Generating executable ...",
                                                       "Note: ARM64 launchers need the Linux program of Corvane; "
                                                       "app-arm64.exe was not generated."}));
    EXPECT_FALSE(fs::exists(folder_ / "app-arm64.exe"));
    EXPECT_FALSE(fs::exists(TracePath())) << "a tool ran";
    EXPECT_TRUE(WorkFolderIsEmpty());
#else
    EXPECT_TRUE(HostHasToolsFor("a64"));
#endif
    EXPECT_TRUE(HostHasToolsFor("w32"));
    EXPECT_TRUE(HostHasToolsFor("w64"));
}

TEST_F(Generation, PrintsNothingWithoutAConsole) {
    EXPECT_NO_THROW(project.Generate(nullptr));
    EXPECT_TRUE(WorkFolderIsEmpty());
}

TEST_F(Generation, MissingInputFilesAreReadErrorsAndLeaveNoWorkFiles) {
    struct Case {
        const char* name;
        void (*set)(Project&);
        std::string missing;
    };
    const std::string folder = folder_.Path().string() + "/";
    const Case cases[] = {
        {"icon", [](Project& p) { p.AppIcon = "none.ico"; }, folder + "none.ico"},
        {"manifest", [](Project& p) { p.ManifestFileType = ManifestKind::CustomFile, p.ManifestFile = "none.xml"; },
         folder + "none.xml"},
        {"splash", [](Project& p) { p.SplashScreenBitmap = "none.bmp"; }, folder + "none.bmp"},
    };
    for (const Case& c : cases) {
        // Each case breaks its own copy, so an earlier missing file cannot cause a later error.
        Project broken = project;
        c.set(broken);
        try {
            broken.Generate(&console);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const FileReadException& error) {
            EXPECT_EQ(error.path, c.missing) << c.name;
        }
        EXPECT_TRUE(WorkFolderIsEmpty()) << c.name;
    }
}

TEST_F(Generation, AFailedPackingRemovesThePartialDataFile) {
    std::ofstream(folder_ / "good.jar") << "good";
    // The good JAR stands first, so packing has already begun when the second entry fails.
    project.EmbeddedJars = folder_ / "good.jar" + ";" + folder_ / "%MISSING%.jar";
    EXPECT_THROW(project.Generate(&console), Win32Exception);
    EXPECT_TRUE(WorkFolderIsEmpty());
}

TEST_F(Generation, AScriptThatCannotBeCreatedIsAWriteError) {
    // The script is written below TMPDIR, so pointing that at a folder that does not exist makes
    // creating it fail.
    test::ScopedEnvironment nowhere("TMPDIR", folder_ / "no/such/folder");
    try {
        project.Generate(&console);
        FAIL() << "no exception";
    } catch (const FileWriteException& error) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(error.path.rfind(folder_ / "no/such/folder/", 0), 0u) << error.path;
        EXPECT_EQ(error.path.substr(error.path.size() - 3), ".rc");
    }
}

TEST_F(Generation, ManifestTypeZeroWritesNoManifest) {
    project.ManifestFileType = ManifestKind::NoManifest;
    // 24 is the resource type number of a manifest, and as a separate word it appears only in such
    // a statement.
    EXPECT_EQ(Script().find(" 24 "), std::string::npos);
    project.ManifestFileType = ManifestKind::AdminAccess;
    EXPECT_NE(Script().find("1 24 \"" + ResourceFilePath("admin.xml") + "\"\r\n"), std::string::npos);
}

TEST_F(Generation, AServiceNameAloneBringsTheMessageTable) {
    // The service option is off, so the name alone has to bring in the table.
    project.AllowAsService = 0;
    project.ServiceName = "Svc";
    const std::string script = Script();
    EXPECT_NE(script.find("1 MESSAGETABLE \"" + ResourceFilePath("messages.bin") + "\"\r\n"), std::string::npos);
    EXPECT_NE(script.find("1017 \"Svc\"\r\n"), std::string::npos);
}

TEST_F(Generation, OnlyEmptyFoldersEmbedNothing) {
    fs::create_directories(folder_ / "empty");
    project.EmbeddedJars = folder_ / "empty";
    EXPECT_EQ(Script().find("RCDATA"), std::string::npos);
}

// Values reach the launcher exactly as stored: a quote cannot end the string
// and add statements, and non-ASCII texts survive.
TEST_F(Generation, SettingTextsCompileBackToTheirValues) {
    project.AppOptions = "x\" 1014 \"evil";
    project.AppDir = "C:\\Apps\\Z\xC3\xBCrich \xE6\x97\xA5\xE6\x9C\xAC";
    project.JvmOptions = "-ms64m|-verbosegc";
    project.Classpath = "a.jar;|b.jar";
    const std::string script = Script();
    // Each quote is doubled, which keeps the whole value inside one string literal.
    EXPECT_NE(script.find("1013 \"x\"\" 1014 \"\"evil\"\r\n"), std::string::npos);

    const auto strings = test::StringTable(test::CompileScript(script, folder_), 0);
    EXPECT_EQ(strings.at(1013), u"x\" 1014 \"evil");
    // Entry 1014 keeps its own value, so the text stored in 1013 did not become a statement.
    EXPECT_EQ(strings.at(1014), u"<null>");
    EXPECT_EQ(strings.at(1011), u"C:\\Apps\\Z\u00fcrich \u65e5\u672c");
    // The short option spellings are expanded and "|" becomes a blank.
    EXPECT_EQ(strings.at(1003), u"-Xms64m -verbose:gc");
    EXPECT_EQ(strings.at(1004), u"a.jar;b.jar");
    EXPECT_EQ(strings.at(1010), u"-startlauncherinservicemode");
    // The exact count catches an entry that was added or lost.
    EXPECT_EQ(strings.size(), 43u);
}

}  // namespace
}  // namespace corvane
