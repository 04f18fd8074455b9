/*
 * Brings a project to its default state by visiting each entry of the settings table with its
 * field and default. The constructor goes through Reset as well, so the table is the one source of
 * these defaults.
 */
#include "core/project/Project.h"

#include "core/project/ProjectSettings.h"
#include "platform/Locale.h"

namespace corvane {

namespace {

// Sets a field to its setting's default.
struct DefaultWriter {
    Project& project;
    int systemLcid;

    void operator()(int Project::*field, int value) const { project.*field = value; }
    void operator()(const EnumField& field, int value) const { field.set(project, value); }
    void operator()(const VersionPart& part, int value) const { (project.*part.field)[part.index] = value; }
    void operator()(int Project::*field, SystemLocale) const { project.*field = systemLcid; }
    void operator()(std::string Project::*field, std::string_view value) const { project.*field = value; }
    void operator()(std::u16string Project::*field, std::u16string_view value) const { project.*field = value; }
    // Overload resolution prefers this to the catch-all below because its second parameter is a
    // fixed type.
    template <class Field> void operator()(const Field&, KeptOnReset) const {}
    // The table pairs no other kinds of field and default; visiting still
    // needs every pair.
    template <class Field, class Value> void operator()(const Field&, const Value&) const {}
};

}  // namespace

Project::Project() { Reset(); }

void Project::Reset() {
    // Read once, so the fields that default to the system locale and the default messages agree.
    const int systemLcid = static_cast<int>(platform::SystemDefaultLcid());

    Modified = false;
    ProjectFile.clear();
    for (const ProjectSetting& setting : ProjectSettings())
        std::visit(DefaultWriter{*this, systemLcid}, setting.field, setting.defaultValue);

    DefaultMessages.SetLang = systemLcid;
    for (int n = 1; n <= MessageSet::MessageCount; ++n)
        DefaultMessages.Messages[static_cast<std::size_t>(n - 1)] = BuiltInMessage(n);
    // Exactly one set remains, which Load relies on when it reads old messages into the front set.
    MessageSets.assign(1, DefaultMessages);
}

}  // namespace corvane
