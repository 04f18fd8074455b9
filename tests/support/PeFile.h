/*
 * Reads the headers and the resource directory of a PE file straight from its bytes, without
 * calling Windows. Both readers load the whole file into a string and take numbers from it through
 * ByteReader, whose reads are bounds checked. ReadPeHeader answers a file that is too short or
 * lacks the signatures with an empty optional, while ReadPeResources checks no signature and
 * throws when a number lies outside the file. Its result uses the same Resource type as
 * ReadResFile, so the resources of an executable and of a .res file can be compared field by
 * field.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ResourceFile.h"

namespace corvane::test {

// What the optional header of a PE file says about it.
struct PeHeader {
    bool pe32Plus = false;        // magic 0x20B; 0x10B is PE32
    std::uint16_t machine = 0;    // 0x14C i386, 0x8664 x86-64, 0xAA64 ARM64
    std::uint16_t subsystem = 0;  // 2 GUI, 3 console
    std::uint32_t timeDateStamp = 0;
};

inline constexpr std::uint16_t SubsystemGui = 2;
inline constexpr std::uint16_t SubsystemConsole = 3;

inline std::optional<PeHeader> ReadPeHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const ByteReader reader(bytes);
    const auto u16 = [&](std::size_t at) { return reader.U16(at); };
    if (bytes.size() < 0x40 || bytes.compare(0, 2, "MZ") != 0) return std::nullopt;
    // The 32-bit value at 0x3C is the offset of the PE signature. With 0x80 there, the optional
    // header starts at 0x80 + 24 = 0x98.
    const std::size_t pe = u16(0x3C) | std::size_t(u16(0x3E)) << 16;
    // 24 is the 4-byte signature plus the 20-byte file header, and 70 reaches just past the
    // two-byte subsystem at 68, so the reads below stay inside the file. The explicit length 4
    // keeps the two zero bytes, at which a plain literal would end.
    if (bytes.size() < pe + 24 + 70 || bytes.compare(pe, 4, std::string("PE\0\0", 4)) != 0) return std::nullopt;
    const std::size_t optional = pe + 24;
    PeHeader header;
    header.machine = u16(pe + 4);
    header.timeDateStamp = reader.U32(pe + 8);
    header.pe32Plus = u16(optional) == 0x20B;
    header.subsystem = u16(optional + 68);  // same place in PE32 and PE32+
    return header;
}

// Every resource of a PE file, read from its resource directory (type, name,
// language and data), the way the launcher's own resource lookups see them.
inline std::vector<Resource> ReadPeResources(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const ByteReader reader(bytes);
    const auto u16 = [&](std::size_t at) { return reader.U16(at); };
    const auto u32 = [&](std::size_t at) { return reader.U32(at); };

    const std::size_t pe = u32(0x3C);
    const std::size_t optional = pe + 24;
    const bool plus = u16(optional) == 0x20B;
    // The data directories start at 112 in PE32+ and at 96 in PE32. Entries take 8 bytes and the
    // resource table has index 2, so its address is at 128 or 112.
    const std::uint32_t rsrcRva = u32(optional + (plus ? 112 : 96) + 2 * 8);
    const std::size_t sections = optional + u16(pe + 20);
    // Turns a relative virtual address into a file offset by way of the 40-byte section headers.
    // For a section at 0x3000 with its raw data at 0x800, address 0x3010 becomes 0x10 + 0x800 =
    // 0x810.
    const auto fileOffset = [&](std::uint32_t rva) -> std::size_t {
        for (std::size_t i = 0; i < u16(pe + 6); ++i) {
            const std::size_t section = sections + 40 * i;
            const std::uint32_t start = u32(section + 12);
            // Either size can be the larger one: raw data is padded to the file alignment, and the
            // virtual size may include zero fill.
            const std::uint32_t size = std::max(u32(section + 8), u32(section + 16));
            if (rva >= start && rva < start + size) return rva - start + u32(section + 20);
        }
        throw std::runtime_error("resource address outside every section");
    };
    std::vector<Resource> resources;
    if (rsrcRva == 0) return resources;
    // Offsets within the tree count from this root, but a data entry holds a virtual address, so
    // the bytes themselves need fileOffset again.
    const std::size_t root = fileOffset(rsrcRva);

    struct Key {
        std::uint32_t id = 0;
        std::u16string name;
    };
    const auto keyOf = [&](std::uint32_t field) {
        Key key;
        // A clear top bit means a numeric id. Otherwise the low 31 bits lead to a UTF-16 string
        // that starts with its length and has no terminator.
        if ((field & 0x80000000u) == 0) {
            key.id = field;
            return key;
        }
        const std::size_t at = root + (field & 0x7FFFFFFFu);
        for (std::size_t i = 0; i < u16(at); ++i) key.name += static_cast<char16_t>(u16(at + 2 + 2 * i));
        return key;
    };
    // Calls visit(key, target) for each entry of the directory at `offset`.
    const auto entries = [&](std::size_t offset, const auto& visit) {
        // The 16-byte directory header ends with the counts of named and of numbered entries,
        // which follow it as one array.
        const std::size_t count = std::size_t(u16(root + offset + 12)) + u16(root + offset + 14);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t entry = root + offset + 16 + 8 * i;
            visit(keyOf(u32(entry)), u32(entry + 4));
        }
    };
    // The levels are type, name and language. The top bit of a target marks a subdirectory and is
    // masked off; a language entry leads to a data entry instead, so its target is used as it is.
    entries(0, [&](const Key& type, std::uint32_t names) {
        entries(names & 0x7FFFFFFFu, [&](const Key& name, std::uint32_t languages) {
            entries(languages & 0x7FFFFFFFu, [&](const Key& language, std::uint32_t dataEntry) {
                Resource resource;
                resource.type = type.id;
                resource.typeName = type.name;
                resource.id = name.id;
                resource.name = name.name;
                resource.language = static_cast<std::uint16_t>(language.id);
                const std::size_t data = root + dataEntry;
                resource.data = bytes.substr(fileOffset(u32(data)), u32(data + 4));
                resources.push_back(std::move(resource));
            });
        });
    });
    return resources;
}

}  // namespace corvane::test
