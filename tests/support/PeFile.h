#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace corvane::test {

// What the optional header of a PE file says about it.
struct PeHeader {
    bool pe32Plus = false;        // magic 0x20B; 0x10B is PE32
    std::uint16_t machine = 0;    // 0x14C i386, 0x8664 x86-64
    std::uint16_t subsystem = 0;  // 2 GUI, 3 console
};

inline constexpr std::uint16_t SubsystemGui = 2;
inline constexpr std::uint16_t SubsystemConsole = 3;

inline std::optional<PeHeader> ReadPeHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                          static_cast<unsigned char>(bytes.at(at + 1)) << 8);
    };
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0) return std::nullopt;
    const std::size_t pe = u16(0x3C) | std::size_t(u16(0x3E)) << 16;
    if (bytes.size() < pe + 24 + 70 || bytes.compare(pe, 4, std::string("PE\0\0", 4)) != 0) return std::nullopt;
    const std::size_t optional = pe + 24;
    PeHeader header;
    header.machine = u16(pe + 4);
    header.pe32Plus = u16(optional) == 0x20B;
    header.subsystem = u16(optional + 68);  // same place in PE32 and PE32+
    return header;
}

}  // namespace corvane::test
