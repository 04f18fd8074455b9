#include "platform/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Files.h"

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

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The name=value lines of our section; other sections are ignored.
std::map<std::string, std::string> ParseSection(std::string_view content) {
    std::map<std::string, std::string> values;
    bool inSection = false;
    while (!content.empty()) {
        auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view trimmed = Trimmed(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (trimmed.front() == '[') {
            inSection = trimmed.size() == SectionName.size() + 2 && trimmed.back() == ']' &&
                        trimmed.substr(1, SectionName.size()) == SectionName;
            continue;
        }
        auto equals = line.find('=');
        if (!inSection || equals == std::string_view::npos) continue;
        std::string name(Trimmed(line.substr(0, equals)));
        if (!name.empty()) values.insert_or_assign(std::move(name), std::string(line.substr(equals + 1)));
    }
    return values;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string{} : path.substr(0, slash);
}

// A name or value the line format cannot hold unchanged.
bool Storable(const std::string& name, const std::string& value) {
    std::string_view trimmedName = Trimmed(name);
    return !name.empty() && trimmedName == name && name.front() != '[' && name.front() != ';' && name.front() != '#' &&
           name.find_first_of("=\r\n") == std::string::npos && value.find_first_of("\r\n") == std::string::npos;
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
    if (std::optional<std::string> content = ReadWholeFile(Location())) values_ = ParseSection(*content);
}

std::string SettingsStore::Read(const std::string& name, const std::string& fallback) const {
    auto found = values_.find(name);
    return found != values_.end() ? found->second : fallback;
}

bool SettingsStore::Write(const std::string& name, const std::string& value) {
    if (!Storable(name, value)) return false;
    std::optional<std::string> previous;
    if (auto found = values_.find(name); found != values_.end()) previous = found->second;
    values_[name] = value;
    if (Store()) return true;
    if (previous)
        values_[name] = *previous;
    else
        values_.erase(name);
    return false;
}

bool SettingsStore::Remove(const std::string& name) {
    auto found = values_.find(name);
    if (found == values_.end()) return true;
    std::string previous = std::move(found->second);
    values_.erase(found);
    if (Store()) return true;
    values_[name] = std::move(previous);
    return false;
}

bool SettingsStore::Store() const {
    const std::string path = Location();
    const std::string folder = FolderOf(path);
    if (!folder.empty() && !CreateFolders(folder)) return false;
    std::string content = "[";
    content += SectionName;
    content += "]\n";
    for (const auto& [name, value] : values_) content += name + "=" + value + "\n";
    return WriteFileAtomically(path, content);
}

}  // namespace corvane::platform
