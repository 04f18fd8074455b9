// Generates real launchers and reads them back. Needs the launcher runtime in
// the tool folders (c.o, w.o, libruntime.a from runtime/); without it the
// tests are skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/generate/ClassName.h"
#include "core/generate/Paths.h"
#include "core/project/Project.h"
#include "tests/support/PeFile.h"
#include "tests/support/RecordingConsole.h"
#include "tests/support/ResourceFile.h"
#include "tests/support/ScriptCompiler.h"
#include "tests/support/TinyBitmap.h"
#include "tests/support/ToolchainFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::TinyBitmap;
using test::Utf16;

// The standard Windows resource type numbers, as FindResource expects them.
constexpr std::uint32_t BitmapType = 2, DialogType = 5, RcDataType = 10, MessageTableType = 11, GroupIconType = 14,
                        VersionType = 16, ManifestType = 24;

// One missing file for either platform is enough to skip, since the first test links both targets.
bool RuntimeIsBuilt() {
    for (const char* platform : {"w32", "w64"})
        for (const char* name : {"c.o", "w.o", "libruntime.a"})
            if (!fs::exists(ToolFilePath(platform, name))) return false;
    return true;
}

// Binary mode keeps the bytes exact for comparison with resource data. A file that cannot be
// opened gives an empty string, not an error.
std::string FileContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Puts both the project and the temporary files under paths with spaces, so that a path left
// unquoted in a tool's command line makes a test fail.
class LauncherEndToEnd : public test::ToolchainFixture {
protected:
    // A skip in SetUp also keeps the test body from running.
    void SetUp() override {
        if (!RuntimeIsBuilt()) GTEST_SKIP() << "launcher runtime not built in " << ToolFilePath("w64", "");
    }

    // A project folder and a work folder with spaces in their names.
    LauncherEndToEnd()
        : projectFolder_(folder_.Path() / "my projects"),
          spacedWork_(work_.Path() / "work folder"),
          tmpdir_("TMPDIR", (work_.Path() / "work folder").string()) {
        // TMPDIR already names the work folder at this point; the folder itself must exist before
        // Generate writes there.
        fs::create_directories(projectFolder_);
        fs::create_directories(spacedWork_);
    }

    // Writes a file beside the project file and returns its full path. Callers may ignore the path
    // and use the bare name, which is then looked up in the project's folder.
    std::string InProject(const std::string& name, const std::string& content) const {
        std::ofstream((projectFolder_ / name).string(), std::ios::binary) << content;
        return (projectFolder_ / name).string();
    }

    // Fills enough fields to bring out every resource kind checked below. It also writes the
    // splash bitmap and the JAR to disk, so the fixture's folders must exist first.
    Project FullProject() const {
        Project project;
        project.ProjectFile = (projectFolder_ / "Shop.cvp").string();
        project.ApplicationType = 1;
        project.TargetExe = "shop 32.exe";
        project.TargetExe64 = "shop 64.exe";
        // A bare name here and a full path for the JAR cover both ways of naming an input.
        project.SplashScreenBitmap = "splash.bmp";
        InProject("splash.bmp", TinyBitmap());
        project.EmbeddedJars = InProject("shop.jar", "PK jar content");
        project.AppClass = "com.acme.shop.Main";
        // Old option spellings separated by "|"; setting 1003 must hold them as "-Xmx512m
        // -verbose:gc".
        project.JvmOptions = "-mx512m|-verbosegc";
        // The UTF-8 bytes of a non-ASCII letter, which must arrive as the single UTF-16 unit
        // U+00FC.
        project.AppDir = "Z\xC3\xBCrich";
        project.ServiceName = "ShopService";
        project.IncludeVersion = 1;
        project.VerLang = 1031;
        project.FileVer = {2, 1, 0, 7};
        project.CompanyName = u"Acme";
        project.ProductName = u"Shop";
        project.DefaultMessages.SetLang = 1033;
        MessageSet german;
        german.SetLang = 1031;
        for (auto& message : german.Messages) message = u"Fehler";
        // Left blank so that the German table has to take this text from the default messages.
        german.Messages[3] = u"";
        MessageSet japanese;
        japanese.SetLang = 1041;
        for (auto& message : japanese.Messages) message = u"\u30a8\u30e9\u30fc";
        project.MessageSets = {project.DefaultMessages, german, japanese};
        return project;
    }

    std::vector<test::Resource> Resources(const std::string& exe) const { return test::ReadPeResources(exe); }

    fs::path projectFolder_;
    fs::path spacedWork_;
    test::ScopedEnvironment tmpdir_;
};

