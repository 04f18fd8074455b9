#include "core/project/Project.h"
#include "core/project/ProjectFileKeys.h"
#include "core/project/ProjectSettings.h"
#include "core/project/Utf8IniFile.h"

namespace corvane {

namespace {

// Writes one main-section key: integers always, texts when not empty unless
// the key is one that is written empty too.
struct KeyWriter {
    TUtf8IniFile& ini;
    const ProjectSetting& setting;

    void operator()(int value) const { ini.WriteInteger(MainSectionName, setting.key, value); }
    void operator()(const std::string& value) const {
        if (!value.empty() || setting.written == Written::Always) ini.WriteString(MainSectionName, setting.key, value);
    }
    void operator()(const std::u16string& value) const {
        if (!value.empty() || setting.written == Written::Always)
            ini.WriteUtf8String(MainSectionName, setting.key, value);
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
    for (const ProjectSetting& setting : ProjectSettings())
        if (setting.written != Written::Never && IsWritten(setting.group, *this))
            std::visit(KeyWriter{ini, setting}, ValueOf(*this, setting));
    for (const MessageSet& set : MessageSets) WriteMessageSet(ini, set);
    ini.UpdateFile();
}

}  // namespace corvane
