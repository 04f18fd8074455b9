/*
 * Flattens a stored multi-line text into one line in a single pass.
 */
#include "core/generate/ListText.h"

namespace corvane {

std::string FlattenListText(std::string_view text, bool barsToSpaces) {
    std::string flat;
    flat.reserve(text.size());
    for (char c : text) {
        // Without the cast, UTF-8 bytes would be negative where char is signed and be dropped
        // here.
        if (static_cast<unsigned char>(c) < 32) continue;
        if (c == '|') {
            if (barsToSpaces) flat += ' ';
            continue;
        }
        flat += c;
    }
    return flat;
}

}  // namespace corvane
