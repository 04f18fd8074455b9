#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Compares Java version texts as dotted numbers: the digit runs in order
// ("17.0.2_8" is 17,0,2,8), missing parts count as 0, text after the first
// letter is ignored. The old "1.N" of Java up to 8 counts as N, its update
// number next ("1.8.0_201" is 8,0,201). Returns <0, 0 or >0.
int CompareJavaVersions(const WString& left, const WString& right);

// True when the text starts with a number.
bool IsJavaVersion(const WString& text);

}  // namespace corvane::runtime
