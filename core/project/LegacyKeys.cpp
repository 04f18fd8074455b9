/*
 * Maps two settings of older project files to their current form by stateless lookup. The returned
 * views point at string literals, so they stay valid after the call.
 */
#include "core/project/LegacyKeys.h"

#include <array>
#include <utility>

namespace corvane {

std::string_view JvmMinVerForLegacyVersion(int jvmVersion) {
    switch (jvmVersion) {
    case 1:
        return "1.3.0";
    case 2:
        return "1.4.0";
    case 3:
        return "1.5.0";
    case 4:
        return "1.6.0";
    default:
        return "1.2.0";
    }
}

std::optional<std::string_view> JvmSearchOrderForLegacySearch(std::string_view jvmSearch) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> orders = {{
        {"0", "01234"},
        {"1", "02341"},
        {"2", "01"},
        {"3", "0234"},
        {"4", "12340"},
        {"5", "23410"},
        {"6", "10"},
        {"7", "2340"},
    }};
    // Values are compared as exact text: "1" gives "02341", while "01" or " 1" matches no row.
    for (const auto& [search, order] : orders)
        if (search == jvmSearch) return order;
    return std::nullopt;
}

}  // namespace corvane
