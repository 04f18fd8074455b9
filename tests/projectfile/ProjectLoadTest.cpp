/*
 * Checks how a project is read from disk: which files are refused, how keys, encodings and message
 * sections are interpreted, and which defaults stay where a key is missing or invalid. The tests
 * write literal bytes to a scratch file, load it and compare fields, so the format is pinned down
 * without relying on Save. LoadMain puts a valid main section in front of the lines under test,
 * LoadBytes takes the whole content, and ExpectReadError handles files that must be refused.
 * Expected values such as "1.2.0" or 5 are the ones a reset project holds.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"

namespace corvane {
namespace {

using test::WriteBytes;

constexpr int SystemLcid = 1033;  // set by the test main through LC_ALL=C

// GoogleTest builds a new fixture for each test, so no test sees a file left by another. Within
// one test the helpers write to the same path, and a later load replaces the earlier file.
class ProjectLoadTest : public testing::Test {
protected:
    // Loads a file made of the main section header and `lines`.
    Project LoadMain(std::string_view lines) {
        // The ApplicationType key is needed because a main section without keys is refused as
        // foreign. Without it, a table row with no lines of its own would throw instead of showing
        // the defaults.
        return LoadBytes("[Corvane Project Definition]\r\nApplicationType=1\r\n" + std::string(lines));
    }
    Project LoadBytes(const std::string& bytes) {
        WriteBytes(path, bytes);
        Project project;
        project.Load(path);
        return project;
    }
    // Expects FileReadException carrying exactly the path that was passed in. Any other exception
    // type leaves the function and fails the test. FAIL() returns from the function, which
    // compiles only because the return type is void.
    void ExpectReadError(const std::string& target) {
        Project project;
        // A value set before the failing load shows whether Load clears the project even when it
        // then throws.
        project.TargetExe = "leftover.exe";
        try {
            project.Load(target);
            FAIL() << "loaded " << target;
        } catch (const FileReadException& error) {
            EXPECT_EQ(error.path, target);
        }
        EXPECT_EQ(project.TargetExe, "") << "the project is reset first";
    }

    // Must be declared before path: members are initialised in declaration order, and the
    // initialiser of path uses folder.
    test::ScratchFolder folder;
    std::string path = folder / "project.cvp";
};

// Reduces the sets to their locale numbers in stored order, so one comparison covers count, order
// and locale.
std::vector<int> Langs(const Project& project) {
    std::vector<int> langs;
    for (const MessageSet& set : project.MessageSets) langs.push_back(set.SetLang);
    return langs;
}

TEST_F(ProjectLoadTest, NothingAtThePathGivesTheReadErrorBeforeReading) {
    Project project;
    EXPECT_THROW(project.Load(folder / "missing.cvp"), FileReadException);
    // The project is new, so this holds only if the failed load does not store the refused path.
    EXPECT_EQ(project.ProjectFile, "");
}

// The path exists, so a check for mere existence would not be enough to refuse it.
TEST_F(ProjectLoadTest, AFolderIsNotAProjectFile) { ExpectReadError(folder.Path().string()); }

TEST_F(ProjectLoadTest, ForeignFilesGiveTheReadError) {
    // The literal is split after \x7f because a hex escape takes as many hex digits as follow, and
    // the E of ELF would be read as one of them.
    static constexpr char binary[] =
        "\x7f"
        "ELF\x02\x01\x01\0\0\0\0[Corvane Project Definition";
    // None of these has a key inside a main section: nothing at all, a bare byte order mark, a
    // header alone, a header followed only by a comment, another program's section, keys before
    // any section, and binary data that merely contains the header text. In the comment case the
    // key in [MSGS1033] does not make up for the empty main section. The binary entry is built
    // with an explicit length to keep its embedded zero bytes; minus 1 drops the terminator.
    const std::string foreign[] = {
        "",
        "\xEF\xBB\xBF",
        "[Corvane Project Definition]\r\n",
        "[Corvane Project Definition]\r\n; only a comment\r\n[MSGS1033]\r\nSetLang=1033\r\n",
        "[Other Program]\r\nApplicationType=1\r\n",
        "ApplicationType=1\r\nTargetExe=x.exe\r\n",
        std::string(binary, sizeof binary - 1),
    };
    for (const std::string& bytes : foreign) {
        WriteBytes(path, bytes);
        ExpectReadError(path);
    }
}

TEST_F(ProjectLoadTest, LoadReplacesTheWholeProject) {
    Project project;
    project.JvmErrUrl = "https://example.com/java";
    project.JvmErrExe = "install-java.exe";
    project.Modified = true;
    project.AppClass = "old.Main";
    // A second set that the file does not mention; it must be gone after the load, leaving only
    // the set a new project starts with.
    project.MessageSets.push_back(MessageSet{1031, project.DefaultMessages.Messages});
    WriteBytes(path, "[Corvane Project Definition]\r\nTargetExe=shop.exe\r\n");
    project.Load(path);

    // Comparing whole objects also catches fields the test does not name: Modified and AppClass
    // must be back at their defaults although the file has no key for them.
    Project expected;
    expected.ProjectFile = path;
    expected.TargetExe = "shop.exe";
    expected.JvmErrUrl = "https://example.com/java";  // not part of a project file nor of Reset
    expected.JvmErrExe = "install-java.exe";
    EXPECT_EQ(project, expected);
}

TEST_F(ProjectLoadTest, ByteOrderMarkIsOptional) {
    const std::string body = "[Corvane Project Definition]\r\nTargetExe=shop.exe\r\nAppClass=com.example.Shop\r\n";
    const Project withMark = LoadBytes("\xEF\xBB\xBF" + body);
    // Loaded from the same path as the first, so ProjectFile does not make the two projects
    // differ.
    Project withoutMark = LoadBytes(body);
    EXPECT_EQ(withMark, withoutMark);
    EXPECT_EQ(withMark.AppClass, "com.example.Shop");
}

TEST_F(ProjectLoadTest, KeysAndSectionNamesIgnoreCaseAndSpaces) {
    // Also uses bare line feeds instead of CR LF, and blanks before the key and around the value
    // that must be trimmed off.
    const Project project = LoadBytes("[  corvane PROJECT definition ]\n  appclass =  com.example.Shop \n");
    EXPECT_EQ(project.AppClass, "com.example.Shop");
}

TEST_F(ProjectLoadTest, ValuesAreReadInTheirEncodings) {
    // IncludeVersion=1 is needed here, or the CompanyName, ProductName and Comments keys would be
    // ignored whatever their encoding.
    const Project project = LoadMain(
        "ProcessPriority=$1\r\nExtractJarsLocal=0x0\r\nDeleteJars=yes\r\nSplashScreenTimeout=\r\n"
        "RedirectStdOut=\r\nAppClass=com.\xC3\xA9xample.Main\r\n"
        "IncludeVersion=1\r\nCompanyName=\r\nProductName=Caf\xC3\xA9\r\nComments=\xF0\x9F\x98\x80\r\n");
    // Both $1 and 0x0 are hexadecimal spellings. The defaults are 3 and 2, so the results 1 and 0
    // can only come from the file.
    EXPECT_EQ(project.ProcessPriority, 1);
    EXPECT_EQ(project.ExtractJarsLocal, 0);
    EXPECT_EQ(project.DeleteJars, 0) << "unparsable keeps the Reset value";
    // An empty number counts as unparsable and keeps the default, whereas an empty text is taken
    // as a value.
    EXPECT_EQ(project.SplashScreenTimeout, 5);
    EXPECT_EQ(project.RedirectStdOut, "") << "a present empty 8-bit key empties the field";
    EXPECT_EQ(project.AppClass, "com.\xC3\xA9xample.Main") << "8-bit values keep their bytes";
    EXPECT_EQ(project.CompanyName, u"");
    EXPECT_EQ(project.ProductName, u"Caf\u00e9");
    EXPECT_EQ(project.Comments, u"") << "a 4-byte sequence is no valid value";
}

TEST_F(ProjectLoadTest, ServiceKeysNeedAServiceName) {
    const std::string serviceKeys =
        "ServiceDesc=Shop backend\r\nStartOptions=-start\r\nStopExit=1\r\n"
        "InstallCmd=-add\r\nRunAsServiceOnly=1\r\n";
    // AllowAsService itself is read without a name; the keys in serviceKeys are skipped and their
    // fields keep the defaults, for example "-install" rather than "-add".
    const Project unnamed = LoadMain("AllowAsService=1\r\n" + serviceKeys);
    EXPECT_EQ(unnamed.AllowAsService, 1);
    EXPECT_EQ(unnamed.ServiceDesc, "");
    EXPECT_EQ(unnamed.StartOptions, "");
    EXPECT_EQ(unnamed.StopExit, 0);
    EXPECT_EQ(unnamed.InstallCmd, "-install");
    EXPECT_EQ(unnamed.RunAsServiceOnly, 0);

    // The switch is not consulted on reading, only the name.
    const Project named = LoadMain("AllowAsService=0\r\nServiceName=ShopSvc\r\n" + serviceKeys);
    EXPECT_EQ(named.ServiceName, "ShopSvc");
    EXPECT_EQ(named.ServiceDesc, "Shop backend");
    EXPECT_EQ(named.StartOptions, "-start");
    EXPECT_EQ(named.StopExit, 1);
    EXPECT_EQ(named.InstallCmd, "-add");
    EXPECT_EQ(named.RunAsServiceOnly, 1);
}

TEST_F(ProjectLoadTest, VersionKeysNeedIncludeVersion) {
    // Sets one part of each version number, so the other parts must come from the default {1, 0,
    // 0, 0}: FileVer0=2 gives {2, 0, 0, 0} and ProductVer3=7 gives {1, 0, 0, 7}.
    const std::string versionKeys = "VerLang=1031\r\nFileVer0=2\r\nProductVer3=7\r\nCompanyName=Brenmoor\r\n";
    const Project without = LoadMain("IncludeVersion=0\r\n" + versionKeys);
    EXPECT_EQ(without.VerLang, SystemLcid);
    EXPECT_EQ(without.FileVer, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(without.CompanyName, u"");

    const Project with = LoadMain("IncludeVersion=1\r\n" + versionKeys);
    EXPECT_EQ(with.VerLang, 1031);
    EXPECT_EQ(with.FileVer, (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_EQ(with.ProductVer, (std::array<int, 4>{1, 0, 0, 7}));
    EXPECT_EQ(with.CompanyName, u"Brenmoor");
}

TEST_F(ProjectLoadTest, LegacyJvmVersionSetsTheMinimumVersion) {
    // A legacy number n from 0 to 4 becomes "1.(n+2).0", so 3 gives "1.5.0". Numbers outside that
    // range and text leave the default "1.2.0". If JvmMinVer is present it wins, whichever key
    // comes first in the file and even when its value is empty.
    const struct {
        const char* lines;
        const char* jvmMinVer;
    } cases[] = {
        {"", "1.2.0"},
        {"JvmVersion=0\r\n", "1.2.0"},
        {"JvmVersion=1\r\n", "1.3.0"},
        {"JvmVersion=2\r\n", "1.4.0"},
        {"JvmVersion=3\r\n", "1.5.0"},
        {"JvmVersion=4\r\n", "1.6.0"},
        {"JvmVersion=5\r\n", "1.2.0"},
        {"JvmVersion=three\r\n", "1.2.0"},
        {"JvmVersion=3\r\nJvmMinVer=11\r\n", "11"},
        {"JvmMinVer=9\r\nJvmVersion=3\r\n", "9"},
        {"JvmVersion=3\r\nJvmMinVer=\r\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadMain(c.lines).JvmMinVer, c.jvmMinVer) << c.lines;
}

TEST_F(ProjectLoadTest, LegacyJvmSearchSetsTheSearchOrder) {
    // Numbers 0 to 7 each stand for a fixed order, none of which contains the 5 found in the
    // default "012345". Unlisted, non-numeric and empty values leave that default. In the last row
    // JvmSearch=4 alone would give "12340", but the current key takes precedence.
    const struct {
        const char* lines;
        const char* order;
    } cases[] = {
        {"JvmSearch=0\r\n", "01234"},
        {"JvmSearch=1\r\n", "02341"},
        {"JvmSearch=2\r\n", "01"},
        {"JvmSearch=3\r\n", "0234"},
        {"JvmSearch=4\r\n", "12340"},
        {"JvmSearch=5\r\n", "23410"},
        {"JvmSearch=6\r\n", "10"},
        {"JvmSearch=7\r\n", "2340"},
        {"JvmSearch=9\r\n", "012345"},
        {"JvmSearch=X\r\n", "012345"},
        {"JvmSearch=\r\n", "012345"},
        {"", "012345"},
        {"JvmSearch=4\r\nJvmSearchOrder=5\r\n", "5"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadMain(c.lines).JvmSearchOrder, c.order) << c.lines;
}

TEST_F(ProjectLoadTest, LegacyApplicationKeysPreferTheGraphicalOnesAndLoseToCurrentKeys) {
    // Covers three situations: both keys present, only the console key present, and a graphical
    // key present but empty. Presence decides, not content, so "-static" loses to the empty
    // graphical value.
    const Project both = LoadMain(
        "GraphicalAppClass=gui.Main\r\nConsoleAppClass=cli.Main\r\n"
        "ConsoleAppOptions=-console\r\nConsoleStaticAppOptions=-static\r\nGraphicalStaticAppOptions=\r\n");
    EXPECT_EQ(both.AppClass, "gui.Main");
    EXPECT_EQ(both.AppOptions, "-console");
    EXPECT_EQ(both.StaticAppOptions, "") << "a present empty graphical key wins too";

    const Project current = LoadMain("ConsoleAppClass=cli.Main\r\nAppClass=app.Main\r\n");
    EXPECT_EQ(current.AppClass, "app.Main");
}

TEST_F(ProjectLoadTest, LegacyMessagesFillTheFirstSet) {
    // MSGn fills index n - 1, so MSG4 lands in Messages[3]. Keys in the main section follow other
    // rules than those in a message section: an empty one stays empty instead of giving the
    // built-in text, and a bad byte is replaced instead of emptying the whole message.
    const Project project = LoadMain(
        "MSG1=Schon gestartet.\r\nMSG4=Kein Java (min %s) gefunden \xC3\xBC\r\n"
        "MSG5=\r\nMSG9=Broken \xFF byte\r\n");
    // Has to be an ASSERT, because the next line indexes the first set and would be out of bounds
    // if there were none.
    ASSERT_EQ(Langs(project), std::vector<int>{SystemLcid});
    const auto& messages = project.MessageSets[0].Messages;
    EXPECT_EQ(messages[0], u"Schon gestartet.");
    EXPECT_EQ(messages[3], u"Kein Java (min %s) gefunden \u00fc");
    EXPECT_EQ(messages[4], u"");
    EXPECT_EQ(messages[8], u"Broken \ufffd byte") << "an invalid byte of the code page is replaced";
    EXPECT_EQ(messages[1], BuiltInMessage(2));
    // Legacy texts go into the message set only; the project's default messages keep the built-in
    // text.
    EXPECT_EQ(project.DefaultMessages.Messages[0], BuiltInMessage(1));
}

TEST_F(ProjectLoadTest, EveryLegacyMessageKeyFillsItsMessage) {
    // Each message gets its own number as text, so a key wired to the wrong index shows up as a
    // mismatch.
    std::string lines;
    for (int n = 1; n <= MessageSet::MessageCount; ++n)
        lines += "MSG" + std::to_string(n) + "=Old " + std::to_string(n) + "\r\n";
    const Project project = LoadMain(lines);
    ASSERT_EQ(Langs(project), std::vector<int>{SystemLcid});
    for (int n = 1; n <= MessageSet::MessageCount; ++n) {
        const std::string expected = "Old " + std::to_string(n);
        EXPECT_EQ(project.MessageSets[0].Messages[static_cast<std::size_t>(n - 1)],
                  std::u16string(expected.begin(), expected.end()))
            << "MSG" << n;
    }
}

TEST_F(ProjectLoadTest, MessageSectionsReplaceLegacyMessages) {
    // One message section is enough to drop the legacy texts altogether, along with the set for
    // the system locale they would have filled.
    const Project project = LoadMain("MSG1=Legacy\r\n[MSGS1031]\r\nMSG1=Neu\r\n");
    ASSERT_EQ(Langs(project), std::vector<int>{1031});
    EXPECT_EQ(project.MessageSets[0].Messages[0], u"Neu");
}

TEST_F(ProjectLoadTest, MessageSectionsKeepFileOrderAndLaterDuplicatesWin) {
    // The name MSGS01031 differs from MSGS1031 but gives the same number, so the third section
    // replaces the first set and goes to the end. This leaves 1033 before 1031.
    const Project project = LoadMain(
        "[MSGS1031]\r\nSetLang=9999\r\nMSG1=Erste\r\n"
        "[MSGS1033]\r\nMSG2=English %s\r\n"
        "[MSGS01031]\r\nMSG3=Zweite %s\r\n");
    ASSERT_EQ(Langs(project), (std::vector<int>{1033, 1031})) << "SetLang keys are not read";
    EXPECT_EQ(project.MessageSets[0].Messages[1], u"English %s");
    EXPECT_EQ(project.MessageSets[1].Messages[0], BuiltInMessage(1)) << "the replaced set's text is gone";
    EXPECT_EQ(project.MessageSets[1].Messages[2], u"Zweite %s");
}

TEST_F(ProjectLoadTest, MessageSectionNumbersAreParsedLeniently) {
    // An optional blank or plus sign, the digits and any text after a blank are accepted. With no
    // number, or one too large for an int, the set gets the system locale. Unlike the main
    // section's name, the prefix is case-sensitive: [msgs1031] does not count as locale 1031, and
    // only the default set is left. In the last row both sections resolve to 1033, so one set
    // remains.
    const struct {
        const char* section;
        std::vector<int> langs;
    } cases[] = {
        {"[MSGS1031]", {1031}},
        {"[MSGS]", {SystemLcid}},
        {"[MSGS 1031]", {1031}},
        {"[MSGS1031 German]", {1031}},
        {"[MSGS+1031]", {1031}},
        {"[MSGS-5]", {-5}},
        {"[MSGSabc]", {SystemLcid}},
        {"[MSGS99999999999]", {SystemLcid}},
        {"[msgs1031]", {SystemLcid}},
        {"[Msgs1031]", {SystemLcid}},
        {"[MSG1031]", {SystemLcid}},
        {"[MSGS1031]\r\n[MSGS]", {1031, SystemLcid}},
        {"[MSGS]\r\n[MSGS1033]", {SystemLcid}},
    };
    for (const auto& c : cases) EXPECT_EQ(Langs(LoadMain(std::string(c.section) + "\r\n")), c.langs) << c.section;
}

TEST_F(ProjectLoadTest, EmptyOrInvalidMessagesInSections) {
    // MSG2 ends after the first byte of a two-byte sequence, while MSG3 holds a complete
    // three-byte one. No expectation looks at MSG22; the load just has to complete with it there.
    const Project project = LoadMain("[MSGS1031]\r\nMSG1=\r\nMSG2=\xC3\r\nMSG3=\xE2\x82\xAC %s\r\nMSG22=extra\r\n");
    const auto& messages = project.MessageSets[0].Messages;
    EXPECT_EQ(messages[0], BuiltInMessage(1)) << "empty loads as the built-in text";
    EXPECT_EQ(messages[1], u"") << "malformed UTF-8 loads as empty";
    EXPECT_EQ(messages[2], u"\u20ac %s");
}

TEST_F(ProjectLoadTest, RepeatedMessageSectionsKeepOneSetPerLocale) {
    // 0 to 999, then again from 999 down to 0: each repeat moves its set to the end.
    std::string sections;
    // At i = 1000 the number is 999 again, and at i = 1999 it is 0, so each locale appears exactly
    // twice.
    for (int i = 0; i < 2000; ++i) sections += "[MSGS" + std::to_string(i < 1000 ? i : 1999 - i) + "]\r\n";
    const Project project = LoadMain(sections);
    ASSERT_EQ(project.MessageSets.size(), 1000u);
    // 999 is the first locale to be repeated and 0 the last, which gives the reverse of the order
    // in which they first appeared.
    EXPECT_EQ(project.MessageSets.front().SetLang, 999);
    EXPECT_EQ(project.MessageSets.back().SetLang, 0);
}

}  // namespace
}  // namespace corvane
