#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Keys of older project files, read by Project::Load and never written.

inline constexpr std::string_view LegacyJvmVersionKey = "JvmVersion";
inline constexpr std::string_view LegacyJvmSearchKey = "JvmSearch";

// JvmMinVer for an old JvmVersion number; "1.2.0" for an unknown one.
std::string_view JvmMinVerForLegacyVersion(int jvmVersion);

// JvmSearchOrder for an old JvmSearch value; none keeps the current order.
std::optional<std::string_view> JvmSearchOrderForLegacySearch(std::string_view jvmSearch);

}  // namespace corvane
