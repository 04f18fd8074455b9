#pragma once

#include <string>
#include <vector>

#include "base/String.h"
#include "base/Vector.h"

namespace corvane::runtime::test {

// Runtime strings as standard ones, which gtest compares and prints.
inline std::wstring Std(const WString& text) { return {text.CStr(), static_cast<std::size_t>(text.Length())}; }

inline std::vector<std::wstring> Std(const Vector<WString>& texts) {
    std::vector<std::wstring> copies;
    for (const WString& text : texts) copies.push_back(Std(text));
    return copies;
}

}  // namespace corvane::runtime::test
