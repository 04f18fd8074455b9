/*
 * Turns a version text into four numbers and stores both in a project. ParseAppVersion cuts off
 * the qualifier, then takes one part per dot; "302.08" gives 302, 8, 0, 0, while "1." fails on its
 * empty last part.
 */
#include "core/project/AppVersion.h"

#include "core/project/ProjectSettings.h"

namespace corvane {
namespace {

constexpr int LargestPart = 65535;

std::optional<int> ParsePart(std::string_view part) {
    if (part.empty()) return std::nullopt;
    int value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked per digit, so a long text cannot overflow.
        if (value > LargestPart) return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::array<int, 4>> ParseAppVersion(std::string_view text) {
    std::string_view numbers = text.substr(0, text.find_first_of("-+"));
    std::array<int, 4> parts{};
    for (std::size_t index = 0;; ++index) {
        // Reached when a dot follows the fourth part, so a fifth part is refused.
        if (index == parts.size()) return std::nullopt;
        const std::size_t dot = numbers.find('.');
        const std::optional<int> part = ParsePart(numbers.substr(0, dot));
        if (!part) return std::nullopt;
        parts[index] = *part;
        if (dot == std::string_view::npos) return parts;
        numbers.remove_prefix(dot + 1);
    }
}

bool SetAppVersion(Project& project, std::string_view text) {
    const std::optional<std::array<int, 4>> numbers = ParseAppVersion(text);
    if (!numbers) return false;
    // Works on a copy, so a setting refused halfway leaves the caller's project as it was.
    Project changed = project;
    for (const char* key : {"FileVersion", "ProductVersion"})
        if (!SetSettingFromText(changed, *FindProjectSetting(key), text)) return false;
    changed.IncludeVersion = 1;
    changed.FileVer = *numbers;
    changed.ProductVer = *numbers;
    project = std::move(changed);
    return true;
}

}  // namespace corvane
