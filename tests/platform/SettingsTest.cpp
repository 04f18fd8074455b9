/*
 * Runs the settings store against a real INI file in a scratch folder and looks at the results
 * from two sides: through Read, and as the bytes left on disk. The fixture points
 * CORVANE_SETTINGS_FILE at that file, so a store built inside a test finds it without being given
 * a path. Tests of persistence end one store and build a second, whose answers have to come from
 * the file. The last test leaves the fixture and checks how the file's location follows from the
 * environment.
 */
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;
using test::ScopedEnvironment;
using test::ScratchFolder;

// Members are built in the order they stand and destroyed in reverse: the path needs the folder,
// the variable needs the path, and the variable is given up before the folder object goes.
class SettingsStoreTest : public ::testing::Test {
protected:
    ScratchFolder scratch;
    // The parent folders do not exist at the start. Tests that put text in the file themselves
    // create them first, while a test that goes through Write relies on the store to do it.
    std::string file = scratch / "config/Brenmoor/Corvane.ini";
    ScopedEnvironment overridePath{"CORVANE_SETTINGS_FILE", file};
};

TEST_F(SettingsStoreTest, WritesAreReadBackByANewStore) {
    {
        // The block ends this store before the next is built, so the later reads cannot be
        // answered from its memory.
        SettingsStore store;
        EXPECT_EQ(store.Read("TraceFile"), "");
        EXPECT_EQ(store.Read("TraceFile", "none"), "none");
        ASSERT_TRUE(store.Write("TraceFile", "/tmp/trace.log"));
        // The line splits at its first equals sign, so "Options=a=b ; c" gives the value "a=b ;
        // c". A semicolon inside a value starts no comment.
        ASSERT_TRUE(store.Write("Options", "a=b ; c"));
        ASSERT_TRUE(store.Write("Empty", ""));
        EXPECT_EQ(store.Read("TraceFile"), "/tmp/trace.log");
    }
    SettingsStore reread;
    EXPECT_EQ(reread.Read("TraceFile"), "/tmp/trace.log");
    EXPECT_EQ(reread.Read("Options"), "a=b ; c");
    // An empty stored value is still a value: the fallback stands in for a missing name, not for
    // an empty text.
    EXPECT_EQ(reread.Read("Empty", "fallback"), "");
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the file begins with the section header.
    EXPECT_EQ(ReadWholeFile(file)->rfind("[Corvane]\n", 0), 0u);
}

TEST_F(SettingsStoreTest, RemoveForgetsAValueInTheFile) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Write("A", "1"));
        ASSERT_TRUE(store.Write("B", "2"));
        ASSERT_TRUE(store.Remove("A"));
        // Removing a name that was never set counts as success, since the wanted state already
        // holds.
        EXPECT_TRUE(store.Remove("never-set"));
        EXPECT_EQ(store.Read("A", "gone"), "gone");
    }
    SettingsStore reread;
    EXPECT_EQ(reread.Read("A", "gone"), "gone");
    EXPECT_EQ(reread.Read("B"), "2");
}

