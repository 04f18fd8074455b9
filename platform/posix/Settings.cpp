#include "platform/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Files.h"
#include "platform/IniDocument.h"

namespace corvane::platform {

namespace {

constexpr std::string_view SectionName = "Corvane";

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    std::vector<char> buffer(4096);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    return {};
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

// A name and value that read back unchanged by the INI rules: white space at
// either end, line breaks, a name with "=" or one that makes a comment or a
// section header are refused rather than changed.
bool Storable(const std::string& name, const std::string& value) {
    if (name.empty()) return false;
    IniDocument written;
    written.WriteString(SectionName, name, value);
    IniDocument reread;
    reread.SetText(written.Text());
    const std::vector<std::string> names = reread.ReadSection(SectionName);
    return names.size() == 1 && names.front() == name && reread.ReadString(SectionName, name, {}) == value;
}

}  // namespace

std::string SettingsStore::Location() {
    std::string overridden = Environment("CORVANE_SETTINGS_FILE");
    if (!overridden.empty()) return overridden;
    std::string configHome = Environment("XDG_CONFIG_HOME");
    // XDG base directory rules: a relative value is to be ignored.
    if (configHome.empty() || configHome.front() != '/') configHome = HomeFolder() + "/.config";
    return configHome + "/Brenmoor/Corvane.ini";
}

SettingsStore::SettingsStore() {
    if (std::optional<std::string> content = ReadWholeFile(Location())) document_.SetFileText(*content);
}

std::string SettingsStore::Read(const std::string& name, const std::string& fallback) const {
    return document_.ReadString(SectionName, name, fallback);
}

bool SettingsStore::Write(const std::string& name, const std::string& value) {
    if (!Storable(name, value)) return false;
    IniDocument changed = document_;
    changed.WriteString(SectionName, name, value);
    return Store(std::move(changed));
}

bool SettingsStore::Remove(const std::string& name) {
    // No value read from the file holds a line break, so it marks a missing one.
    if (Read(name, "\n") == "\n") return true;
    IniDocument changed = document_;
    changed.RemoveEntry(SectionName, name);
    return Store(std::move(changed));
}

// The file keeps what a user wrote by hand in other sections; comments go.
bool SettingsStore::Store(IniDocument changed) {
    const std::string path = Location();
    const std::string folder = FolderOf(path);
    if (!folder.empty() && !CreateFolders(folder)) return false;
    if (!WriteFileAtomically(path, changed.Text("\n"))) return false;
    document_ = std::move(changed);
    return true;
}

}  // namespace corvane::platform
