// The golden scripts (the generator's own output) and a script with comments
// and line splices, compiled by the program folder's windres with our cpp and
// with GCC's: the resource objects must be identical, byte for byte, for both
// targets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TinyBitmap.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as empty text, so callers must check for that themselves.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is on disk before
    // another program opens the file.
    std::ofstream(path, std::ios::binary) << content;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: "a" to "aa" turns "aba" into "aabaa". The searched text must not be empty,
// since it would match at every position and the loop would not end.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

struct Target {
    const char* platform;
    const char* gccPreprocessor;
};

struct Script {
    const char* name;
    std::string path;
};

// Each parameter is one script. The helpers below put its input files in place and compile it, and
// the test compares the results.
class WindresEquivalence : public ::testing::TestWithParam<Script> {
protected:
    // The files the golden scripts name, under their placeholders.
    std::string ScriptWithFiles(const std::string& source) {
        const std::string project = scratch_ / "project";
        fs::create_directories(project);
        fs::copy_file(ResourceFilePath("icon.ico"), project + "/shop.ico");
        fs::copy_file(ResourceFilePath("style.xml"), project + "/shop.manifest");
        WriteFile(project + "/splash.bmp", test::TinyBitmap());
        WriteFile(scratch_ / "JARDATA", "packed JAR data");
        std::string script = ReadFile(source);
        // A missing script would read as empty and compile to equal objects. ASSERT cannot be used
        // in a function that returns a value, so the helper goes on after a failure.
        EXPECT_FALSE(script.empty()) << source;
        Replace(script, "<PROJECT>/", project + "/");
        // Replacing the file name with nothing leaves the folder with its final slash, which
        // matches the slash that ends the placeholder.
        Replace(script, "<PROGRAM>/res/", fs::path(ResourceFilePath("icon.ico")).replace_filename("").string());
        Replace(script, "<WORK>/JARDATA", scratch_ / "JARDATA");
        const std::string path = scratch_ / "script.rc";
        WriteFile(path, script);
        return path;
    }

    // Compiles with the tool folder as current directory, as the toolchain does.
    std::string Compile(const Target& target, const std::string& preprocessor, const std::string& script,
                        const std::string& object) {
        // The relative name "./cpp" is resolved from here, so each platform's folder supplies its
        // own preprocessor.
        test::ScopedCurrentDirectory inToolFolder(ToolFilePath(target.platform, ""));
        std::string output;
        const int result = RunProcess(
            std::nullopt,
            "windres --preprocessor=" + preprocessor + " " + QuoteArgument(script) + " " + QuoteArgument(object),
            std::nullopt, output);
        // The tool's output is shown on failure, as the exit code alone does not tell which line
        // of the script was refused.
        EXPECT_EQ(result, 0) << target.platform << " with " << preprocessor << ": " << output;
        return ReadFile(object);
    }

    test::ScratchFolder scratch_;
};

TEST_P(WindresEquivalence, OurPreprocessorGivesGccsResourceObjects) {
    const std::string script = ScriptWithFiles(GetParam().path);
    for (const Target& target : {Target{"w32", GCC_CPP_W32}, Target{"w64", GCC_CPP_W64}}) {
        // Ends the test when the reference is not installed, because a comparison without it would
        // prove nothing.
        ASSERT_TRUE(fs::exists(target.gccPreprocessor)) << "GCC's preprocessor for " << target.platform;
        // Both runs use the same script path and the same windres, so the preprocessor is the one
        // input that differs.
        const std::string ours = Compile(target, "./cpp", script, scratch_ / "ours.o");
        const std::string gccs = Compile(target, target.gccPreprocessor, script, scratch_ / "gccs.o");
        // Two objects that were never written would both read as empty and count as equal.
        EXPECT_FALSE(ours.empty()) << target.platform;
        // EXPECT_TRUE keeps the binary content of the objects out of the failure message.
        EXPECT_TRUE(ours == gccs) << target.platform << ": the resource objects differ";
    }
}

// GOLDEN_DIR and RCPP_TEST_DIR must be string literals, since the file names are joined to them by
// the compiler.
INSTANTIATE_TEST_SUITE_P(Scripts, WindresEquivalence,
                         ::testing::Values(Script{"Default", GOLDEN_DIR "/default.rc"},
                                           Script{"EveryFeature", GOLDEN_DIR "/every-feature.rc"},
                                           Script{"CommentsAndSplices", RCPP_TEST_DIR "/comments-and-splices.rc"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows an error through the whole chain: cpp refuses the directive, windres returns a failure,
// and the text with script name and line arrives in the collected output.
TEST(WindresWithOurPreprocessor, FailsWithItsMessageOnADirective) {
    test::ScratchFolder scratch;
    const std::string script = scratch / "include.rc";
    WriteFile(script, "#include \"windows.h\"\r\nSTRINGTABLE\r\nBEGIN\r\n1 \"x\"\r\nEND\r\n");
    test::ScopedCurrentDirectory inToolFolder(ToolFilePath("w64", ""));
    std::string output;
    const int result =
        RunProcess(std::nullopt,
                   "windres --preprocessor=./cpp " + QuoteArgument(script) + " " + QuoteArgument(scratch / "include.o"),
                   std::nullopt, output);
    EXPECT_NE(result, 0);
    EXPECT_NE(output.find("include.rc:1: #include is not supported"), std::string::npos) << output;
    // A failed run must not leave an object that a later step could take for a result.
    EXPECT_FALSE(fs::exists(scratch / "include.o"));
}

}  // namespace
}  // namespace corvane
