/*
 * Serves the built-in texts from a table that the first call fills, so returned references stay
 * valid until static objects are destroyed at exit.
 */
#include "core/project/MessageSet.h"

#include <cassert>

namespace corvane {

const std::u16string& BuiltInMessage(int number) {
    static const std::array<std::u16string, MessageSet::MessageCount> texts = [] {
        std::array<std::u16string, MessageSet::MessageCount> copies;
        for (std::size_t i = 0; i < copies.size(); ++i) copies[i] = contract::BuiltInMessages[i];
        return copies;
    }();
    assert(number >= 1 && number <= MessageSet::MessageCount);
    return texts[static_cast<std::size_t>(number - 1)];
}

}  // namespace corvane
