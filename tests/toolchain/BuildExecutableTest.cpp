/*
 * Tests the digest check of the build tools, and the building of an executable with the windres
 * and ld of the program folder. The build tests pass a script, an object path and a target to
 * BuildExecutable, expect a FileWriteException, and mostly compare the trace file with the command
 * lines. None of them gets as far as a finished link: each stops at the script, the target name or
 * the linker, and what was traced or left on disk shows how far the build came.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/generate/FileDigest.h"
#include "core/generate/Paths.h"
#include "core/generate/ToolDigests.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "tests/support/ToolchainFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class BuildExecutable : public test::ToolchainFixture {
protected:
    Project project;
};

TEST(CheckToolDigest, ComparesTheLowerCaseMd5OfTheWholeFile) {
    test::ScratchFolder scratch;
    const std::string file = scratch / "abc";
    std::ofstream(file) << "abc";
    // This is the MD5 of the three bytes "abc". The checks after it show that upper-case digits, a
    // missing last digit and a missing file each count as a mismatch.
    EXPECT_TRUE(CheckToolDigest(file, "900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_FALSE(CheckToolDigest(file, "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(CheckToolDigest(file, "900150983cd24fb0d6963f7d28e17f7"));
    EXPECT_FALSE(CheckToolDigest(scratch / "missing", "900150983cd24fb0d6963f7d28e17f72"));
    const std::string empty = scratch / "empty";
    std::ofstream(empty).flush();
    // The MD5 of no bytes at all: an empty file is hashed like any other and is not taken for a
    // missing one.
    EXPECT_TRUE(CheckToolDigest(empty, "d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(CheckToolDigest, TheBuiltInDigestsMatchTheToolsOfTheProgramFolder) {
    for (const char* platform : {"w32", "w64"}) {
        const ToolDigests& digests = ExpectedToolDigests(platform);
        EXPECT_TRUE(CheckToolDigest(ToolFilePath(platform, "windres"), digests.resourceCompiler)) << platform;
        EXPECT_TRUE(CheckToolDigest(ToolFilePath(platform, "ld"), digests.linker)) << platform;
    }
    // The digests must differ, or a lookup that ignored its argument would go unnoticed. A name
    // other than the two platforms gets the w64 digests.
    EXPECT_STRNE(ExpectedToolDigests("w32").linker, ExpectedToolDigests("w64").linker);
    EXPECT_STREQ(ExpectedToolDigests("anything else").linker, ExpectedToolDigests("w64").linker);
}

TEST_F(BuildExecutable, AScriptSyntaxErrorIsAWriteErrorOfTheObjectAndTracesTheCompiler) {
    const std::string script = WriteFile("bad script.rc", "STRINGTABLE\r\nBEGIN\r\n1001 \"a\" }\r\nEND\r\n");
    const std::string object = work_ / "bad.o";
    try {
        project.BuildExecutable("w64", script, object, "app.exe");
        FAIL() << "no exception";
    } catch (const FileWriteException& error) {
        EXPECT_EQ(error.path, object);
    }
    const std::string trace = Trace();
    // A search with rfind from position 0 can match only at the start, so the trace must begin
    // with this text. The brackets are empty for windres but hold the tool's path for ld, which
    // the last check relies on.
    EXPECT_EQ(trace.rfind("cmd: [] windres --preprocessor=./cpp \"" + script + "\" \"" + object + "\"\nout: ", 0), 0u)
        << trace;
    EXPECT_NE(trace.find("bad script.rc:4: syntax error"), std::string::npos) << "no compiler message: " << trace;
    EXPECT_EQ(trace.find("cmd: [" + ToolFilePath("w64", "ld")), std::string::npos) << "the linker ran";
}

TEST_F(BuildExecutable, ATargetWithAQuoteIsRefusedBeforeAnyToolRuns) {
    // Text that must still be there unchanged afterwards: the refusal has to come before the trace
    // is cleared or extended.
    WriteFile("trace.txt", "previous run\n");
    const std::string script = WriteFile("ok.rc", "LANGUAGE 0,0\r\n");
    try {
        // The target stands between quotes on the linker's command line, so a quote inside it
        // would end the argument early.
        project.BuildExecutable("w32", script, work_ / "ok.o", "say \"cheese\".exe");
        FAIL() << "no exception";
    } catch (const FileWriteException& error) {
        EXPECT_EQ(error.path, "say \"cheese\".exe");
    }
    EXPECT_EQ(Trace(), "previous run\n");
    EXPECT_FALSE(fs::exists(work_ / "ok.o"));
}

// The linker cannot write over a folder: the error names the target as the
// project stores it, and the trace shows both command lines exactly, the
// target taken in the project's folder.
TEST_F(BuildExecutable, ALinkerFailureIsAWriteErrorOfTheStoredTarget) {
    // Gives the project a folder, against which the relative target is resolved. The project file
    // itself is not created here.
    project.ProjectFile = folder_ / "Shop.cvp";
    project.ApplicationType = ApplicationKind::Graphical;
    // The second statement is resource 1 of type 24, a manifest, whose content windres has to read
    // from another file.
    const std::string script = WriteFile("ok.rc", "LANGUAGE 0,0\r\n1 24 \"" + ResourceFilePath("style.xml") + "\"\r\n");
    const std::string object = work_ / "ok.o";
    const std::string target = "a folder/app.exe";
    fs::create_directories(folder_ / target);
    try {
        project.BuildExecutable("w32", script, object, target);
        FAIL() << "no exception";
    } catch (const FileWriteException& error) {
        EXPECT_EQ(error.path, target);
    }
    const std::string w32 = ToolFilePath("w32", "");
    // A graphical application gets the subsystem switch and w.o. The error above carries the
    // relative target, while the command line carries the full path.
    const std::string link = "cmd: [" + w32 + "/ld] -Bstatic -s --gc-sections --subsystem windows -o \"" +
                             (folder_ / target) + "\" \"" + w32 + "/w.o\" \"" + object + "\" \"" + w32 +
                             "/crt2.o\" \"" + w32 + "/crtbegin.o\" \"" + w32 + "/crtend.o\" -L\"" + w32 +
                             "\" -lruntime -lmingw32 -lgcc -lmoldname -lmingwex -lmsvcrt -lgdi32 -luser32 " +
                             "-lkernel32 -ladvapi32 -lshell32 -lcomctl32\nout: ";
    const std::string trace = Trace();
    // The compiler prints nothing for a good script, so its output line is empty.
    const std::string compile = "cmd: [] windres --preprocessor=./cpp \"" + script + "\" \"" + object + "\"\nout: \n";
    EXPECT_EQ(trace.rfind(compile, 0), 0u) << trace;
    // The link entry must start exactly where the compile entry ends, so nothing else may be
    // traced between them.
    EXPECT_EQ(trace.find(link), compile.size()) << trace;
    EXPECT_TRUE(fs::exists(object)) << "the resource compiler did not run";
}

TEST_F(BuildExecutable, AConsoleApplicationLinksTheConsoleEntry) {
    project.ApplicationType = ApplicationKind::Console;
    const std::string script = WriteFile("ok.rc", "STRINGTABLE\r\nBEGIN\r\n1001 \"a\"\r\nEND\r\n");
    const std::string target = folder_ / "taken.exe";
    fs::create_directory(target);  // the link fails once the command line is traced
    EXPECT_THROW(project.BuildExecutable("w64", script, work_ / "ok.o", target), FileWriteException);
    const std::string trace = Trace();
    // Finding -o right after --gc-sections proves that no subsystem switch is passed, and c.o
    // stands where the graphical build has w.o.
    EXPECT_NE(trace.find("-Bstatic -s --gc-sections -o \"" + target + "\" \"" + ToolFilePath("w64", "c.o")),
              std::string::npos)
        << trace;
}

TEST_F(BuildExecutable, WithoutATraceSettingNoTraceIsWritten) {
    // Overrides the fixture's value for this test only, with a settings file that is never
    // created. Being a local, the guard ends before the fixture's own, so the values are restored
    // in the right order.
    test::ScopedEnvironment noSettings("CORVANE_SETTINGS_FILE", folder_ / "none.ini");
    const std::string script = WriteFile("bad.rc", "NOT A STATEMENT\r\n");
    // The bad script must still be reported as an error, so a missing setting turns off the trace
    // and nothing else.
    EXPECT_THROW(project.BuildExecutable("w64", script, work_ / "bad.o", "app.exe"), FileWriteException);
    EXPECT_FALSE(fs::exists(TracePath()));
}

}  // namespace
}  // namespace corvane
