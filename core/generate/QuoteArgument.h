#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A path as one word of a tool's command line: in double quotes, unchanged.
// Callers refuse texts that hold a double quote themselves.
std::string QuoteArgument(std::string_view text);

}  // namespace corvane
