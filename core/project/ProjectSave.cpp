#include "core/project/Project.h"
#include "core/project/ProjectFileKeys.h"
#include "core/project/Utf8IniFile.h"

namespace corvane {

namespace {

// Writes one main-section key: integers always, texts when not empty unless
// the key is one that is written empty too.
struct MainKeyWriter {
    const Project& project;
    TUtf8IniFile& ini;
    const MainKey& key;

    void operator()(int Project::*field) const { ini.WriteInteger(MainSectionName, key.name, project.*field); }
    void operator()(VersionPart part) const {
        ini.WriteInteger(MainSectionName, key.name, (project.*part.field)[part.index]);
    }
    void operator()(std::string Project::*field) const {
        const std::string& value = project.*field;
        if (!value.empty() || key.writtenWhenEmpty) ini.WriteString(MainSectionName, key.name, value);
    }
    void operator()(std::u16string Project::*field) const {
        const std::u16string& value = project.*field;
        if (!value.empty()) ini.WriteUtf8String(MainSectionName, key.name, value);
    }
};

bool IsWritten(KeyGroup group, const Project& project) {
    switch (group) {
    case KeyGroup::Service:
        return project.AllowAsService != 0;
    case KeyGroup::Version:
        return project.IncludeVersion != 0;
    case KeyGroup::None:
        break;
    }
    return true;
}

// Only messages that differ from the built-in texts are written; an empty
// text is written too and so loads as the built-in one.
void WriteMessageSet(TUtf8IniFile& ini, const MessageSet& set) {
    const std::string section = MessageSectionName(set.SetLang);
    ini.WriteInteger(section, MessageSetLangKey, set.SetLang);
    for (int number = 1; number <= MessageSet::MessageCount; ++number) {
        const std::u16string& text = set.Messages[static_cast<std::size_t>(number - 1)];
        if (text != BuiltInMessage(number)) ini.WriteUtf8String(section, MessageKey(number), text);
    }
}

}  // namespace

void Project::Save(const std::string& path) {
    if (!path.empty()) ProjectFile = path;

    // Nothing of the old file survives, so there is no need to read it.
    TUtf8IniFile ini(ProjectFile, TUtf8IniFile::Contents::Empty);
    for (const MainKey& key : MainKeys())
        if (IsWritten(key.group, *this)) std::visit(MainKeyWriter{*this, ini, key}, key.field);
    for (const MessageSet& set : MessageSets) WriteMessageSet(ini, set);
    ini.UpdateFile();
}

}  // namespace corvane
