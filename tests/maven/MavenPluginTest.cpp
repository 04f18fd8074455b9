// The Maven plugin as a Maven build uses it: built and installed offline from
// Debian's repository, then bound to the sample application's package phase.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "core/project/ProgramVersion.h"
#include "platform/System.h"
#include "tests/support/PeFile.h"
#include "tests/support/ResourceFile.h"
#include "tests/support/TestSupport.h"
#include "tests/support/VersionResource.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

constexpr char DebianRepository[] = "/usr/share/maven-repo";
constexpr char Maven[] = "/usr/bin/mvn";
constexpr std::uint32_t VersionType = 16;
// The plugin and the sample are copied from here before Maven runs, so its target folders do not
// end up in the source tree.
const fs::path Sources = CORVANE_SOURCE_DIR;

struct Result {
    int status;
    std::string output;
};

// A local repository that holds Debian's artifacts (as links) and the
// installed plugin, shared by the suite: installing the plugin takes seconds.
class MavenPlugin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Leaving shared_ null tells SetUp to skip. A failed installation leaves shared_ set and
        // installed_ false, which makes the tests fail instead.
        if (!fs::exists(Maven) || !fs::exists(DebianRepository)) return;
        shared_ = std::make_unique<test::ScratchFolder>();
        std::string output;
        // cp -rs rebuilds the folder tree with a symbolic link for each file, so the plugin is
        // installed into the scratch copy and not into Debian's folder. The links need an absolute
        // source path, and "/." copies the folder's contents rather than the folder itself.
        if (RunProcess("/bin/cp",
                       "cp -rs " + QuoteArgument(DebianRepository + std::string("/.")) + " " +
                           QuoteArgument((shared_->Path() / "repository").string()),
                       std::nullopt, output) != 0)
            FAIL() << output;
        // Has to be written before the first Mvn call, which passes this file with -s.
        std::ofstream(shared_->Path() / "settings.xml")
            << "<settings><localRepository>" << (shared_->Path() / "repository").string()
            << "</localRepository><offline>true</offline></settings>\n";
        fs::copy(Sources / "integrations/maven", shared_->Path() / "plugin", fs::copy_options::recursive);
        const Result install = Mvn("install", shared_->Path() / "plugin");
        installed_ = install.status == 0;
        if (!installed_) FAIL() << install.output;
    }
    // Removes the shared folder as soon as the suite ends instead of at program exit.
    static void TearDownTestSuite() { shared_.reset(); }

    // A skip or a failed assertion here keeps the test body from running. Each test gets a fresh
    // copy of the sample, so launchers of an earlier test cannot satisfy or upset its checks.
    void SetUp() override {
        if (!shared_) GTEST_SKIP() << "Maven or Debian's Maven repository not installed";
        ASSERT_TRUE(installed_) << "the plugin did not build";
        fs::copy(Sources / "examples/maven", app_, fs::copy_options::recursive);
    }

    // Static because SetUpTestSuite calls it before a fixture object exists. -B stops Maven from
    // asking questions and -o keeps it offline; the folder is where it looks for the POM.
    // arguments is inserted as it stands, so callers quote values that may contain blanks.
    static Result Mvn(const std::string& arguments, const fs::path& folder) {
        Result result;
        result.status = RunProcess(
            Maven, "mvn -B -o -s " + QuoteArgument((shared_->Path() / "settings.xml").string()) + " " + arguments,
            folder.string(), result.output);
        return result;
    }

    Result Package(const std::string& arguments = {}) const { return Mvn(arguments + " package", app_); }

    fs::path Launcher(const char* name) const { return app_ / "target" / name; }

    static inline std::unique_ptr<test::ScratchFolder> shared_;
    static inline bool installed_ = false;
    test::ScratchFolder folder_;
    // Initialised from folder_, so folder_ must stay declared before it.
    fs::path app_ = folder_.Path() / "app";
};

// The plugin carries the programs' version; corvanec is found on PATH by
// default; the POM's version and its override reach both launchers.
TEST_F(MavenPlugin, ThePackagePhaseWritesBothLaunchersWithThePomsVersion) {
    EXPECT_TRUE(fs::exists(shared_->Path() / "repository/com/brenmoor/corvane/corvane-maven-plugin" / ProgramVersion));
    // The program folder goes first, so the corvanec beside this test program wins over one
    // installed elsewhere on PATH.
    const test::ScopedEnvironment path("PATH", platform::ProgramFolder() + ":" + std::getenv("PATH"));
    const Result result = Package();
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* name : {"hello.exe", "hello64.exe"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(result.output.find("[INFO] Launcher written: " + Launcher(name).string() + "\n"), std::string::npos)
            << result.output;
        const auto version = test::FindResource(test::ReadPeResources(Launcher(name)), VersionType, 1);
        ASSERT_TRUE(version);
        // VS_FIXEDFILEINFO: file version at 48 and 52, product version at 56 and 60.
        const test::ByteReader fixed(version->data);
        EXPECT_EQ(fixed.U32(48), 0x00010004u);
        EXPECT_EQ(fixed.U32(52), 0x00000000u);
        EXPECT_EQ(fixed.U32(56), 0x00010004u);
        const auto strings = test::VersionStrings(version->data);
        ASSERT_TRUE(strings);
        EXPECT_EQ(strings->at(u"FileVersion"), u"1.4.0-SNAPSHOT");
        EXPECT_EQ(strings->at(u"ProductVersion"), u"1.4.0-SNAPSHOT");
        EXPECT_EQ(strings->at(u"FileDescription"), u"Hello, built by Maven");
        EXPECT_EQ(strings->at(u"ProductName"), u"Hello");
    }
}

TEST_F(MavenPlugin, AFailedGenerationFailsTheBuildWithCorvanecsOutput) {
    const std::string corvanec = "-Dcorvane.corvanec=" + QuoteArgument(platform::ProgramFolder() + "corvanec");
    // The sample's own version is valid, so the bad one comes in as a property: five parts, where
    // a Windows file version holds four.
    const Result result = Package(corvanec + " -Dcorvane.appVersion=1.2.3.4.5");
    EXPECT_NE(result.status, 0);
    // Maven marks each line of the failure's text.
    EXPECT_NE(result.output.find("corvanec failed with exit status 255:\n"
                                 "[ERROR] Invalid version in --app-version: 1.2.3.4.5\n"),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("[ERROR] Project generation failed.\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(Launcher("hello.exe")));
    EXPECT_FALSE(fs::exists(Launcher("hello64.exe")));
}

TEST_F(MavenPlugin, SkipWritesNoLauncher) {
    // The path to corvanec leads nowhere, so the build can succeed only if skipping is decided
    // before corvanec is started.
    const Result result = Package("-Dcorvane.corvanec=/nonexistent/corvanec -Dcorvane.skip");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("Corvane launcher generation skipped."), std::string::npos);
    // The JAR shows that the package phase really ran and that only the launchers were left out.
    EXPECT_TRUE(fs::exists(app_ / "target/hello.jar"));
    EXPECT_FALSE(fs::exists(Launcher("hello.exe")));
}

TEST_F(MavenPlugin, AMissingCorvanecFailsTheBuildNamingIt) {
    const Result result = Package("-Dcorvane.corvanec=/nonexistent/corvanec");
    EXPECT_NE(result.status, 0);
    EXPECT_NE(result.output.find("Cannot run /nonexistent/corvanec"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace corvane
