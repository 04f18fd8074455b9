/*
 * Turns the digits of a search order into readable place names, skipping characters that name no
 * place.
 */
#include "editor/pages/JvmLocations.h"

namespace corvane::editor {

std::optional<int> LocationOfDigit(char digit) {
    const int location = contract::JavaPlace::OfDigit(digit);
    if (location < 0) return std::nullopt;
    return location;
}

std::string DescribeSearchOrder(std::string_view order) {
    std::string text;
    for (const char c : order) {
        const std::optional<int> location = LocationOfDigit(c);
        if (!location) continue;
        // No separator goes before the first valid place: "x20" gives the name of place 2, the
        // arrow, then the name of place 0.
        if (!text.empty()) text += " => ";
        text += JvmLocations[static_cast<std::size_t>(*location)];
    }
    return text;
}

}  // namespace corvane::editor
