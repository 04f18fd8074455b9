// Generation as corvanec users meet it: what a launcher holds, and what is
// refused before anything is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "contract/LauncherContract.h"
#include "core/generate/Paths.h"
#include "core/generate/QuoteArgument.h"
#include "tests/cli/CorvanecFixture.h"
#include "tests/support/PeFile.h"
#include "tests/support/ResourceFile.h"
#include "tests/support/VersionResource.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Corvanec;
using test::Result;

// The values of RT_RCDATA and RT_VERSION, and the language id of US English.
constexpr std::uint32_t RcDataType = 10, VersionType = 16;
constexpr std::uint16_t English = 1033;
// Begins with a newline because it is joined to messages that are given without one.
const std::string Failed = "\nProject generation failed.\n\n";
// Main section keys of a project that builds the 64-bit launcher only (which
// corvanec warns of), with `keys`; a class path and main class unless given.
std::string App64(const std::string& keys = {}) {
    // `keys` goes last: it may open a section such as [MSGS1033], and main section keys placed
    // after that would belong to the wrong section. The two defaults are left out when `keys`
    // holds their names, so a test's own value stands alone.
    std::string project = "TargetExe64=x.exe\r\n";
    if (keys.find("Classpath=") == std::string::npos) project += "Classpath=app.jar\r\n";
    if (keys.find("AppClass=") == std::string::npos) project += "AppClass=app.Main\r\n";
    return project + keys;
}
// Comes from the absent TargetExe; the test that sets one for the 32-bit launcher expects no
// output at all.
const std::string Warned = "Warning: The project needs an executable filename.\n";

// Both tool files are needed to link a launcher. Tests skip without them, so a checkout that has
// not built the runtime does not fail here.
bool RuntimeIsBuilt() {
    return fs::exists(ToolFilePath("w64", "c.o")) && fs::exists(ToolFilePath("w64", "libruntime.a"));
}

// `length` counts UTF-16 code units, not the bytes of the project file: 65536 euro signs are
// 196608 bytes there but are reported as 65536.
std::string TooLong(const std::string& field, std::size_t length, std::size_t limit, const std::string& where) {
    return field + " is too long for the launcher: " + std::to_string(length) + " UTF-16 code units, at most " +
           std::to_string(limit) + " fit " + where + ".";
}

// Repeats a whole byte sequence, which the count constructor of std::string cannot do for a
// character of several UTF-8 bytes.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

const std::string InAString = "in a string resource";
const std::string BesideVersionTexts = "in the version resource beside the other version texts";

// The entry names of packed JAR data, in order.
std::vector<std::string> JarDataNames(const std::string& data) {
    // The data is a 32-bit count, then for each entry a name ended by a zero, 8 bytes passed over
    // here, a 32-bit length and that many bytes. With the name \a.jar and one byte of content, the
    // name is at 4 to 9 and its zero at 10, the length is read at 19, and the next entry begins at
    // 24.
    const test::ByteReader reader(data);
    std::vector<std::string> names;
    std::size_t at = 4;
    for (std::uint32_t i = 0; i < reader.U32(0); ++i) {
        const std::size_t end = data.find('\0', at);
        names.push_back(data.substr(at, end - at));
        at = end + 1 + 8;
        at += 4 + reader.U32(at);
    }
    return names;
}

class CorvanecGeneration : public Corvanec {
protected:
    // A skip in SetUp keeps the test's body from running, so the tests need not ask again.
    void SetUp() override {
        if (!RuntimeIsBuilt()) GTEST_SKIP() << "launcher runtime not built";
    }

    // Must stay the name that App64 gives as TargetExe64, or the checks that no launcher exists
    // would pass without meaning.
    std::string Target() const { return folder_ / "x.exe"; }

    std::vector<test::Resource> Resources() const { return test::ReadPeResources(Target()); }

