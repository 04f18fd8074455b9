#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The launcher's texts live in string tables and in the version resource,
// whose length fields hold 16 bits: the resource compiler would wrap a longer
// length without a word and corrupt the texts that follow. Every text is
// checked here before anything is written; a refusal is a RuntimeException
// that names the field.

// Units of one string-table entry, its explicit closing zero included.
inline constexpr std::size_t StringTableEntryLimit = 0xFFFF;
// Bytes of the whole version resource.
inline constexpr std::size_t VersionResourceLimit = 0xFFFF;

// The UTF-16 form of an 8-bit setting text, which must be valid in the code
// page, hold no zero character and fit one string-table entry.
std::u16string CheckedSettingText(std::string_view field, std::string_view text);

// A message text, which goes out with an explicit closing zero.
void CheckMessageText(std::string_view field, std::u16string_view text);

struct VersionValue {
    const char* name;  // the value name, also the field that holds the text
    std::u16string_view text;
};

// The values of the version resource; empty ones are left out of it.
void CheckVersionValues(const std::vector<VersionValue>& values);

}  // namespace corvane
