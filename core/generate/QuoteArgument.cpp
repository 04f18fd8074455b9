/*
 * Quotes one argument in a single pass, holding back each run of backslashes until the character
 * after it decides how many to write.
 */
#include "core/generate/QuoteArgument.h"

namespace corvane {

std::string QuoteArgument(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    std::size_t backslashes = 0;  // the run just before the current character
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            // One backslash before a quote becomes three: two stand for the backslash, the third
            // escapes the quote.
            quoted.append(2 * backslashes + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    quoted += '"';
    return quoted;
}

}  // namespace corvane
