// The main class name as the generator encodes it and the launcher decodes it.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/generate/ClassName.h"
#include "launcher/ClassName.h"

namespace corvane::runtime {
namespace {

// Round-trips class names through the generator's encoder and the launcher's decoder, so the two
// sides cannot drift apart unnoticed. Wide widens the encoder's narrow text for DecodeClassName,
// and Std turns the decoded bytes back into a std::string that gtest can compare and print. Text
// that is not a well-formed encoding must decode to an empty string.
std::string Std(const AString& text) { return {text.CStr(), static_cast<std::size_t>(text.Length())}; }

// The step through unsigned char keeps a byte above 0x7f in 0x80..0xff; where char is signed, a
// direct cast would sign-extend it.
WString Wide(const std::string& text) {
    WString wide;
    for (char unit : text) wide += static_cast<wchar_t>(static_cast<unsigned char>(unit));
    return wide;
}

TEST(ClassNameTest, DecodesWhatTheGeneratorEncodes) {
    // Longer than the key, so the key repeats; and bytes above 0x7f.
    for (const std::string name : {"a", "com.example.Main", "org.example.some.deeply.nested.pkg.TheApplicationMain",
                                   "caf\xc3\xa9.Main", "x.y.Z$Inner"})
        EXPECT_EQ(Std(DecodeClassName(Wide(corvane::EncodeClassName(name)))), name);
}

TEST(ClassNameTest, TakesLowerCaseHexToo) {
    std::string encoded = corvane::EncodeClassName("test.Main");
    for (char& c : encoded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Std(DecodeClassName(Wide(encoded))), "test.Main");
}

TEST(ClassNameTest, AnythingElseDecodesToNothing) {
    const std::string encoded = corvane::EncodeClassName("test.Main");
    // In order: one digit missing, so the digits no longer pair up; "G", the first letter past the
    // hex digits, in the middle; non-hex at the start; a trailing blank.
    for (const std::string& bad :
         {encoded.substr(1), encoded.substr(0, 3) + "G" + encoded.substr(4), "zz" + encoded.substr(2), encoded + " "})
        EXPECT_EQ(Std(DecodeClassName(Wide(bad))), "") << bad;
    EXPECT_EQ(Std(DecodeClassName(WString())), "");
}

TEST(ClassNameTest, JniNamesUseSlashes) {
    // Blanks around the name are dropped as well as the dots replaced.
    EXPECT_EQ(Std(ToJniClassName(" com.example.Main ")), "com/example/Main");
    EXPECT_EQ(Std(ToJniClassName("Main")), "Main");
}

}  // namespace
}  // namespace corvane::runtime