    // Refused: the message and the failure, no launcher, no work file, no tool run.
    void ExpectRefused(const std::string& keys, const std::string& message) {
        // Can be called repeatedly in one test: each project replaces the last, and since a
        // refusal leaves nothing behind, a launcher or work file found here comes from this call
        // or an earlier failed one.
        WriteProject("p.cvp", App64(keys));
        const Result result = Run("p.cvp");
        EXPECT_EQ(result.status, 255);
        EXPECT_EQ(result.output, Warned + message + Failed);
        EXPECT_FALSE(fs::exists(Target()));
        // The fixture makes this folder TMPDIR, so it would show any work file left there. The
        // trace file below is the one the fixture's settings name.
        EXPECT_TRUE(fs::is_empty(work_.Path()));
        EXPECT_FALSE(fs::exists(folder_ / "trace.txt")) << "a tool ran";
    }
};

TEST_F(CorvanecGeneration, TextsThatDoNotFitTheirResourceAreRefusedNamingTheField) {
    // A string's count is 16 bits, so 65535 units fit. A message stops at 65534 because it is
    // stored with a zero of its own, and AppClass doubles when encoded, so 32768 characters
    // already make 65536. Version texts share one 16-bit length: Comments takes 5014 units (3 of
    // header, 9 of key, 5001 of text, 1 of padding), which lowers CompanyName's limit from 32639
    // to 27625. The text with a zero needs its length of 18 given, or it would end at that zero.
    // 66569 keeps 1033 in its low 16 bits.
    const struct {
        std::string keys;
        std::string message;
    } cases[] = {
        {"AppOptions=" + std::string(70000, 'a') + "\r\nAppIniFile=app.ini\r\n",
         TooLong("AppOptions", 70000, 65535, InAString)},
        {"AppOptions=" + std::string(65536, 'a') + "\r\n", TooLong("AppOptions", 65536, 65535, InAString)},
        {"Classpath=" + std::string(70000, 'c') + "\r\n", TooLong("Classpath", 70000, 65535, InAString)},
        {"AppClass=" + std::string(32768, 'k') + "\r\n", TooLong("AppClass (encoded)", 65536, 65535, InAString)},
        {"AppOptions=" + Repeated("\xE2\x82\xAC", 65536) + "\r\n",  // U+20AC: three bytes, one unit
         TooLong("AppOptions", 65536, 65535, InAString)},
        {"IncludeVersion=1\r\nCompanyName=" + std::string(40000, 'v') + "\r\n",
         TooLong("CompanyName", 40000, 32639, BesideVersionTexts)},
        {"IncludeVersion=1\r\nCompanyName=" + std::string(30000, 'v') + "\r\nComments=" + std::string(5000, 'c') +
             "\r\n",
         TooLong("CompanyName", 30000, 27625, BesideVersionTexts)},
        {"[MSGS1033]\r\nMSG4=" + std::string(70000, 'm') + "\r\nMSG5=five\r\n",
         TooLong("MSG4 in [MSGS1033]", 70000, 65534, InAString)},
        {"AppDir=caf\xFC\r\n", "AppDir cannot be stored in the launcher: it holds bytes that are not valid UTF-8."},
        {std::string("AppOptions=-a\0-b\r\n", 18),
         "AppOptions cannot be stored in the launcher: it holds a zero character."},
        // The compiler would keep the low 16 bits (70000 as 4464).
        {"IncludeVersion=1\r\nFileVer1=70000\r\n",
         "FileVer1 cannot be stored in the launcher: it is 70000; a version number part holds 0 to 65535."},
        {"IncludeVersion=1\r\nProductVer3=-1\r\n",
         "ProductVer3 cannot be stored in the launcher: it is -1; a version number part holds 0 to 65535."},
        // Both sets would go into the tables of language 1033, the later texts over the earlier.
        {"[MSGS1033]\r\nMSG1=one\r\n[MSGS66569]\r\nMSG1=two\r\n",
         "[MSGS66569] cannot be stored in the launcher: it is for the same language (1033) as [MSGS1033]."},
    };
    // The checks in ExpectRefused are not fatal, so one failing case does not hide those after it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ExpectRefused(c.keys, c.message);
    }
}