TEST_F(SettingsStoreTest, ReadsOnlyItsOwnSection) {
    fs::create_directories(fs::path(file).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // store opens it. "Key" occurs in three sections and "Stray" before the first header; only the
    // entries under [Corvane] may come back, without the blanks around the name and without the
    // carriage returns.
    std::ofstream(file) << "Stray=0\r\n[Other]\r\nKey=other\r\n[Corvane]\r\n; comment\r\n  Key = mine\r\n"
                           "Path=C:\\Tools\\trace.log\r\n[Later]\r\nKey=later\r\n";
    SettingsStore store;
    EXPECT_EQ(store.Read("Key"), "mine");
    EXPECT_EQ(store.Read("Path"), "C:\\Tools\\trace.log");
    EXPECT_EQ(store.Read("Stray", "none"), "none");
}

// Users edit the file by hand: it means what the same text means in a project file.
TEST_F(SettingsStoreTest, ReadsTheFileByTheProjectFileRules) {
    fs::create_directories(fs::path(file).parent_path());
    // The cases cover a leading byte order mark, blanks inside the section brackets, names in
    // another letter case, and blanks or tabs around name and value. Of two entries with one name
    // the first counts, so first.log wins. A line starting with a semicolon is a comment, which
    // leaves Read with its empty default.
    const struct {
        const char* content;
        const char* expected;
    } cases[] = {
        {"\xEF\xBB\xBF[Corvane]\nTraceFile=/t/trace.log\n", "/t/trace.log"},
        {"[ Corvane ]\nTraceFile=/t/trace.log\n", "/t/trace.log"},
        {"[corvane]\ntracefile=/t/trace.log\n", "/t/trace.log"},
        {"[Corvane]\nTraceFile= /t/trace.log\n", "/t/trace.log"},
        {"[Corvane]\nTraceFile=/t/trace.log  \r\n", "/t/trace.log"},
        {"[Corvane]\n\tTraceFile\t=\t/t/trace.log\t\n", "/t/trace.log"},
        {"[Corvane]\nTraceFile=/t/first.log\nTraceFile=/t/second.log\n", "/t/first.log"},
        {"[Corvane]\n;TraceFile=/t/trace.log\n", ""},
    };
    for (const auto& c : cases) {
        // Opening the stream truncates the file, so no text of the previous case remains. Binary
        // mode keeps the line ends as written.
        std::ofstream(file, std::ios::binary) << c.content;
        // A new store per case is needed because the file has changed since the last one was
        // built.
        EXPECT_EQ(SettingsStore().Read("TraceFile"), c.expected) << c.content;
    }
}

TEST_F(SettingsStoreTest, RefusesTextsTheFileCannotHold) {
    // Each pair would come back as something else if it were written out. A line break would end
    // the entry early, "a=b" would split at the wrong equals sign, ";Comment" would be a comment,
    // and "[Section" with "]" would form the header "[Section=]". Outer blanks would be trimmed on
    // reading.
    const struct {
        const char* name;
        const char* value;
    } unstorable[] = {
        {"Multi", "line one\nline two"},
        {"a=b", "x"},
        {"", "x"},
        {";Comment", "x"},
        {"[Section", "]"},
        {" Padded", "x"},
        {"Key", " lead"},
        {"Key", "trail\t"},
    };
    SettingsStore store;
    for (const auto& c : unstorable) {
        EXPECT_FALSE(store.Write(c.name, c.value)) << c.name << "=" << c.value;
        // A refused value must not linger in the store's memory either, or this store would answer
        // differently from the next one.
        EXPECT_EQ(store.Read(c.name, "none"), "none") << c.name;
    }
    // Refusal comes before the file is touched: after all these attempts it has not even been
    // created.
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsStoreTest, WritingKeepsTheOtherSectionsOfTheFile) {
    fs::create_directories(fs::path(file).parent_path());
    // Corvane is the last section, so the new entry goes after Old=1, at the end of the file, and
    // the text before it stays byte for byte.
    std::ofstream(file) << "[Other]\nKey=other\n[Corvane]\nOld=1\n";
    ASSERT_TRUE(SettingsStore().Write("TraceFile", "/t/trace.log"));
    EXPECT_EQ(ReadWholeFile(file), "[Other]\nKey=other\n[Corvane]\nOld=1\nTraceFile=/t/trace.log\n");
}

TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldValues) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.Write("Kept", "old"));
    }
    // The settings file's folder becomes a file: nothing can be stored.
    ScopedEnvironment blocked("CORVANE_SETTINGS_FILE", scratch / "config/Brenmoor/Corvane.ini/sub.ini");
    // This store is built after the path has changed and finds nothing to load, which is why
    // "Kept" starts out missing here although the first file holds it.
    SettingsStore store;
    EXPECT_FALSE(store.Write("Kept", "new"));
    EXPECT_FALSE(store.Write("Added", "x"));
    // A failed Write must leave memory as it was, so neither name may show the value that could
    // not be stored.
    EXPECT_EQ(store.Read("Kept", "none"), "none");
    EXPECT_EQ(store.Read("Added", "none"), "none");
    EXPECT_EQ(ReadWholeFile(file), "[Corvane]\nKept=old\n");
}

// Uses no fixture, because the fixture's override would hide the rules tested here.
TEST(SettingsStorePath, FollowsTheConfigurationFolderRules) {
    // An empty optional stands for an unset variable. Without this, a value from the developer's
    // own environment would decide the result.
    ScopedEnvironment noOverride("CORVANE_SETTINGS_FILE", std::nullopt);
    {
        ScopedEnvironment xdg("XDG_CONFIG_HOME", "/cfg");
        EXPECT_EQ(SettingsStore::Location(), "/cfg/Brenmoor/Corvane.ini");
    }
    ScopedEnvironment home("HOME", "/home/someone");
    // An unset, an empty and a relative XDG_CONFIG_HOME are all passed over, and the path falls
    // back to .config under HOME.
    for (const std::optional<std::string>& xdg :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"relative/cfg"}}) {
        ScopedEnvironment configHome("XDG_CONFIG_HOME", xdg);
        EXPECT_EQ(SettingsStore::Location(), "/home/someone/.config/Brenmoor/Corvane.ini");
    }
    // The override wins over HOME, which is still set at this point, and is used as the whole file
    // path with nothing appended.
    ScopedEnvironment overridden("CORVANE_SETTINGS_FILE", "/elsewhere/s.ini");
    EXPECT_EQ(SettingsStore::Location(), "/elsewhere/s.ini");
}

}  // namespace
}  // namespace corvane::platform
