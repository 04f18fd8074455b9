#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "core/project/Project.h"

namespace corvane {

// Every setting of a project, declared once: its project file key, field,
// default, key group and what the launcher receives of it. Load, Save, Reset
// and the settings string table of the launcher all walk this table.

// Which keys travel together in the project file: a group is written, and
// read, only as a whole.
enum class KeyGroup { None, Service, Version };

// When Save writes the key.
enum class Written {
    Always,
    WhenNotEmpty,  // texts; an absent key loads as the default
    Never,         // no file key: the launcher's setting comes from Reset
};

// How the launcher receives the field.
enum class LauncherForm {
    None,          // not a launcher setting
    AsIs,          // the text or number as the field holds it
    List,          // a "|"-marked list with its markers removed
    JvmOptions,    // a "|"-marked list with its markers as spaces, then translated
    EncodedClass,  // encoded with the class-name key
};

// A number field typed as one of the project's enumerations; the file and
// the launcher hold its int.
struct EnumField {
    int (*get)(const Project&);
    void (*set)(Project&, int);
    int count;  // the named values are 0 to count-1
};

// One element of a version-number field (FileVer, ProductVer).
struct VersionPart {
    std::array<int, 4> Project::*field;
    std::size_t index;
};

// The field a setting maps to; its type fixes the key's encoding: numbers as
// integers, std::string as bytes, std::u16string as UTF-8.
using ProjectField =
    std::variant<int Project::*, EnumField, VersionPart, std::string Project::*, std::u16string Project::*>;

// The default of the system's locale identifier, read at each Reset.
struct SystemLocale {};
// A field that Reset leaves as it is.
struct KeptOnReset {};
using SettingDefault = std::variant<int, std::string_view, std::u16string_view, SystemLocale, KeptOnReset>;

struct ProjectSetting {
    std::string_view key;  // the project file key, also the field's name
    ProjectField field;
    SettingDefault defaultValue;
    KeyGroup group;
    Written written;
    int launcherId;  // contract::SettingId; 0 when the launcher does not read it
    LauncherForm form;
    std::span<const std::string_view> legacyKeys;  // older keys read before `key`, in order
};

// In the order Save writes the keys.
std::span<const ProjectSetting> ProjectSettings();

// The setting of a project file key; none for an unknown key.
const ProjectSetting* FindProjectSetting(std::string_view key);

// The setting the launcher reads under `launcherId`.
const ProjectSetting* FindLauncherSetting(int launcherId);

// A project's value of a setting as the launcher receives it before its
// form is applied: an int or the field's text.
using SettingValue = std::variant<int, std::string, std::u16string>;
SettingValue ValueOf(const Project& project, const ProjectSetting& setting);

// Sets the field from `text` as a project file line with that value sets it,
// except that a text that is no value of the field is refused: a number that
// does not parse, an enumeration value outside its names, a text that is not
// UTF-8 where the file holds UTF-8. False when refused; the field is then
// unchanged.
bool SetSettingFromText(Project& project, const ProjectSetting& setting, std::string_view text);

}  // namespace corvane
