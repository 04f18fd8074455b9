// Messages in the user's language, and the no-Java message.

#include <map>
#include <sstream>

#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

// Checks which text a launcher shows when it cannot start its application, and in which language.
// The fixture builds launchers whose JVM path leads nowhere, so a run ends in the no-Java message
// on stderr, and the tests vary the message tables and the locale in the environment.
// LanguageChoiceTest adds parameters to the same fixture, each pairing a set of tables with a
// locale and the start of the expected text. The last test goes another way: it uses a working
// test JVM and a missing main class, and reads the resulting dialog through a watcher program.
class MessagesTest : public WineTest {
protected:
    // A launcher that finds no Java, with these message tables.
    std::string NoJavaLauncher(std::vector<MessageLanguage> languages) {
        LauncherSetup setup;
        setup.settings[1005] = "0";
        setup.settings[1002] = "missing\\jvm.dll";
        // This version ends up in place of %s in message 4, which is why the expected texts
        // contain 1.8.0_201.
        setup.settings[1001] = "1.8.0_201";
        setup.messages = std::move(languages);
        // The counter gives each launcher built within one test its own file: app1.exe, then
        // app2.exe. It starts again with every test, since each gets a new fixture.
        return Build(setup, "app" + std::to_string(++built_) + ".exe");
    }
    int built_ = 0;
};

TEST_F(MessagesTest, NoJavaNamesTheMinimumVersion) {
    LauncherRun run = Run(NoJavaLauncher({{1033, EnglishMessages()}}), {}, {{"LANG", "en_US.UTF-8"}});
    EXPECT_EQ(run.exitCode, 1);
    // Compares the whole output, so any further line on stderr would fail the test too.
    EXPECT_EQ(run.err, "Unable to locate suitable Java Runtime (min 1.8.0_201) on this machine.\r\n");
}

// Message 4 of a table whose text says which table it is.
MessageLanguage Table(int lcid, const std::string& noJava) {
    std::vector<std::string> texts = EnglishMessages();
    // Messages count from 1 but the vector from 0, so message 4 is at index 3. The other texts
    // stay English.
    texts[3] = noJava;
    return {lcid, texts};
}

// The numbers are Windows language identifiers, with the language in the low ten bits and the
// country variant above them: 1033 and 2057 both leave 9 (English), 1031 and 2055 both leave 7
// (German).
const MessageLanguage usEnglish = Table(1033, "Unable to locate suitable Java Runtime (min %s) on this machine.");
const MessageLanguage britishEnglish = Table(2057, "No suitable Java Runtime (min %s) on this computer.");
// Differs from the Swiss table only in the last word, so a case that must tell them apart has to
// expect the text up to there. The ß also shows that characters outside ASCII reach stderr intact.
const MessageLanguage german = Table(1031, "Keine passende Java-Laufzeit (mindestens %s) gefunden. Größe");
const MessageLanguage swissGerman = Table(2055, "Keine passende Java-Laufzeit (mindestens %s) gefunden. Grösse");
const MessageLanguage russian = Table(1049, "Не найдена среда Java (не ниже %s).");

struct LanguageCase {
    // Becomes the end of the test's name, so it must be unique and use only letters, digits and
    // underscores.
    const char* name;
    std::vector<MessageLanguage> tables;
    const char* locale;
    // Compared with the output after the version has replaced %s.
    const char* expected;  // start of message 4
};

class LanguageChoiceTest : public MessagesTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoiceTest, PicksTheBestFittingTable) {
    std::string exe = NoJavaLauncher(GetParam().tables);
    // LC_ALL takes precedence over LANG, so setting both keeps a value inherited from the host
    // from deciding the language.
    LauncherRun run = Run(exe, {}, {{"LANG", GetParam().locale}, {"LC_ALL", GetParam().locale}});
    // rfind from position 0 can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(run.err.rfind(GetParam().expected, 0), 0u) << GetParam().locale << ": " << run.err;
}

