#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A text as one word of a tool's command line, in double quotes and escaped by
// the Windows rules (a double quote as \", the backslashes before it and
// before the closing quote doubled), so that splitting the command line gives
// back exactly `text`, whatever characters it holds.
std::string QuoteArgument(std::string_view text);

}  // namespace corvane
