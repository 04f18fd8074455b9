/*
 * Checks the conversion between UTF-16 code units and bytes in both directions. One table of text
 * and byte pairs drives the encoding and the decoding test, so a new row covers both; a second
 * table holds byte sequences the decoder must reject. The last test sends the whole range of code
 * units there and back.
 */
#include "core/project/Utf8Conversion.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// For example U+1F600 is the pair D83D DE00, and each half is encoded alone: D83D gives ED A0 BD
// and DE00 gives ED B8 80.
struct ConversionCase {
    const char* what;
    std::u16string text;
    std::string bytes;
};

// Both directions work per UTF-16 code unit: a surrogate pair is two 3-byte
// sequences, never one 4-byte sequence.
const ConversionCase conversionCases[] = {
    {"empty", u"", ""},
    {"ASCII", u"Shop 1.0", "Shop 1.0"},
    {"highest one-byte unit", u"\u007f", "\x7f"},
    {"u-umlaut and sharp s", u"\u00fc\u00df", "\xC3\xBC\xC3\x9F"},
    {"lowest two-byte unit", u"\u0080", "\xC2\x80"},
    {"highest two-byte unit", u"\u07ff", "\xDF\xBF"},
    {"lowest three-byte unit", u"\u0800", "\xE0\xA0\x80"},
    {"euro sign", u"\u20ac", "\xE2\x82\xAC"},
    {"Cyrillic and CJK", u"\u0416\u4e2d", "\xD0\x96\xE4\xB8\xAD"},
    {"highest unit", u"\uffff", "\xEF\xBF\xBF"},
    {"surrogate pair of U+1F600", u"\U0001F600", "\xED\xA0\xBD\xED\xB8\x80"},
    {"unpaired low surrogate", std::u16string(1, char16_t(0xDC00)), "\xED\xB0\x80"},
    {"NUL unit", std::u16string(1, u'\0'), std::string(1, '\0')},
};

TEST(Utf8Conversion, EncodesEachCodeUnit) {
    for (const ConversionCase& c : conversionCases) EXPECT_EQ(EncodeUtf8CodeUnits(c.text), c.bytes) << c.what;
}

TEST(Utf8Conversion, DecodesEachSequenceToOneCodeUnit) {
    for (const ConversionCase& c : conversionCases) EXPECT_EQ(DecodeUtf8CodeUnits(c.bytes), c.text) << c.what;
}

// One bad sequence empties the whole result: the "ok" before a cut sequence is dropped too, so a
// caller gets no partial text.
TEST(Utf8Conversion, InvalidInputDecodesToEmpty) {
    const struct {
        const char* what;
        std::string bytes;
    } invalid[] = {
        {"continuation byte without lead", "abc\x80"},
        {"lead followed by ASCII",
         "\xC3"
         "A"},
        {"three-byte lead with one continuation then ASCII",
         "\xE2\x82"
         "A"},
        {"two-byte sequence cut at the end", "ok\xC3"},
        {"three-byte sequence cut at the end", "ok\xE2\x82"},
        {"four-byte sequence of U+1F600", "\xF0\x9F\x98\x80"},
        {"lead byte F8", "\xF8\x88\x80\x80\x80"},
        {"byte FF", "x\xFF"},
    };
    for (const auto& c : invalid) EXPECT_EQ(DecodeUtf8CodeUnits(c.bytes), u"") << c.what;
}

TEST(Utf8Conversion, EveryCodeUnitSurvivesARoundTrip) {
    std::u16string all;
    // The counter is wider than char16_t, which would wrap from FFFF to 0 and never end the loop.
    // The text also holds DBFF directly before DC00, a valid surrogate pair that must come back as
    // two units.
    for (unsigned unit = 0; unit <= 0xFFFF; ++unit) all += static_cast<char16_t>(unit);
    EXPECT_EQ(DecodeUtf8CodeUnits(EncodeUtf8CodeUnits(all)), all);
}

}  // namespace
}  // namespace corvane
