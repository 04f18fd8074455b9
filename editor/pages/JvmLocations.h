#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "contract/LauncherContract.h"

namespace corvane::editor {

// The places a launcher looks for a Java runtime; the index is the digit that
// stands for the place in a search order ("012345" is every place in this order).
inline constexpr std::array<const char*, contract::JavaPlace::Count> JvmLocations =
    std::to_array(contract::JavaPlace::Names);

// The location a character of an order names; none for anything but "0".."5".
std::optional<int> LocationOfDigit(char digit);

// "Private => JRE => ..." for the valid digits of `order`, in their order.
std::string DescribeSearchOrder(std::string_view order);

}  // namespace corvane::editor
