#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/AsciiCase.h"

namespace corvane::platform {

// Begins UTF-8 files written on Windows; not part of their text.
inline constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// An INI document in memory: ordered sections of ordered entries. Section and
// entry names are looked up without ASCII letter case; where a name occurs
// more than once, the first occurrence is the one found. Values are bytes,
// passed through unchanged. Project files and the settings file are both read
// by these rules, so a file edited by hand means the same to either.
class IniDocument {
public:
    std::string ReadString(std::string_view section, std::string_view name, std::string_view fallback) const;
    void WriteString(std::string_view section, std::string_view name, std::string_view value);
    // Removes every entry of that name from the section.
    void RemoveEntry(std::string_view section, std::string_view name);

    // "$" and "0x" prefixes read as hexadecimal; a missing, empty or
    // unparsable value gives `fallback`.
    int ReadInteger(std::string_view section, std::string_view name, int fallback) const;
    void WriteInteger(std::string_view section, std::string_view name, int value);

    // Entry names of a section in order (empty for a line without "="); none
    // when the section does not exist.
    std::vector<std::string> ReadSection(std::string_view section) const;
    // Section names in document order, repeated names included.
    std::vector<std::string> ReadSections() const;

    void Clear();

    // Replaces the document by the INI text (lines end in LF or CR LF).
    // White space around names and values is dropped, ";" lines are comments
    // and lines before the first section are ignored.
    void SetText(std::string_view text);
    // SetText of a file's bytes, without the UTF-8 byte-order mark they may begin with.
    void SetFileText(std::string_view bytes);
    // The document as INI text, every line ended by `lineEnd`.
    std::string Text(std::string_view lineEnd = "\r\n") const;

protected:
    // Text() appended to `out`, which gets the room for it at once: a large
    // document is copied once, not once per growth step.
    void AppendText(std::string& out, std::string_view lineEnd = "\r\n") const;

private:
    struct Entry {
        std::string name;  // the whole line when it has no "="
        std::string value;
        bool hasValue = false;
    };
    using NameIndex = std::unordered_map<std::string, std::size_t, AsciiCaseInsensitiveHash, AsciiCaseInsensitiveEqual>;
    struct Section {
        std::string name;
        std::vector<Entry> entries;
        NameIndex entryIndex;  // only entries with "=", first occurrence

        const Entry* Find(std::string_view entryName) const;
        void Append(Entry entry);
    };

    const Section* FindSection(std::string_view name) const;
    Section& AppendSection(std::string name);
    void ParseLine(std::string_view line);
    std::size_t TextSize(std::size_t lineEndSize) const;

    std::vector<Section> sections_;
    NameIndex sectionIndex_;  // first occurrence
};

}  // namespace corvane::platform
