/*
 * Checks three text conversions by example: flattening list text, encoding class names as keyed
 * hexadecimal, and turning a class path into a list. The class name tests decode the result with
 * the key from the launcher contract, so both directions rest on one definition.
 */
#include <gtest/gtest.h>

#include "contract/LauncherContract.h"
#include "core/generate/ClassName.h"
#include "core/generate/ClassPathList.h"
#include "core/project/ListText.h"

namespace corvane {
namespace {

TEST(FlattenListText, RemovesControlCharactersAndTreatsBars) {
    EXPECT_EQ(FlattenListText("a.jar;|b.jar", false), "a.jar;b.jar");
    EXPECT_EQ(FlattenListText("-ms64m|-verbosegc", true), "-ms64m -verbosegc");
    // With true a bar becomes a space and the tab stays; with false both vanish. CR and LF are
    // dropped either way.
    EXPECT_EQ(FlattenListText("x\ty\r\nz|", true), "x\tyz ");
    EXPECT_EQ(FlattenListText("x\ty\r\nz|", false), "xyz");
    EXPECT_EQ(FlattenListText("", true), "");
    // Non-ASCII bytes are part of a path, not control characters.
    EXPECT_EQ(FlattenListText("lib/\xC3\xA9.jar|", false), "lib/\xC3\xA9.jar");
}

// The launcher reverses the encoding with the same key; so does this test.
std::string DecodeClassName(const std::string& hex) {
    std::string name;
    // Two digits make one byte, so i / 2 is the byte's index, and the key repeats from its start
    // when it runs out.
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto byte = static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        name += static_cast<char>(byte ^ contract::ClassNameKey[(i / 2) % contract::ClassNameKeyLength]);
    }
    return name;
}

TEST(EncodeClassName, WritesUpperCaseHexOfTheKeyedBytes) {
    const std::string encoded = EncodeClassName("com.acme.Main");
    EXPECT_EQ(encoded.size(), 26u);
    EXPECT_EQ(encoded.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // Room for two digits and the closing zero.
    char first[3];
    std::snprintf(first, sizeof first, "%02X", 'c' ^ contract::ClassNameKey[0]);
    EXPECT_EQ(encoded.substr(0, 2), first);
    EXPECT_EQ(DecodeClassName(encoded), "com.acme.Main");
    EXPECT_EQ(EncodeClassName(""), "");
}

TEST(EncodeClassName, PassesEverySeventeenthByteUnchanged) {
    const std::string name = "abcdefghijklmnopq";  // 17 bytes
    const std::string encoded = EncodeClassName(name);
    // Sixteen bytes fill digits 0 to 31, so offset 32 is the 17th byte. XOR leaves a byte
    // unchanged only where the key byte is zero.
    EXPECT_EQ(encoded.substr(32), "71");  // 'q'
}

TEST(EncodeClassName, HandlesAnyLengthAndHighBytes) {
    std::string name(1000, 'x');
    // Where char is signed these bytes are negative, and formatting them without a cast to
    // unsigned would give more than two digits.
    name += "\xC3\xA9\xFF";
    const std::string encoded = EncodeClassName(name);
    EXPECT_EQ(encoded.size(), 2 * name.size());
    EXPECT_EQ(encoded.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(DecodeClassName(encoded), name);
}

TEST(ClassPathToList, TurnsSpacesIntoListSeparators) {
    EXPECT_EQ(ClassPathToList("lib/a.jar lib/b.jar"), "lib/a.jar;|lib/b.jar");
    // Each space is replaced on its own, so two in a row leave an empty piece between the
    // separators.
    EXPECT_EQ(ClassPathToList("a.jar  b.jar"), "a.jar;|;|b.jar");
    EXPECT_EQ(ClassPathToList(""), "");
}

}  // namespace
}  // namespace corvane
