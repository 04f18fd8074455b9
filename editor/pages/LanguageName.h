#pragma once

#include <cstdint>
#include <string>

namespace corvane::editor {

// "English (United States)", with " - 1033" when the number is wanted; empty
// when the language or the country of the identifier is unknown.
std::string LanguageName(std::uint32_t lcid, bool withNumber);

}  // namespace corvane::editor