TEST_F(LauncherEndToEnd, BuildsBothTargetsWithEveryResource) {
    const Project project = FullProject();
    test::RecordingConsole console;
    project.Generate(&console);

    const std::string exe32 = (projectFolder_ / "shop 32.exe").string();
    const std::string exe64 = (projectFolder_ / "shop 64.exe").string();
    // The 32-bit target is reported before the 64-bit one, and nothing may follow these two lines.
    EXPECT_EQ(console.lines.at(console.lines.size() - 2), "Corvane executable generated: " + exe32);
    EXPECT_EQ(console.lines.back(), "Corvane executable generated: " + exe64);
    EXPECT_TRUE(fs::is_empty(spacedWork_)) << "work files left";

    const auto header32 = test::ReadPeHeader(exe32);
    const auto header64 = test::ReadPeHeader(exe64);
    // Both headers are dereferenced below, so the test has to stop here if either is missing.
    ASSERT_TRUE(header32 && header64);
    EXPECT_FALSE(header32->pe32Plus);
    // 0x14C is the PE machine number for x86, 0x8664 the one for x64.
    EXPECT_EQ(header32->machine, 0x14C);
    EXPECT_TRUE(header64->pe32Plus);
    EXPECT_EQ(header64->machine, 0x8664);
    EXPECT_EQ(header32->subsystem, test::SubsystemGui);
    EXPECT_EQ(header64->subsystem, test::SubsystemGui);

    for (const std::string& exe : {exe32, exe64}) {
        SCOPED_TRACE(exe);
        const auto resources = Resources(exe);
        // Settings live in the string table of language 0; messages use their own language's
        // number.
        const auto settings = test::StringTable(resources, 0);
        EXPECT_EQ(settings.size(), 43u);
        EXPECT_EQ(settings.at(1001), u"1.2.0");
        EXPECT_EQ(settings.at(1003), u"-Xmx512m -verbose:gc");
        EXPECT_EQ(settings.at(1011), u"Z\u00fcrich");
        // The class name is stored encoded, so the expected value goes through the same encoder.
        EXPECT_EQ(settings.at(1012), Utf16(EncodeClassName("com.acme.shop.Main")));
        EXPECT_EQ(settings.at(1017), u"ShopService");
        // A setting without a value is stored as this marker. Here 1041 is a setting's id; further
        // down it is the Japanese language number.
        EXPECT_EQ(settings.at(1041), u"<null>");

        EXPECT_TRUE(test::FindResource(resources, GroupIconType, 1));
        EXPECT_EQ(test::FindResource(resources, ManifestType, 1)->data, FileContent(ResourceFilePath("style.xml")));
        EXPECT_EQ(test::FindResource(resources, MessageTableType, 1)->data,
                  FileContent(ResourceFilePath("messages.bin")));
        EXPECT_TRUE(test::FindResource(resources, DialogType, 1));
        // A bitmap resource leaves out the 14-byte file header that a .bmp file starts with.
        EXPECT_EQ(test::FindResource(resources, BitmapType, 1)->data, TinyBitmap().substr(14));
        const std::string jarData = test::FindResource(resources, RcDataType, 1)->data;
        // Compares 13 bytes: the four bytes 01 00 00 00 and the nine of "\shop.jar". The explicit
        // length is needed because the zeros would otherwise end the literal early.
        EXPECT_EQ(jarData.substr(0, 13), std::string("\x01\0\0\0\\shop.jar\0", 13));
        const auto version = test::FindResource(resources, VersionType, 1);
        ASSERT_TRUE(version);
        EXPECT_EQ(version->language, 1031);

        // Messages carry an explicit closing zero.
        const auto zeroEnded = [](const std::u16string& text) { return text + u'\0'; };
        // Message ids count from 1 and the array from 0, so id n holds Messages[n - 1].
        EXPECT_EQ(test::StringTable(resources, 1033).at(1), zeroEnded(project.DefaultMessages.Messages[0]));
        const auto german = test::StringTable(resources, 1031);
        EXPECT_EQ(german.at(1), zeroEnded(u"Fehler"));
        // The message left blank, index 3, arrives as id 4 with the default text.
        EXPECT_EQ(german.at(4), zeroEnded(project.DefaultMessages.Messages[3]));
        EXPECT_EQ(test::StringTable(resources, 1041).at(21), zeroEnded(u"\u30a8\u30e9\u30fc"));
        // The blank message is filled in, not dropped, so all 21 ids are present.
        EXPECT_EQ(german.size(), 21u);
    }

    // The trace holds the last build only: the two runs for w64.
    const std::string trace = Trace();
    EXPECT_EQ(trace.rfind("cmd: [] windres --preprocessor=./cpp ", 0), 0u) << trace;
    // The linker is traced with its full path in the brackets, whereas windres has empty brackets
    // and a bare name.
    EXPECT_NE(trace.find("cmd: [" + ToolFilePath("w64", "ld") + "] "), std::string::npos) << trace;
    EXPECT_EQ(trace.find(ToolFilePath("w32", "")), std::string::npos) << trace;
}

TEST_F(LauncherEndToEnd, AConsoleApplicationWithoutManifest) {
    Project project;
    project.ProjectFile = (projectFolder_ / "Tool.cvp").string();
    project.ApplicationType = 0;
    project.ManifestFileType = 0;
    // A copy of the stock icon under another name, found relative to the project file.
    project.AppIcon = "tool.ico";
    InProject("tool.ico", FileContent(ResourceFilePath("icon.ico")));
    // An absolute target path is used as it stands. TargetExe stays unset, so no 32-bit launcher
    // is built.
    project.TargetExe64 = (projectFolder_ / "tool.exe").string();
    // Generation also works without a console to report to.
    project.Generate(nullptr);

    const auto header = test::ReadPeHeader(project.TargetExe64);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->subsystem, test::SubsystemConsole);
    EXPECT_FALSE(fs::exists(projectFolder_ / "tool 32.exe"));
    const auto resources = Resources(project.TargetExe64);
    // ManifestFileType 0 leaves the manifest out, and with IncludeVersion not set there is no
    // version resource either.
    EXPECT_FALSE(test::FindResource(resources, ManifestType, 1));
    EXPECT_FALSE(test::FindResource(resources, MessageTableType, 1));
    EXPECT_FALSE(test::FindResource(resources, VersionType, 1));
    EXPECT_TRUE(test::FindResource(resources, GroupIconType, 1));
    EXPECT_EQ(test::StringTable(resources, 0).at(1016), u"0");
}

}  // namespace
}  // namespace corvane
