#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/project/Project.h"

namespace corvane {

// Layout of the project file shared by Project::Load and Project::Save.

inline constexpr std::string_view MainSectionName = "Corvane Project Definition";

// Message-set sections are "MSGS" followed by the set's locale identifier.
inline constexpr std::string_view MessageSectionPrefix = "MSGS";
inline constexpr std::string_view MessageSetLangKey = "SetLang";

std::string MessageSectionName(int setLang);
// "MSG1" to "MSG21".
std::string MessageKey(int number);

// Which keys travel together: a group is written, and read, only as a whole.
enum class KeyGroup { None, Service, Version };

// One element of a version-number field (FileVer, ProductVer).
struct VersionPart {
    std::array<int, 4> Project::*field;
    std::size_t index;
};

// The field a key maps to; its type fixes the key's encoding: int and
// version parts as integers, std::string as bytes, std::u16string as UTF-8.
using ProjectField = std::variant<int Project::*, VersionPart, std::string Project::*, std::u16string Project::*>;

struct MainKey {
    std::string_view name;
    ProjectField field;
    KeyGroup group;
    bool writtenWhenEmpty;  // text keys only; integers are always written
};

// The keys of the main section in the order Save writes them.
std::span<const MainKey> MainKeys();

}  // namespace corvane
