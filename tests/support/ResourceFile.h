/*
 * Parses a compiled .res file into Resource values and looks things up in them. ReadResFile walks
 * the file entry by entry and takes its numbers through ByteReader, which throws std::out_of_range
 * past the end. The resulting list feeds StringTable, which unpacks the string blocks of one
 * language, and FindResource, which selects by numeric type and id.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane::test {

// Little-endian numbers at byte offsets of a binary file's content.
class ByteReader {
public:
    explicit ByteReader(const std::string& bytes) : bytes_(bytes) {}
    // The low byte comes first: bytes 0x34 0x12 give 0x1234.
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes_.at(at)) |
                                          static_cast<unsigned char>(bytes_.at(at + 1)) << 8);
    }
    std::uint32_t U32(std::size_t at) const { return std::uint32_t(U16(at)) | std::uint32_t(U16(at + 2)) << 16; }

private:
    // Only a reference, so the string must outlive the reader.
    const std::string& bytes_;
};

// One resource of a binary .res file, as the resource compiler writes it
// (`windres -i x.o|x.exe -O res -o x.res`).
struct Resource {
    std::uint32_t type = 0;  // 0 for a named type
    std::u16string typeName;
    std::uint32_t id = 0;  // 0 for a named resource
    std::u16string name;
    std::uint16_t language = 0;
    std::string data;
};

inline std::vector<Resource> ReadResFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::size_t at = 0;
    const ByteReader reader(bytes);
    const auto u16 = [&](std::size_t offset) { return reader.U16(offset); };
    const auto u32 = [&](std::size_t offset) { return reader.U32(offset); };
    // A type or name: 0xFFFF and a number, or a zero-terminated UTF-16 text.
    const auto idOrName = [&](std::size_t& offset, std::uint32_t& id, std::u16string& name) {
        // The offset is moved past what was read, 4 bytes for a number or the text with its
        // terminator, so that the next field can be read from there. The output that does not
        // apply keeps its default.
        if (u16(offset) == 0xFFFF) {
            id = u16(offset + 2);
            offset += 4;
            return;
        }
        while (u16(offset) != 0) {
            name += static_cast<char16_t>(u16(offset));
            offset += 2;
        }
        offset += 2;
    };
    std::vector<Resource> resources;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t dataSize = u32(at);
        const std::uint32_t headerSize = u32(at + 4);
        Resource resource;
        std::size_t field = at + 8;
        idOrName(field, resource.type, resource.typeName);
        idOrName(field, resource.id, resource.name);
        // The fixed fields start on a 4-byte boundary, so an offset of 30 becomes 32. The language
        // follows four bytes of data version and two of memory flags.
        field = (field + 3) & ~std::size_t(3);
        resource.language = u16(field + 6);
        resource.data = bytes.substr(at + headerSize, dataSize);
        // Leaves out the empty entry of type 0 with which a 32-bit .res file begins.
        if (dataSize != 0 || resource.type != 0) resources.push_back(resource);
        // Entries are padded to 4 bytes: a 32-byte header with 5 bytes of data at offset 0 puts
        // the next entry at 40.
        at = (at + headerSize + dataSize + 3) & ~std::size_t(3);
    }
    return resources;
}

inline constexpr std::uint32_t StringTableType = 6;

// Every string of the string tables in `language`, by string id.
inline std::map<int, std::u16string> StringTable(const std::vector<Resource>& resources, std::uint16_t language) {
    std::map<int, std::u16string> strings;
    for (const Resource& resource : resources) {
        if (resource.type != StringTableType || resource.language != language) continue;
        std::size_t at = 0;
        // A block has 16 slots, each a length in UTF-16 units and that many units without a
        // terminator. Length 0 marks an unused id, which gets no map entry.
        for (int index = 0; index < 16 && at + 2 <= resource.data.size(); ++index) {
            const ByteReader reader(resource.data);
            const auto unit = [&](std::size_t offset) { return static_cast<char16_t>(reader.U16(offset)); };
            const std::size_t length = unit(at);
            at += 2;
            std::u16string text;
            for (std::size_t i = 0; i < length; ++i) text += unit(at + 2 * i);
            at += 2 * length;
            // Block ids start at 1, so slot 9 of block 63 is string 62 * 16 + 9 = 1001.
            if (length > 0) strings[static_cast<int>((resource.id - 1) * 16 + index)] = text;
        }
    }
    return strings;
}

// Returns a copy of the first match in list order, whatever its language.
inline std::optional<Resource> FindResource(const std::vector<Resource>& resources, std::uint32_t type,
                                            std::uint32_t id) {
    for (const Resource& resource : resources)
        if (resource.type == type && resource.id == id) return resource;
    return std::nullopt;
}

// Widens each char on its own, so the input must be plain ASCII.
inline std::u16string Utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace corvane::test