// The file system would stop at the zero and find "app.ico" or "lib", while
// the resource compiler reads the whole text: such a path names no file.
TEST_F(CorvanecGeneration, APathWithAZeroCharacterNamesNoFile) {
    // Both the icon and the folder exist under the shortened names, so only the zero can be the
    // reason for the refusal.
    std::ofstream(folder_ / "app.ico", std::ios::binary) << "icon";
    fs::create_directory(folder_.Path() / "lib");
    std::ofstream(folder_ / "lib/a.jar", std::ios::binary) << "PK";
    // The length counts the leading zero; without it the literal would give an empty string and
    // the paths would be good ones.
    const std::string zero("\0.old", 5);
    for (const auto& [keys, problem] :
         {std::pair<std::string, std::string>{"AppIcon=app.ico" + zero, "The executable icon file is missing."},
          std::pair<std::string, std::string>{"EmbeddedJars=lib" + zero, "Unable to read from file: lib"}}) {
        SCOPED_TRACE(problem);
        WriteProject("p.cvp", App64(keys + "\r\n"));
        const Result result = Run("p.cvp");
        EXPECT_EQ(result.status, 255);
        // A report of the name ends at the zero, as any C string would.
        EXPECT_EQ(result.output, Warned + problem + Failed);
        EXPECT_FALSE(fs::exists(Target()));
        EXPECT_TRUE(fs::is_empty(work_.Path()));
    }
}

TEST_F(CorvanecGeneration, TextsAtTheirLimitsReachTheLauncherWhole) {
    // Each value is the largest its field takes, one step below what the refusal test rejects.
    // AppIniFile and MSG5 follow the long texts in the same string blocks, so reading them back
    // right also proves the counts before them.
    WriteProject("p.cvp", App64("AppOptions=" + std::string(65535, 'a') +
                                "\r\nAppIniFile=app.ini\r\nIncludeVersion=1\r\nVerLang=1033\r\nFileVer0=65535\r\n"
                                "FileVer1=0\r\nProductVer3=65535\r\nCompanyName=" +
                                std::string(32639, 'v') + "\r\n[MSGS1033]\r\nMSG4=" + std::string(65534, 'm') +
                                "\r\nMSG5=five\r\n"));
    const Result result = Run("p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    const auto resources = Resources();
    const auto settings = test::StringTable(resources, 0);
    EXPECT_EQ(settings.at(1013), std::u16string(65535, u'a'));
    EXPECT_EQ(settings.at(1014), u"app.ini");
    const auto messages = test::StringTable(resources, English);
    // The stored zero brings the 65534 characters to 65535, the most a count can hold.
    EXPECT_EQ(messages.at(4), std::u16string(65534, u'm') + u'\0');
    EXPECT_EQ(messages.at(5), std::u16string(u"five") + u'\0');
    const auto version = test::FindResource(resources, VersionType, 1);
    ASSERT_TRUE(version);
    // The resource starts with its own length in 16 bits. 65532 is the highest multiple of four
    // that fits there.
    EXPECT_EQ(test::ByteReader(version->data).U16(0), version->data.size()) << "length field wrapped";
    EXPECT_EQ(version->data.size(), 65532u);
    // VS_FIXEDFILEINFO follows the root's key at 40: dwFileVersionMS at 48, dwProductVersionLS at 60.
    EXPECT_EQ(test::ByteReader(version->data).U32(48), 0xFFFF0000u);
    // Each field packs two version parts, the earlier in the high word: FileVer0 65535 with
    // FileVer1 0 gives 0xFFFF0000, and ProductVer3 is the low word of the last field.
    EXPECT_EQ(test::ByteReader(version->data).U32(60), 0x0000FFFFu);
}

// The runner splits command lines by the Windows rules; every path on them
// must come back whole, and success means the launcher is there.
TEST_F(CorvanecGeneration, ProjectFoldersWithQuotesAndOtherCharactersWork) {
    // The first name would turn into an option of its own if its quotes were not escaped. The last
    // is split in two literals because a hex escape takes every hex digit after it, and would
    // swallow the d and e.
    for (const std::string& folder : std::vector<std::string>{"a\" --version \"b", "q\"uote", "100% sure",
                                                              "\xC3\xBCn\xC3\xAF c\xC3\xB6"
                                                              "de"}) {
        SCOPED_TRACE(folder);
        const std::string project = WriteProject(folder + "/p.cvp", App64());
        // Run takes a whole command line, so the path has to be quoted here to arrive as a single
        // argument.
        const Result result = Run("-v " + QuoteArgument(project));
        const std::string target = folder_ / (folder + "/x.exe");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.output, Warned + "Generating executable ...\nCorvane executable generated: " + target + "\n");
        const auto header = test::ReadPeHeader(target);
        // Fatal, as the header is dereferenced next.
        ASSERT_TRUE(header) << "no launcher at " << target;
        EXPECT_TRUE(header->pe32Plus);
    }
}