const std::vector<MessageLanguage> variants = {usEnglish, britishEnglish, german, swissGerman, russian};

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoiceTest,
    ::testing::Values(
        LanguageCase{"en_US", variants, "en_US.UTF-8", "Unable to locate suitable Java Runtime (min 1.8.0_201)"},
        // Two tables of one language: each user gets the own country's.
        LanguageCase{"en_GB", variants, "en_GB.UTF-8", "No suitable Java Runtime (min 1.8.0_201)"},
        LanguageCase{"de_DE", variants, "de_DE.UTF-8",
                     "Keine passende Java-Laufzeit (mindestens 1.8.0_201) gefunden. Größe"},
        LanguageCase{"de_CH", variants, "de_CH.UTF-8",
                     "Keine passende Java-Laufzeit (mindestens 1.8.0_201) gefunden. Grösse"},
        // No table of the country: the first of the language.
        LanguageCase{"de_AT", variants, "de_AT.UTF-8",
                     "Keine passende Java-Laufzeit (mindestens 1.8.0_201) gefunden. Größe"},
        LanguageCase{"en_AU", variants, "en_AU.UTF-8", "Unable to locate suitable Java Runtime"},
        LanguageCase{"ru_RU", variants, "ru_RU.UTF-8", "Не найдена среда Java (не ниже 1.8.0_201)."},
        // No table of the language: US English, then any English, then the first.
        LanguageCase{"fr_FR", variants, "fr_FR.UTF-8", "Unable to locate suitable Java Runtime"},
        LanguageCase{
            "ja_JP_german_first", {german, usEnglish}, "ja_JP.UTF-8", "Unable to locate suitable Java Runtime"},
        LanguageCase{"ja_JP_british_only", {german, britishEnglish}, "ja_JP.UTF-8", "No suitable Java Runtime"},
        LanguageCase{"ja_JP_no_english", {russian, german}, "ja_JP.UTF-8", "Keine passende Java-Laufzeit"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST_F(MessagesTest, MissingTablesFallBackToBuiltInEnglish) {
    // The locale is German, but with no tables at all the English text is still expected, with the
    // version filled in.
    LauncherRun run = Run(NoJavaLauncher({}), {}, {{"LANG", "de_DE.UTF-8"}});
    EXPECT_EQ(run.err.rfind("Unable to locate suitable Java Runtime (min 1.8.0_201)", 0), 0u) << run.err;
}

TEST_F(MessagesTest, JvmErrMsgZeroStaysSilentButFails) {
    LauncherSetup setup;
    setup.settings[1005] = "0";
    // With this setting at 0 the exit code is the only sign of the failure.
    setup.settings[1039] = "0";
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "");
}

// The error dialog itself, read by a watcher on the suite's virtual display.
TEST_F(MessagesTest, ErrorDialogShowsTextAndDetails) {
    if (!WindowsCanShow()) GTEST_SKIP() << "windows do not work under the emulated arm64 Wine";
    if (DisplayOfTheSuite().empty()) GTEST_SKIP() << "no virtual display (Xvfb)";
    std::string jvm = InstallTestJvm("jre");
    LauncherSetup setup = PrivateJvmSetup(jvm);
    // A graphical launcher, so that the error appears in a dialog and not on stderr.
    setup.console = false;
    setup.SetMainClass("test.Missing");
    std::string exe = Build(setup);
    // The program run here is the watcher, which gets the launcher's path as its argument. run.out
    // is therefore the watcher's report, and the launcher's own exit code arrives as its "exit"
    // line.
    LauncherRun run = Run(CORVANE_TEST_JVM_DIR "/dialogwatcher.exe", {WindowsPath(exe)}, {{"CORVANE_NO_DIALOGS", ""}});
    std::map<std::string, std::string> seen;
    std::istringstream lines(run.out);
    // Splits each line at its first equals sign, so a value may contain more of them; lines
    // without one are dropped. A key that never came reads as an empty string below and fails its
    // comparison.
    for (std::string line; std::getline(lines, line);)
        if (auto equals = line.find('='); equals != std::string::npos)
            seen[line.substr(0, equals)] = line.substr(equals + 1);
    EXPECT_EQ(seen["caption"], "Error");
    EXPECT_EQ(seen["text"], "Error locating class: test.Missing");
    EXPECT_EQ(seen["details"], "java.lang.NoClassDefFoundError: test/Missing");
    EXPECT_EQ(seen["exit"], "1");
}

}  // namespace
}  // namespace corvane::test
