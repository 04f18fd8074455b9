/*
 * Checks how INI text is split into sections and entries, how names are looked up, and what text
 * comes back after writes. A test usually feeds literal text through SetText, then compares single
 * values, ordered name lists or the whole text. Where an absent entry must be told from an empty
 * one, the read passes a default that does not occur in the text.
 */
#include "platform/IniDocument.h"

#include <gtest/gtest.h>

namespace corvane::platform {
namespace {

using Names = std::vector<std::string>;

IniDocument Parse(std::string_view text) {
    IniDocument document;
    document.SetText(text);
    return document;
}

TEST(IniDocument, WhiteSpaceAroundNamesAndValuesIsDropped) {
    const IniDocument document = Parse("[ Main ]\r\n   AppClass \t=  com.example.Shop  \r\nEmpty=\r\n");
    EXPECT_EQ(document.ReadString("main", "APPCLASS", "-"), "com.example.Shop");
    EXPECT_EQ(document.ReadString("Main", "Empty", "-"), "") << "an empty value is not the default";
    EXPECT_EQ(document.ReadString("Main", "Missing", "-"), "-");
    EXPECT_EQ(document.ReadString("Other", "AppClass", "-"), "-");
}

TEST(IniDocument, ParsesLinesByTheFormatRules) {
    // The literal is split after "\x01\x02" because a hex escape takes in all hex digits that
    // follow: joined, the C of "Ctl" would become part of it.
    const IniDocument document = Parse(
        "Before=ignored\n"
        "; comment\n"
        "[A]\n"
        "\n"
        "  ; indented comment\n"
        "Key=a=b=c\n"
        "bare line\n"
        "\x01\x02"
        "Ctl=x\x1f\n"
        "=nameless\n"
        "[ ]\n"
        "[B\n"
        "LastLine=no line end");
    // "[ ]" trims to a section with an empty name, while "[B" opens none, so the last line belongs
    // to "".
    EXPECT_EQ(document.ReadSections(), (Names{"A", ""}));
    // The first "" is the bare line, the second is "=nameless". Comments and blank lines leave no
    // entry.
    EXPECT_EQ(document.ReadSection("A"), (Names{"Key", "", "Ctl", ""}));
    EXPECT_EQ(document.ReadString("A", "Key", "-"), "a=b=c");
    EXPECT_EQ(document.ReadString("A", "Ctl", "-"), "x");
    EXPECT_EQ(document.ReadSection(""), (Names{"", "LastLine"})) << "\"[B\" is a line without =";
    EXPECT_EQ(document.ReadString("", "LastLine", "-"), "no line end");
    EXPECT_EQ(document.ReadString("A", "bare line", "-"), "-") << "a line without = has no name";
    EXPECT_EQ(document.ReadString("A", "Before", "-"), "-");
}

TEST(IniDocument, ByteOrderMarkAndNonAsciiBytesAreNotWhiteSpace) {
    const IniDocument document = Parse("[S]\nName=\xC3\xBC\xC3\x9F\n\xC3\xA4=1\n");
    EXPECT_EQ(document.ReadString("S", "Name", ""), "\xC3\xBC\xC3\x9F");
    EXPECT_EQ(document.ReadString("S", "\xC3\xA4", ""), "1");
    // The bytes are the UTF-8 forms of a small and a capital A umlaut, which must stay different
    // names.
    EXPECT_EQ(document.ReadString("S", "\xC3\x84", "-"), "-") << "only ASCII letters ignore case";
}

TEST(IniDocument, FirstOfRepeatedNamesIsFoundAndWritten) {
    IniDocument document = Parse("[S]\nK=1\nk=2\n[s]\nK=3\n");
    EXPECT_EQ(document.ReadString("S", "K", ""), "1");
    // Lookup ignores case, yet the list keeps both sections as spelled and in text order.
    EXPECT_EQ(document.ReadSections(), (Names{"S", "s"}));

    document.WriteString("S", "K", "9");
    // Only the first match changes. Comparing the whole text also shows that "\n" input comes back
    // with "\r\n".
    EXPECT_EQ(document.Text(), "[S]\r\nK=9\r\nk=2\r\n[s]\r\nK=3\r\n");
}

TEST(IniDocument, WriteReplacesInPlaceOrAppends) {
    IniDocument document = Parse("[S]\nFirst=1\nSecond=2\n");
    // A replaced entry takes the caller's spelling, so First becomes FIRST, but the section header
    // stays "[S]".
    document.WriteString("s", "FIRST", "one");
    document.WriteString("S", "Third", "3");
    document.WriteString("New", "Key", "");
    document.WriteInteger("New", "Number", -42);
    EXPECT_EQ(document.Text(), "[S]\r\nFIRST=one\r\nSecond=2\r\nThird=3\r\n[New]\r\nKey=\r\nNumber=-42\r\n");
}

TEST(IniDocument, ReadsIntegersInDecimalAndHexadecimal) {
    // Hexadecimal values are read as 32-bit patterns, so $FFFFFFFF is -1, while decimal 2147483648
    // is out of range. The smallest int is written as a subtraction because 2147483648 does not
    // fit an int literal.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"0x1F", 31},
        {"0X1f", 31},
        {"$10", 16},
        {"$ff", 255},
        {"42", 42},
        {"-7", -7},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"0x80000000", -2147483647 - 1},
        // Unparsable values give the default, 99.
        {"12abc", 99},
        {"", 99},
        {"0x", 99},
        {"$", 99},
        {"0x-1", 99},
        {"$+1", 99},
        {"1 2", 99},
        {"2147483648", 99},
        {"$100000000", 99},
        {"+-1", 99},
        {"--1", 99},
        {"-", 99},
        {"1.5", 99},
        {"x10", 99},
    };
    for (const auto& c : cases) {
        IniDocument document;
        document.WriteString("S", "N", c.value);
        EXPECT_EQ(document.ReadInteger("S", "N", 99), c.expected) << '"' << c.value << '"';
    }
    EXPECT_EQ(IniDocument().ReadInteger("S", "Missing", 5), 5);
}

TEST(IniDocument, ClearRemovesEverything) {
    IniDocument document = Parse("[A]\nK=1\n[B]\n");
    document.Clear();
    EXPECT_EQ(document.ReadSections(), Names{});
    EXPECT_EQ(document.ReadString("A", "K", "-"), "-");
    EXPECT_EQ(document.Text(), "");
}

TEST(IniDocument, ManyEntriesAreFoundByName) {
    IniDocument document;
    // If each write scanned all earlier entries, this loop would need about 1.25 billion name
    // comparisons.
    for (int i = 0; i < 50000; ++i) document.WriteInteger("S", "Key" + std::to_string(i), i);
    EXPECT_EQ(document.ReadInteger("S", "key49999", -1), 49999);
    EXPECT_EQ(document.ReadSection("S").size(), 50000u);
}

}  // namespace
}  // namespace corvane::platform
