#include "core/generate/ScriptText.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

std::string SettingLine(int id, const std::string& text) {
    ScriptText script;
    script.WriteSettingString(id, text);
    return script.Text();
}

TEST(QuoteScriptPath, DoublesBackslashesAndQuotes) {
    EXPECT_EQ(QuoteScriptPath("/tmp/a b/icon.ico"), "\"/tmp/a b/icon.ico\"");
    EXPECT_EQ(QuoteScriptPath("C:\\p\\x.ico"), "\"C:\\\\p\\\\x.ico\"");
    EXPECT_EQ(QuoteScriptPath("/tmp/say \"hi\".ico"), "\"/tmp/say \"\"hi\"\".ico\"");
    EXPECT_EQ(QuoteScriptPath(""), "\"\"");
}

TEST(WriteSettingString, AsciiTextsKeepTheNarrowFormByteForByte) {
    struct Case {
        int id;
        std::string text;
        std::string line;
    };
    const Case cases[] = {
        {1011, "", "1011 \"<null>\"\r\n"},
        {1001, "1.6.0", "1001 \"1.6.0\"\r\n"},
        {1004, "lib\\a.jar;lib\\b.jar", "1004 \"lib\\\\a.jar;lib\\\\b.jar\"\r\n"},
        {1013, "-x \"quoted\" end", "1013 \"-x \"\"quoted\"\" end\"\r\n"},
        {1019, "%1 tab\there ~`'", "1019 \"%1 tab\there ~`'\"\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(SettingLine(c.id, c.text), c.line) << c.text;
}

TEST(WriteSettingString, NonAsciiTextsUseTheWideFormOfTheirUtf8) {
    // "Zürich" and a code point beyond the BMP (a surrogate pair).
    EXPECT_EQ(SettingLine(1011, "Z\xC3\xBCrich"), "1011 L\"\\x005a\\x00fc\\x0072\\x0069\\x0063\\x0068\"\r\n");
    EXPECT_EQ(SettingLine(1013, "\xF0\x9F\x98\x80"), "1013 L\"\\xd83d\\xde00\"\r\n");
    // In the wide form quotes and backslashes are code units like any other.
    EXPECT_EQ(SettingLine(1013, "\xC3\xA9\"\\"), "1013 L\"\\x00e9\\x0022\\x005c\"\r\n");
    // A malformed byte stands for U+FFFD instead of breaking the script.
    EXPECT_EQ(SettingLine(1013, "a\xFF"), "1013 L\"\\x0061\\xfffd\"\r\n");
    // 0x80, the first byte that is not ASCII: alone, and as the continuation byte of U+0080.
    EXPECT_EQ(SettingLine(1013, "a\x80"), "1013 L\"\\x0061\\xfffd\"\r\n");
    EXPECT_EQ(SettingLine(1013, "\xC2\x80"), "1013 L\"\\x0080\"\r\n");
}

// A line break kept narrow would end the script's line inside the string.
TEST(WriteSettingString, ControlCharactersUseTheWideForm) {
    EXPECT_EQ(SettingLine(1013, "a\r\nb"), "1013 L\"\\x0061\\x000d\\x000a\\x0062\"\r\n");
    EXPECT_EQ(SettingLine(1013, "\x7f"), "1013 L\"\\x007f\"\r\n");
}

// One literal of 65535 units takes the resource compiler many seconds; runs
// of 4096 units in adjacent literals, which it joins, take it milliseconds.
TEST(WideForms, LongTextsGoOutAsAdjacentLiterals) {
    const std::string run4096 = [] {
        std::string run;
        for (int i = 0; i < 4096; ++i) run += "\\x00e9";
        return run;
    }();
    ScriptText script;
    script.WriteMessageString(4, std::u16string(4096 * 2 + 1, u'\u00e9'));
    script.WriteVersionValue("Comments", std::u16string(4096, u'\u00e9'));
    script.WriteSettingString(1013, std::string(4096 + 1, 'a') + "\xC3\xA9");
    std::string setting = "1013 L\"";
    for (int i = 0; i < 4096; ++i) setting += "\\x0061";
    setting += "\" L\"\\x0061\\x00e9\"\r\n";
    EXPECT_EQ(script.Text(), "4 L\"" + run4096 + "\" L\"" + run4096 + "\" L\"\\x00e9\\x0000\"\r\n" +
                                 "VALUE \"Comments\", L\"" + run4096 + "\"\r\n" + setting);
}

TEST(WriteSettingNumber, WritesTheSignedValueInQuotes) {
    ScriptText script;
    script.WriteSettingNumber(1006, 0);
    script.WriteSettingNumber(1032, -5);
    EXPECT_EQ(script.Text(), "1006 \"0\"\r\n1032 \"-5\"\r\n");
}

TEST(WriteMessageString, WritesCodeUnitsAndAClosingZero) {
    ScriptText script;
    script.WriteMessageString(4, u"A\u00e9");
    script.WriteMessageString(5, u"");
    EXPECT_EQ(script.Text(), "4 L\"\\x0041\\x00e9\\x0000\"\r\n5 \"<null>\"\r\n");
}

TEST(WriteVersionValue, WritesNothingForAnEmptyText) {
    ScriptText script;
    script.WriteVersionValue("Comments", u"");
    script.WriteVersionValue("CompanyName", u"Ab");
    EXPECT_EQ(script.Text(), "VALUE \"CompanyName\", L\"\\x0041\\x0062\"\r\n");
}

}  // namespace
}  // namespace corvane