TEST_F(CorvanecGeneration, ATemporaryFolderTheResourceCompilerCannotReadIsRefused) {
    const std::string tmp = work_ / "t\"mp --version \"x";
    fs::create_directories(tmp);
    // Replaces the fixture's TMPDIR until the test ends; Run starts corvanec with this
    // environment.
    test::ScopedEnvironment quotedTmp("TMPDIR", tmp);
    WriteProject("p.cvp", App64("EmbeddedJars=a.jar\r\n"));
    std::ofstream(folder_ / "a.jar") << "PK";
    const Result result = Run("p.cvp");
    EXPECT_EQ(result.status, 255);
    EXPECT_EQ(result.output, Warned + "Unable to use the temporary folder: " + tmp +
                                 "/\nThe resource compiler cannot read a script from a path with quotes, "
                                 "backslashes or other shell characters; set TMPDIR to a folder without them." +
                                 Failed);
    EXPECT_FALSE(fs::exists(Target()));
    // Looks in the quoted folder itself, because the work folder around it is never empty here: it
    // holds that folder.
    EXPECT_TRUE(fs::is_empty(tmp));
    EXPECT_FALSE(fs::exists(folder_ / "trace.txt")) << "a tool ran";
}

TEST_F(CorvanecGeneration, FoldersLinkedInLoopsPackEveryJarOnce) {
    fs::create_directories(folder_ / "lib/sub");
    std::ofstream(folder_ / "lib/a.jar", std::ios::binary) << "a";
    std::ofstream(folder_ / "lib/sub/b.jar", std::ios::binary) << "b";
    // A link's target is relative to the folder that holds it: back leads to lib/sub itself and
    // loop to lib. A walk that followed them without noting where it had been would meet the same
    // jars again and again.
    fs::create_directory_symlink("../sub", folder_ / "lib/sub/back");
    fs::create_directory_symlink(".", folder_ / "lib/loop");
    WriteProject("p.cvp", App64("EmbeddedJars=lib\r\n"));
    const Result result = Run("p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    const auto data = test::FindResource(Resources(), RcDataType, 1);
    ASSERT_TRUE(data);
    auto names = JarDataNames(data->data);
    // The order in which a folder lists its files is not fixed, so only the set of names is
    // compared. Duplicates would still show, as sorting keeps them.
    std::sort(names.begin(), names.end());
    // The subfolder is not part of the name: b.jar from lib/sub is stored just like a.jar from
    // lib.
    EXPECT_EQ(names, (std::vector<std::string>{"\\a.jar", "\\b.jar"}));
}

// Problems of the editor's form of a value are warnings; the launcher is
// written with the project's values.
TEST_F(CorvanecGeneration, WarningsArePrintedAndTheLauncherIsWritten) {
    // MultiInstanceInvoke is set without the arguments it asks for, which earns the second warning
    // but leaves the value 1 in the launcher.
    WriteProject("p.cvp", App64("JvmMinVer=17\r\nMultiInstanceInvoke=1\r\n"));
    const Result result = Run("p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, Warned + "Warning: Arguments for multiple instance invocation needs to be provided.\n");
    const auto settings = test::StringTable(Resources(), 0);
    EXPECT_EQ(settings.at(contract::JvmMinVer), u"17");
    EXPECT_EQ(settings.at(contract::MultiInstanceInvoke), u"1");
}

// A file that cannot be opened reads as an empty string, so two absent files would compare equal;
// check first that the file or the run succeeded.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A build's version text becomes the version resource of both launchers.
TEST_F(CorvanecGeneration, TheAppVersionAndAnOverrideMakeTheVersionResource) {
    // SetUp looks only for the 64-bit runtime, and this project also builds a 32-bit launcher.
    if (!fs::exists(ToolFilePath("w32", "c.o"))) GTEST_SKIP() << "32-bit launcher runtime not built";
    const std::string project = WriteProject("p.cvp", "TargetExe=x32.exe\r\n" + App64("FileDescription=Stable\r\n"));
    const std::string before = FileBytes(project);
    // FileDescription is in the file as Stable, so Nightly in the result shows that the override
    // replaced it.
    const Result result = Run("--set FileDescription=Nightly --app-version 2.7.01-SNAPSHOT p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
    for (const char* launcher : {"x32.exe", "x.exe"}) {
        SCOPED_TRACE(launcher);
        const auto version = test::FindResource(test::ReadPeResources(folder_ / launcher), VersionType, 1);
        ASSERT_TRUE(version);
        // VS_FIXEDFILEINFO follows the root's key at 40: file version at 48, product version at 56.
        const test::ByteReader fixed(version->data);
        // The numbers of 2.7.01-SNAPSHOT are 2, 7, 1 and 0, packed in pairs as 0x00020007 and
        // 0x00010000. The text form below keeps the leading zero and the suffix that the numbers
        // lose.
        EXPECT_EQ(fixed.U32(48), 0x00020007u);
        EXPECT_EQ(fixed.U32(52), 0x00010000u);
        EXPECT_EQ(fixed.U32(56), 0x00020007u);
        EXPECT_EQ(fixed.U32(60), 0x00010000u);
        const auto strings = test::VersionStrings(version->data);
        ASSERT_TRUE(strings);
        EXPECT_EQ(strings->at(u"FileDescription"), u"Nightly");
        EXPECT_EQ(strings->at(u"FileVersion"), u"2.7.01-SNAPSHOT");
        EXPECT_EQ(strings->at(u"ProductVersion"), u"2.7.01-SNAPSHOT");
    }
    EXPECT_EQ(FileBytes(project), before);
}

// An explicit key is the more specific one, whatever the order given.
TEST_F(CorvanecGeneration, AnOverrideOfAVersionKeyWinsOverTheAppVersion) {
    WriteProject("p.cvp", App64());
    // The overrides stand before --app-version, so a rule that let the last option win would fail
    // here.
    const Result result = Run("--set FileVersion=custom --set FileVer3=9 --app-version 1.0 p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    const auto version = test::FindResource(Resources(), VersionType, 1);
    ASSERT_TRUE(version);
    // Only the last file part was overridden: 1.0 gives 1, 0, 0, 0, and FileVer3 makes the low
    // word 9. The product version keeps its 0, and its text stays 1.0.
    EXPECT_EQ(test::ByteReader(version->data).U32(52), 0x00000009u);
    EXPECT_EQ(test::ByteReader(version->data).U32(60), 0x00000000u);
    const auto strings = test::VersionStrings(version->data);
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->at(u"FileVersion"), u"custom");
    EXPECT_EQ(strings->at(u"ProductVersion"), u"1.0");
}

// Overrides act on this run only, in order, and a key of a group (here the
// version keys, absent from the file) works on its own.
TEST_F(CorvanecGeneration, OverridesReachTheLauncherAndLeaveTheProjectFileAlone) {
    // Written without App64, which would add the AppClass that has to come from the command line
    // here.
    const std::string project = WriteProject("p.cvp", "TargetExe64=x.exe\r\nClasspath=app.jar\r\nJvmMinVer=11\r\n");
    const std::string before = FileBytes(project);
    // JvmMinVer is 11 in the file, then 9, then 17, and the last one counts. The quotes around the
    // Classpath option keep its blank from splitting the argument.
    const Result result =
        Run("--set AppClass=app.Main --set JvmMinVer=9 --set \"Classpath=lib/a b.jar\" "
            "--set JvmMinVer=17 --set IncludeVersion=1 --set FileDescription=Nightly p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, Warned);
    const auto resources = Resources();
    const auto settings = test::StringTable(resources, 0);
    EXPECT_EQ(settings.at(contract::JvmMinVer), u"17");
    EXPECT_EQ(settings.at(contract::Classpath), u"lib/a b.jar");
    const auto version = test::FindResource(resources, VersionType, 1);
    ASSERT_TRUE(version);
    const auto strings = test::VersionStrings(version->data);
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->at(u"FileDescription"), u"Nightly");
    EXPECT_EQ(FileBytes(project), before);
}

// Every file a project names is taken in its folder, wherever corvanec runs:
// the same project gives the same launcher, at the same place.
TEST_F(CorvanecGeneration, TheProjectFolderNotTheCurrentOneLocatesItsFiles) {
    // The launcher holds its link time, so without a fixed one the three builds could differ in
    // bytes though the project is the same.
    test::ScopedEnvironment fixedTime("SOURCE_DATE_EPOCH", "1700000000");
    fs::create_directories(folder_ / "p/lib");
    std::ofstream(folder_ / "p/lib/a.jar", std::ios::binary) << "PK";
    const std::string project = WriteProject("p/p.cvp",
                                             "TargetExe64=out\\app64.exe\r\nClasspath=app.jar\r\nAppClass=app.Main\r\n"
                                             "EmbeddedJars=lib\\a.jar\r\n");
    const std::string target = folder_ / "p/out/app64.exe";

    const Result fromAbove = Run("p/p.cvp");
    ASSERT_EQ(fromAbove.status, 0) << fromAbove.output;
    ASSERT_TRUE(fs::is_regular_file(target)) << "the out folder is made in the project's folder";
    // Read before the folder is removed. Removing it ahead of each later run means the launcher
    // compared is the one just built, not a leftover.
    const std::string launcher = FileBytes(target);
    fs::remove_all(folder_ / "p/out");

    const Result fromItsFolder = Run("p.cvp", folder_ / "p");
    ASSERT_EQ(fromItsFolder.status, 0) << fromItsFolder.output;
    EXPECT_EQ(FileBytes(target), launcher);

    fs::remove_all(folder_ / "p/out");
    fs::create_directory(folder_ / "q");
    // The current folder is now neither the project's nor one above it, so an output path taken
    // from the wrong folder would land in q/out.
    const Result fromBeside = Run("../p/p.cvp", folder_ / "q");
    ASSERT_EQ(fromBeside.status, 0) << fromBeside.output;
    EXPECT_EQ(FileBytes(target), launcher);
    EXPECT_FALSE(fs::exists(folder_ / "q/out")) << "nothing below the current folder";
}

// Blanks inside the quotes of an option reach the launcher as written.
TEST_F(CorvanecGeneration, JvmOptionsKeepTheBlanksInsideTheirQuotes) {
    WriteProject("p.cvp", App64("JvmOptions=-Dx=\"a b  c\"|-Dt=\"1\t2\" -verbosegc\r\n"));
    const Result result = Run("p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    // The bar between options becomes a blank, while the double blank and the tab inside quotes
    // stay. -verbosegc is written in its other form, -verbose:gc.
    EXPECT_EQ(test::StringTable(Resources(), 0).at(contract::JvmOptions), u"-Dx=\"a b  c\" -Dt=\"1\t2\" -verbose:gc");
}

// Users edit the settings file by hand; it reads like a project file.
TEST_F(CorvanecGeneration, TheTraceFileSettingIsReadByTheProjectFileRules) {
    WriteProject("p.cvp", App64());
    const std::string trace = folder_ / "trace.txt";
    // The four forms are a byte order mark before the section, blanks inside its brackets, a blank
    // before the value and blanks after it.
    for (const std::string& settings : std::vector<std::string>{
             "\xEF\xBB\xBF[Corvane]\nTraceFile=" + trace + "\n", "[ Corvane ]\r\nTraceFile=" + trace + "\r\n",
             "[Corvane]\nTraceFile= " + trace + "\n", "[Corvane]\nTraceFile=" + trace + "  \n"}) {
        SCOPED_TRACE(settings);
        // Without this, the trace of the pass before would satisfy the check even if the present
        // settings were not understood.
        fs::remove(trace);
        std::ofstream(folder_ / "settings.ini", std::ios::binary) << settings;
        const Result result = Run("p.cvp");
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_TRUE(fs::exists(trace));
        // The count catches a trace written under a slightly wrong name, such as one that kept the
        // blanks at its end. x.exe stays from pass to pass and is replaced, so the number is the
        // same each time.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator{}), 4)
            << "p.cvp, settings.ini, trace.txt and x.exe only";
    }
}

}  // namespace
}  // namespace corvane
