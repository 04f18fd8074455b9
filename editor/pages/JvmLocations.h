#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::editor {

// The places a launcher looks for a Java runtime; the index is the digit that
// stands for the place in a search order ("012345" is every place in this order).
inline constexpr std::array<const char*, 6> JvmLocations = {
    "Private", "JRE", "JDK (client)", "JDK (server)", "JDK (classic)", "JAVA_HOME",
};

// The location a character of an order names; none for anything but "0".."5".
std::optional<int> LocationOfDigit(char digit);

// "Private => JRE => ..." for the valid digits of `order`, in their order.
std::string DescribeSearchOrder(std::string_view order);

}  // namespace corvane::editor
