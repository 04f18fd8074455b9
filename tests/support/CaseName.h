#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace corvane::test {

// A name for a parameterized case that gtest accepts and ctest lists
// readably: the case number, then `text` with letters and digits kept and
// every other run of characters made one "_". The number keeps names unique.
inline std::string CaseName(std::size_t index, std::string_view text) {
    std::string name = std::to_string(index);
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
            name += c;
        else if (name.back() != '_')
            name += '_';
    }
    if (name.back() == '_') name.pop_back();
    return name;
}

}  // namespace corvane::test
