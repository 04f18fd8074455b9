#pragma once

#include <windows.h>

#include "base/String.h"

namespace corvane::runtime {

// A string of the launcher's string tables in one language, cut at its
// first zero character; empty when there is none. LANG_NEUTRAL falls back
// to whatever language the string exists in.
WString ResourceString(int id, LANGID language);

}  // namespace corvane::runtime
