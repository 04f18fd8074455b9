#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Compares Java version texts as dotted numbers: the digit runs in order
// ("1.8.0_201" is 1,8,0,201; "17" is 17), missing parts count as 0, text
// after the first letter is ignored. Returns <0, 0 or >0.
int CompareJavaVersions(const WString& left, const WString& right);

// True when the text starts with a number.
bool IsJavaVersion(const WString& text);

}  // namespace corvane::runtime
