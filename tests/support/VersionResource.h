#pragma once

#include <map>
#include <optional>
#include <string>

#include "tests/support/ResourceFile.h"

namespace corvane::test {

// The string values of a version resource (VS_VERSIONINFO), by value name,
// read the way VerQueryValue walks it: nodes of wLength, wValueLength, wType,
// a zero-terminated UTF-16 key and the value, each part on a 4-byte boundary.
// None when any length field disagrees with the data.
inline std::optional<std::map<std::u16string, std::u16string>> VersionStrings(const std::string& data) {
    const ByteReader reader(data);
    const auto align = [](std::size_t at) { return (at + 3) & ~std::size_t(3); };
    struct Node {
        std::size_t end = 0;
        std::u16string key;
        std::size_t value = 0;       // offset of the value
        std::size_t valueUnits = 0;  // wValueLength
    };
    const auto node = [&](std::size_t at, std::size_t limit) -> std::optional<Node> {
        if (at + 6 > limit) return std::nullopt;
        Node n;
        n.end = at + reader.U16(at);
        n.valueUnits = reader.U16(at + 2);
        if (n.end > limit || n.end < at + 6) return std::nullopt;
        std::size_t key = at + 6;
        for (; key + 2 <= n.end && reader.U16(key) != 0; key += 2) n.key += static_cast<char16_t>(reader.U16(key));
        n.value = align(key + 2);
        return n;
    };
    const auto root = node(0, data.size());
    if (!root || root->end != data.size() || root->key != u"VS_VERSION_INFO") return std::nullopt;
    std::map<std::u16string, std::u16string> strings;
    for (std::size_t at = align(root->value + root->valueUnits); at < root->end;) {
        const auto block = node(at, root->end);
        if (!block) return std::nullopt;
        if (block->key == u"StringFileInfo") {
            for (std::size_t t = block->value; t < block->end;) {
                const auto table = node(t, block->end);
                if (!table) return std::nullopt;
                for (std::size_t s = table->value; s < table->end;) {
                    const auto string = node(s, table->end);
                    if (!string || string->valueUnits == 0 || string->value + 2 * string->valueUnits > string->end)
                        return std::nullopt;
                    std::u16string text;
                    for (std::size_t i = 0; i + 1 < string->valueUnits; ++i)
                        text += static_cast<char16_t>(reader.U16(string->value + 2 * i));
                    strings[string->key] = text;
                    s = align(string->end);
                }
                t = align(table->end);
            }
        }
        at = align(block->end);
    }
    return strings;
}

}  // namespace corvane::test
