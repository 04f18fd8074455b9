/*
 * Compares MD5 digests, written as hexadecimal text, with known values. Each case feeds its pieces
 * to a new object and then finishes it once.
 */
#include "platform/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::platform {
namespace {

// The high four bits of each byte come first, so 0xd4 becomes "d4".
std::string Hex(const Md5::Digest& digest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : digest) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

// RFC 1321's test suite, and input fed in pieces that cut its 64-byte blocks.
TEST(Md5, MatchesTheReferenceDigests) {
    struct Case {
        std::vector<std::string> pieces;
        const char* digest;
    };
    // The first case has no pieces, so Finish runs without any Update. In the split digits, 50
    // bytes wait in the block, 14 of the next 30 complete it, and 16 are left over.
    const std::vector<Case> cases = {
        {{}, "d41d8cd98f00b204e9800998ecf8427e"},
        {{"abc"}, "900150983cd24fb0d6963f7d28e17f72"},
        {{"message ", "digest"}, "f96b697d7cb7938d525a2f31aaf161d0"},
        {{"12345678901234567890123456789012345678901234567890", "123456789012345678901234567890"},
         "57edf4a22be3c955ac49da2e2107b67a"},
        {{std::string(1000, 'a')}, "cabe45dcc9ae5b66ba86600cca6b8ba8"},
    };
    for (const Case& c : cases) {
        Md5 md5;
        for (const std::string& piece : c.pieces) ASSERT_TRUE(md5.Update(piece));
        const auto digest = md5.Finish();
        ASSERT_TRUE(digest);
        EXPECT_EQ(Hex(*digest), c.digest);
    }
}

}  // namespace
}  // namespace corvane::platform
