#pragma once

#include "base/String.h"

namespace corvane::runtime {

// Reads at most `limit` bytes of a file; false when it cannot be opened.
bool ReadFileData(const WString& path, AString& data, int limit);

}  // namespace corvane::runtime
