/*
 * Decodes UTF-8 in one pass and does not stop at malformed input: ReadLead classifies the lead
 * byte, the inner loop gathers the continuation bytes, and AppendCodePoint writes one or two
 * UTF-16 units.
 */
#include "core/generate/Utf8Decoding.h"

#include <cstdint>

namespace corvane {

namespace {

constexpr char16_t ReplacementCharacter = u'\uFFFD';

struct Sequence {
    int length;           // bytes including the lead byte; 0 when the lead is invalid
    std::uint32_t bits;   // payload bits of the lead byte
    std::uint32_t lowest; // smallest code point this length may encode
};

Sequence ReadLead(unsigned char lead) {
    if (lead < 0x80) return {1, lead, 0};
    if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu, 0x80};
    if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu, 0x800};
    if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u, 0x10000};
    return {0, 0, 0};
}

// U+1F600 leaves 0xF600 after the subtraction, whose upper bits 0x3D and lower bits 0x200 give
// D83D DE00.
void AppendCodePoint(std::u16string& out, std::uint32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    codePoint -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
    out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
}

}  // namespace

std::u16string DecodeUtf8Lenient(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const Sequence sequence = ReadLead(static_cast<unsigned char>(bytes[at]));
        std::uint32_t codePoint = sequence.bits;
        int taken = 1;
        for (; sequence.length > 0 && taken < sequence.length && at + taken < bytes.size(); ++taken) {
            const auto next = static_cast<unsigned char>(bytes[at + taken]);
            if ((next & 0xC0) != 0x80) break;
            codePoint = codePoint << 6 | (next & 0x3Fu);
        }
        const bool complete = sequence.length > 0 && taken == sequence.length;
        // The lowest bound rejects overlong forms: C0 80 decodes to 0, below 0x80, and becomes two
        // replacement characters, as 80 is no valid lead either.
        if (!complete || codePoint < sequence.lowest || codePoint > 0x10FFFF) {
            out += ReplacementCharacter;
            // Only one byte is skipped, so a valid character right after a broken sequence is
            // still read.
            ++at;
            continue;
        }
        AppendCodePoint(out, codePoint);
        at += static_cast<std::size_t>(taken);
    }
    return out;
}

}  // namespace corvane
