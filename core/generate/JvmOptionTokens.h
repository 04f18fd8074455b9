#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

struct JvmOptionToken {
    std::string text;
    bool quoted = false;  // written in double quotes
};

// Splits a JVM option text into tokens: blanks (codes 1 to 32) separate them;
// a token opened by a double quote runs to the next lone double quote, with
// each doubled quote inside standing for one, and the enclosing quotes are
// dropped. Any other token keeps its quotes, and the blanks between them.
std::vector<JvmOptionToken> SplitJvmOptionTokens(std::string_view text);

}  // namespace corvane
