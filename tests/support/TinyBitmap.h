/*
 * Assembles a complete BMP file in memory: a 14-byte file header, a 40-byte info header and the
 * pixels, with numbers stored low byte first.
 */
#pragma once

#include <cstdint>
#include <string>

namespace corvane::test {

// A 2x2 24-bit bitmap file.
inline std::string TinyBitmap() {
    std::string bmp = "BM";
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) bmp += static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(14 + 40 + 16, 4), put(0, 4), put(14 + 40, 4);
    put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(24, 2), put(0, 4), put(16, 4), put(0, 4), put(0, 4), put(0, 4),
        put(0, 4);
    // A row of 2 * 3 = 6 bytes is padded to 8, so two rows take 16.
    bmp += std::string(16, '\x40');
    return bmp;
}

}  // namespace corvane::test
