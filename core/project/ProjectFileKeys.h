#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Sections of the project file; core/project/ProjectSettings.h has the
// keys of the main section.

inline constexpr std::string_view MainSectionName = "Corvane Project Definition";

// Message-set sections are "MSGS" followed by the set's locale identifier.
inline constexpr std::string_view MessageSectionPrefix = "MSGS";
inline constexpr std::string_view MessageSetLangKey = "SetLang";

std::string MessageSectionName(int setLang);
// "MSG1" to "MSG21".
std::string MessageKey(int number);

}  // namespace corvane
