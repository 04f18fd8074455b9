/*
 * Composes resource scripts from whole projects and compares them byte for byte with stored files.
 * The fixture creates the input files in one scratch folder and sends work files to another. Paths
 * that change between runs are replaced by placeholders before the comparison. One test covers an
 * untouched project and the other sets many features at once, and both check the console lines
 * too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "core/generate/ClassName.h"
#include "core/generate/ResourceScript.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Project.h"
#include "platform/System.h"
#include "tests/support/RecordingConsole.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Folders that differ from run to run stand as <PROJECT>/, <PROGRAM>/ and
// <WORK>/ in the expected scripts; the JAR data file as <WORK>/JARDATA.
class GoldenScript : public ::testing::Test {
protected:
    // work_ is declared before tmpdir_, so its path exists when TMPDIR is set from it. The fixed
    // locale keeps the user's language settings out of the result.
    GoldenScript() : locale_("LC_ALL", "C"), tmpdir_("TMPDIR", work_.Path().string()) {}

    // Creates the file with its parent folders and returns the full path. Callers that store a
    // relative name in the project ignore the result.
    std::string InProject(const std::string& name, const std::string& content = "x") {
        const fs::path path = project_.Path() / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    std::string Placeheld(std::string script) const {
        const auto replace = [&](const std::string& from, const std::string& to) {
            // The search starts over after each replacement, so it ends only because no
            // placeholder contains the path it replaces.
            for (std::size_t at; (at = script.find(from)) != std::string::npos;) script.replace(at, from.size(), to);
        };
        replace(project_.Path().string() + "/", "<PROJECT>/");
        // No slash is added here, unlike for the two scratch folders, because the program folder's
        // path already ends in one.
        replace(platform::ProgramFolder(), "<PROGRAM>/");
        replace(work_.Path().string() + "/", "<WORK>/");
        // Runs last because it looks for the <WORK>/ placeholder. The data file's name is 32
        // hexadecimal digits and differs between runs.
        return std::regex_replace(script, std::regex("<WORK>/[0-9A-F]{32}"), "<WORK>/JARDATA");
    }

    void ExpectGolden(const std::string& name, const std::string& script) const {
        const std::string path = std::string(GOLDEN_DIR) + "/" + name;
        const std::string actual = Placeheld(script);
        // With this variable set, the expected file is rewritten first and then compared with
        // itself, so such a run accepts the current output.
        if (std::getenv("CORVANE_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << actual;
        std::ifstream in(path, std::ios::binary);
        // ASSERT_TRUE leaves this helper when the expected file cannot be opened, before an empty
        // text is compared.
        ASSERT_TRUE(in) << path;
        const std::string expected((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(actual, expected) << "differs from " << path;
    }

    test::ScratchFolder project_;
    test::ScratchFolder work_;
    test::ScopedEnvironment locale_;
    test::ScopedEnvironment tmpdir_;
    test::RecordingConsole console_;
};

TEST_F(GoldenScript, DefaultProject) {
    Project project;
    project.ProjectFile = InProject("Default.cvp");
    WorkFiles workFiles;
    ExpectGolden("default.rc", ComposeResourceScript(project, &console_, workFiles));
    // A project without extra inputs has nothing to announce.
    EXPECT_TRUE(console_.lines.empty());
}

TEST_F(GoldenScript, EveryFeature) {
    Project project;
    project.ProjectFile = InProject("Shop.cvp");
    project.AppIcon = "shop.ico";
    InProject("shop.ico");
    project.ManifestFileType = ManifestKind::CustomFile;
    project.ManifestFile = "shop.manifest";
    InProject("shop.manifest");
    project.SplashScreenBitmap = "splash.bmp";
    InProject("splash.bmp");
    // This path is absolute, unlike the names above, and it appears unchanged in the expected
    // console line.
    const std::string jar = InProject("lib/shop.jar", "jar bytes");
    project.EmbeddedJars = jar;
    project.ExtractJarsLocal = contract::JarExtraction::AppTempFolder;
    project.DeleteJars = 1;
    project.AppClass = "com.acme.shop.Main";
    project.Classpath = "shop.jar;|lib\\util.jar;|";
    project.JvmOptions = "-ms64m|-verbosegc|\"-Dtitle=Shop \"\"One\"\"\"";
    project.JvmMinVer = "1.8.0";
    project.AppOptions = "-mode \"fast\"";
    project.AppDir = "C:\\Program Files\\Z\xC3\xBCrich Shop";
    project.AllowAsService = 1;
    project.ServiceName = "ShopService";
    project.ServiceDesc = "Serves the shop";
    project.ServiceDependency = "Tcpip;|Dnscache";
    project.StartOptions = "-start";
    project.StopOptions = "-stop";
    project.StopExit = 1;
    project.JvmErrUrl = "https://java.example/download";
    project.IncludeVersion = 1;
    project.VerLang = 1031;  // German (Germany): code page 1252
    project.FileVer = {2, 1, 0, 7};
    project.ProductVer = {2, 1, 0, 0};
    project.CompanyName = u"Acme";
    project.FileDescription = u"Shop launcher";
    project.FileVersion = u"2.1.0.7";
    project.ProductName = u"Shop \u00e9dition";
    project.ProductVersion = u"2.1";
    project.LegalCopyright = u"\u00a9 Acme";
    project.DefaultMessages.SetLang = 1033;
    project.MessageSets.clear();
    // Copied after the language was set, so this set carries 1033 and the default texts.
    MessageSet english = project.DefaultMessages;
    MessageSet german;
    german.SetLang = 1031;
    for (auto& message : german.Messages) message = u"Fehler";
    // The index counts from zero, so 3 is message 4.
    german.Messages[3] = u"";  // message 4 falls back to the built-in text
    MessageSet japanese;
    japanese.SetLang = 1041;
    for (auto& message : japanese.Messages) message = u"\u30a8\u30e9\u30fc";
    project.MessageSets = {english, german, japanese};

    WorkFiles workFiles;
    ExpectGolden("every-feature.rc", ComposeResourceScript(project, &console_, workFiles));
    // The lines are compared as a whole, so their order matters as well as their text. The folder
    // in the note is computed from the class name by the same function rather than spelled out.
    const std::vector<std::string> expectedLines{
        "Processing icon ...",
        "Processing custom manifest file ...",
        "Processing splash screen ...",
        "Attaching " + jar + " ...",
        "Note: Embedded JAR files will be extracted to <APP FOLDER>\\" + EncodeClassName(project.AppClass) +
            " on the target machine.",
        "Adding version information ...",
    };
    EXPECT_EQ(console_.lines, expectedLines);
}

}  // namespace
}  // namespace corvane
