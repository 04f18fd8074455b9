/*
 * Converts between UTF-16 and the UTF-8 form of project files, one code unit at a time in both
 * directions. The encoder writes one to three bytes per unit and cannot fail; the decoder checks
 * each sequence before using it and gives up on the whole text at the first bad one.
 */
#include "core/project/Utf8Conversion.h"

#include <cstdint>

namespace corvane {

namespace {

constexpr bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Number of bytes of the sequence a lead byte starts; 0 when it cannot start one.
constexpr std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC0) return 0;  // a continuation byte in lead position
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 0;  // 4-byte sequences and above have no single code unit
}

}  // namespace

std::string EncodeUtf8CodeUnits(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char16_t unit : text) {
        const auto value = static_cast<std::uint32_t>(unit);
        if (value < 0x80) {
            bytes += static_cast<char>(value);
        } else if (value < 0x800) {
            // Two bytes carry 5 + 6 bits: 0xE9 becomes C3 A9.
            bytes += static_cast<char>(0xC0 | (value >> 6));
            bytes += static_cast<char>(0x80 | (value & 0x3F));
        } else {
            // Three bytes carry 4 + 6 + 6 bits, enough for any code unit: 0x20AC becomes E2 82 AC.
            // Surrogates take this branch as well, each on its own.
            bytes += static_cast<char>(0xE0 | (value >> 12));
            bytes += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (value & 0x3F));
        }
    }
    return bytes;
}

std::u16string DecodeUtf8CodeUnits(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const std::size_t length = SequenceLength(lead);
        // Tested before any following byte is read, so a sequence cut off at the end never leads
        // past the buffer. `at` is below the size here, so the subtraction cannot wrap.
        if (length == 0 || length > bytes.size() - at) return {};
        // Strips the length marker from the lead byte, leaving 7, 5 or 4 bits of value; E2 leaves
        // 2, and the bytes 82 AC then extend it to 0x20AC.
        std::uint32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : (lead & 0x0Fu);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(bytes[at + i]);
            if (!IsContinuation(next)) return {};
            value = (value << 6) | (next & 0x3Fu);
        }
        // At most 4 + 6 + 6 = 16 bits were gathered, so the cast loses nothing.
        text += static_cast<char16_t>(value);
        at += length;
    }
    return text;
}

}  // namespace corvane
