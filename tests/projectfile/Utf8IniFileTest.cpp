/*
 * Checks TUtf8IniFile as a store that is read into memory when constructed, changed there, and
 * written back by UpdateFile. Most tests put raw bytes on disk, open the store and ask for values,
 * or fill an empty store, save it and compare the bytes. Together they fix the written form, the
 * tolerance for other line ends when reading, the fallback rules for UTF-8 values, and what is
 * left on disk when a save fails.
 */
#include "core/project/Utf8IniFile.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/project/Errors.h"

namespace corvane {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using Names = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no test sees another's store. The folder must
// stay declared before the path, which is built from it.
class Utf8IniFileTest : public testing::Test {
protected:
    test::ScratchFolder folder;
    std::string path = folder / "store.ini";
};

TEST_F(Utf8IniFileTest, ByteOrderMarkAndLineEndsDoNotChangeTheDocument) {
    // The second variant has no mark and no final line break, and the third mixes both kinds of
    // line end.
    const std::string variants[] = {
        "\xEF\xBB\xBF[Main]\r\nKey=Value\r\n[Second]\r\nOther=1\r\n",
        "[Main]\nKey=Value\n[Second]\nOther=1",
        "\xEF\xBB\xBF[Main]\nKey=Value\r\n[Second]\nOther=1\r\n",
    };
    for (const std::string& bytes : variants) {
        WriteBytes(path, bytes);
        const TUtf8IniFile ini(path);
        EXPECT_EQ(ini.ReadSections(), (Names{"Main", "Second"})) << bytes;
        EXPECT_EQ(ini.ReadString("Main", "Key", ""), "Value") << bytes;
        EXPECT_EQ(ini.ReadString("Second", "Other", ""), "1") << bytes;
    }
}

// A mark at the start of a later line is ordinary data and becomes part of the key name.
TEST_F(Utf8IniFileTest, OnlyTheFirstLineLosesAByteOrderMark) {
    WriteBytes(path, "\xEF\xBB\xBF[Main]\n\xEF\xBB\xBFKey=1\n");
    const TUtf8IniFile ini(path);
    EXPECT_EQ(ini.ReadSection("Main"), (Names{"\xEF\xBB\xBFKey"}));
}

TEST_F(Utf8IniFileTest, MissingOrUnreadableFilesGiveAnEmptyDocument) {
    // Three ways to have nothing to read: no such file, a folder in place of a file, and an empty
    // name. None of them throws.
    for (const std::string& name : {folder / "missing.ini", folder.Path().string(), std::string()}) {
        const TUtf8IniFile ini(name);
        EXPECT_EQ(ini.ReadSections(), Names{}) << name;
    }
}

TEST_F(Utf8IniFileTest, UpdateFileWritesByteOrderMarkAndCrLfLines) {
    TUtf8IniFile ini(path, TUtf8IniFile::Contents::Empty);
    ini.WriteString("Main", "Key", "Value");
    ini.WriteInteger("Main", "Number", 7);
    ini.WriteString("MSGS1033", "SetLang", "1033");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[Main]\r\nKey=Value\r\nNumber=7\r\n[MSGS1033]\r\nSetLang=1033\r\n");
}

TEST_F(Utf8IniFileTest, ClearedStoreWritesOnlyTheByteOrderMark) {
    WriteBytes(path, "[Main]\nKey=Value\n");
    TUtf8IniFile ini(path);
    ini.Clear();
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF");
}

// The inner scope ends the store's life before the file is read, which shows that the destructor
// does not save.
TEST_F(Utf8IniFileTest, NothingIsWrittenWithoutUpdateFile) {
    WriteBytes(path, "[Main]\nKey=Value\n");
    {
        TUtf8IniFile ini(path);
        ini.WriteString("Main", "Key", "Changed");
    }
    EXPECT_EQ(ReadBytes(path), "[Main]\nKey=Value\n");
}

TEST_F(Utf8IniFileTest, ReloadReadsTheFileAgain) {
    WriteBytes(path, "[Main]\nKey=Old\n");
    TUtf8IniFile ini(path);
    ini.WriteString("Main", "Added", "1");
    WriteBytes(path, "[Main]\nKey=New\n");
    ini.Reload();
    EXPECT_EQ(ini.ReadString("Main", "Key", ""), "New");
    // The unsaved key is gone after Reload, so the default "-" comes back.
    EXPECT_EQ(ini.ReadString("Main", "Added", "-"), "-");
}

TEST_F(Utf8IniFileTest, Utf8ValuesAreStoredAsUtf8Bytes) {
    TUtf8IniFile ini(path, TUtf8IniFile::Contents::Empty);
    ini.WriteUtf8String("S", "Text", u"\u00fc\u00df");
    ini.UpdateFile();
    EXPECT_EQ(ReadBytes(path), "\xEF\xBB\xBF[S]\r\nText=\xC3\xBC\xC3\x9F\r\n");

    const TUtf8IniFile reread(path);
    EXPECT_EQ(reread.ReadUtf8String("S", "Text", u"default"), u"\u00fc\u00df");
    EXPECT_EQ(reread.ReadString("S", "Text", ""), "\xC3\xBC\xC3\x9F");
}

// A missing or empty value gives the default, but a value that is present and not decodable gives
// empty text. A caller can therefore get an empty result even though it passed a default.
TEST_F(Utf8IniFileTest, ReadUtf8StringFallsBackOnlyForMissingOrEmptyValues) {
    WriteBytes(path, "[S]\nEmpty=\nBroken=ab\xC3\nFourByte=\xF0\x9F\x98\x80\n");
    const TUtf8IniFile ini(path);
    EXPECT_EQ(ini.ReadUtf8String("S", "Missing", u"default"), u"default");
    EXPECT_EQ(ini.ReadUtf8String("S", "Empty", u"default"), u"default");
    EXPECT_EQ(ini.ReadUtf8String("S", "Broken", u"default"), u"");
    EXPECT_EQ(ini.ReadUtf8String("S", "FourByte", u"default"), u"");
}

TEST_F(Utf8IniFileTest, AMegabyteLineSurvivesSaveAndLoad) {
    std::string classpath;
    for (int i = 0; classpath.size() < 1024 * 1024; ++i) classpath += "lib\\module" + std::to_string(i) + ".jar;";
    classpath += "end.jar";

    TUtf8IniFile ini(path, TUtf8IniFile::Contents::Empty);
    ini.WriteString("Main", "Classpath", classpath);
    // A key after the long line shows that reading goes on at the right place once that line ends.
    ini.WriteString("Main", "After", "1");
    ini.UpdateFile();

    const TUtf8IniFile reread(path);
    EXPECT_EQ(reread.ReadSection("Main"), (Names{"Classpath", "After"}));
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text twice.
    EXPECT_TRUE(reread.ReadString("Main", "Classpath", "") == classpath);
}

TEST_F(Utf8IniFileTest, FailedUpdateThrowsAndKeepsTheOldFile) {
    const std::string old = "[Main]\nKey=Old\n";
    WriteBytes(path, old);
    TUtf8IniFile ini(path, TUtf8IniFile::Contents::Empty);
    // The value of 65536 bytes is far above the limit of 4096 set below, so the save must fail
    // partway.
    ini.WriteString("Main", "Key", std::string(64 * 1024, 'x'));
    try {
        // The limit lives inside the try block, so it is lifted before the handler and the checks
        // after it run.
        test::FileSizeLimit limit(4096);
        ini.UpdateFile();
        FAIL() << "UpdateFile reported success";
    } catch (const FileWriteException& error) {
        EXPECT_EQ(error.path, path);
    }
    EXPECT_EQ(ReadBytes(path), old);
    // The one entry allowed is the old store itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary file is left behind";
}

TEST_F(Utf8IniFileTest, UpdateFileIntoAMissingFolderThrows) {
    TUtf8IniFile ini(folder / "missing/store.ini", TUtf8IniFile::Contents::Empty);
    ini.WriteString("Main", "Key", "Value");
    EXPECT_THROW(ini.UpdateFile(), FileWriteException);
}

}  // namespace
}  // namespace corvane
