#include <charconv>
#include <optional>
#include <unordered_map>

#include "core/project/Errors.h"
#include "core/project/LegacyKeys.h"
#include "core/project/Project.h"
#include "core/project/ProjectFileKeys.h"
#include "core/project/ProjectSettings.h"
#include "core/project/Utf8IniFile.h"
#include "platform/CodePage.h"
#include "platform/Files.h"

namespace corvane {

namespace {

// Reads one main-section key into its field, keeping the field's value when
// the key is missing (or, for integers, unparsable).
struct KeyReader {
    Project& project;
    const TUtf8IniFile& ini;
    std::string_view key;

    void operator()(int Project::*field) const {
        project.*field = ini.ReadInteger(MainSectionName, key, project.*field);
    }
    void operator()(const EnumField& field) const {
        field.set(project, ini.ReadInteger(MainSectionName, key, field.get(project)));
    }
    void operator()(VersionPart part) const {
        int& value = (project.*part.field)[part.index];
        value = ini.ReadInteger(MainSectionName, key, value);
    }
    void operator()(std::string Project::*field) const {
        project.*field = ini.ReadString(MainSectionName, key, project.*field);
    }
    void operator()(std::u16string Project::*field) const {
        project.*field = ini.ReadUtf8String(MainSectionName, key, project.*field);
    }
};

void ReadKey(Project& project, const TUtf8IniFile& ini, std::string_view key, const ProjectField& field) {
    std::visit(KeyReader{project, ini, key}, field);
}

void ReadLegacyKeys(Project& project, const TUtf8IniFile& ini) {
    project.JvmMinVer = JvmMinVerForLegacyVersion(ini.ReadInteger(MainSectionName, LegacyJvmVersionKey, 0));
    if (auto order = JvmSearchOrderForLegacySearch(ini.ReadString(MainSectionName, LegacyJvmSearchKey, {})))
        project.JvmSearchOrder = *order;
    for (const ProjectSetting& setting : ProjectSettings())
        for (std::string_view key : setting.legacyKeys) ReadKey(project, ini, key, setting.field);

    // Old files kept the messages of one language in the main section, as
    // 8-bit text in the system code page.
    MessageSet& first = project.MessageSets.front();
    for (int number = 1; number <= MessageSet::MessageCount; ++number) {
        std::u16string& text = first.Messages[static_cast<std::size_t>(number - 1)];
        text = platform::AnsiToUtf16(ini.ReadString(MainSectionName, MessageKey(number), platform::Utf16ToAnsi(text)));
    }
}

// ServiceName is always read; it decides whether the rest of its group is.
// The version group follows IncludeVersion as read just before it.
bool IsRead(const ProjectSetting& setting, const Project& project) {
    switch (setting.group) {
    case KeyGroup::Service:
        return setting.key == "ServiceName" || !project.ServiceName.empty();
    case KeyGroup::Version:
        return project.IncludeVersion != 0;
    case KeyGroup::None:
        break;
    }
    return true;
}

void ReadMainKeys(Project& project, const TUtf8IniFile& ini) {
    for (const ProjectSetting& setting : ProjectSettings())
        if (setting.written != Written::Never && IsRead(setting, project))
            ReadKey(project, ini, setting.key, setting.field);
}

// A decimal number at the start of `text` after white space; what follows it
// is ignored. None when there are no digits or the number does not fit.
std::optional<int> ParseLeadingDecimal(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
        text.remove_prefix(1);
    bool positiveSign = !text.empty() && text.front() == '+';
    if (positiveSign) text.remove_prefix(1);
    if (positiveSign && !text.empty() && text.front() == '-') return std::nullopt;
    int value = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    return value;
}

MessageSet ReadMessageSet(const Project& project, const TUtf8IniFile& ini, const std::string& section) {
    MessageSet set;
    set.SetLang = ParseLeadingDecimal(std::string_view(section).substr(MessageSectionPrefix.size()))
                      .value_or(project.DefaultMessages.SetLang);
    for (int number = 1; number <= MessageSet::MessageCount; ++number)
        set.Messages[static_cast<std::size_t>(number - 1)] =
            ini.ReadUtf8String(section, MessageKey(number), BuiltInMessage(number));
    return set;
}

// The first message-set section replaces the sets from Reset; a later set
// replaces one of the same locale and goes to the end. Removed sets are only
// marked while reading, so many sections still cost linear time.
void ReadMessageSets(Project& project, const TUtf8IniFile& ini) {
    std::vector<std::optional<MessageSet>> sets;
    std::unordered_map<int, std::size_t> positionByLang;
    for (const std::string& section : ini.ReadSections()) {
        if (!section.starts_with(MessageSectionPrefix)) continue;
        MessageSet set = ReadMessageSet(project, ini, section);
        auto [position, isNew] = positionByLang.try_emplace(set.SetLang, sets.size());
        if (!isNew) {
            sets[position->second].reset();
            position->second = sets.size();
        }
        sets.push_back(std::move(set));
    }
    if (sets.empty()) return;
    project.MessageSets.clear();
    for (std::optional<MessageSet>& set : sets)
        if (set) project.MessageSets.push_back(std::move(*set));
}

}  // namespace

void Project::Load(const std::string& path) {
    Reset();
    if (!platform::GetFileAttributes(path)) throw FileReadException(path);
    ProjectFile = path;

    const TUtf8IniFile ini(path);
    if (ini.ReadSection(MainSectionName).empty()) throw FileReadException(path);

    // Current keys are read after the legacy ones, so they win.
    ReadLegacyKeys(*this, ini);
    ReadMainKeys(*this, ini);
    ReadMessageSets(*this, ini);
}

}  // namespace corvane
