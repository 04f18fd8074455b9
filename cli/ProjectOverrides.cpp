/*
 * Turns command-line texts into changes of the loaded Project. A setting override is split at its
 * "=", its key is looked up among the known project settings, and the setting found decides
 * whether it takes the value. A refused text throws, so the overrides after it are not reached
 * while those before it stay applied to the object.
 */
#include "cli/ProjectOverrides.h"

#include <string_view>

#include "core/project/AppVersion.h"
#include "core/project/Errors.h"
#include "core/project/ProjectSettings.h"

namespace corvane {

void ApplyAppVersion(Project& project, const std::string& text) {
    if (!SetAppVersion(project, text))
        throw RuntimeException("Invalid version in --app-version: " + text +
                               "\nA version is up to four numbers from 0 to 65535 joined by \".\", such as "
                               "1.4.0; a qualifier may follow after \"-\" or \"+\".");
}

void ApplySettingOverrides(Project& project, const std::vector<std::string>& settings) {
    for (const std::string& setting : settings) {
        // The first "=" ends the key, so a value may hold more of them: "A=b=c" gives the key "A"
        // and the value "b=c".
        const std::size_t equals = setting.find('=');
        if (equals == std::string::npos) throw RuntimeException("--set needs KEY=VALUE, not: " + setting);
        const std::string key = setting.substr(0, equals);
        // With "=" as the last character, substr starts at the string's end, which is allowed and
        // gives an empty value.
        const std::string_view value = std::string_view(setting).substr(equals + 1);
        const ProjectSetting* projectSetting = FindProjectSetting(key);
        if (projectSetting == nullptr) throw RuntimeException("Unknown project key in --set: " + key);
        if (!SetSettingFromText(project, *projectSetting, value))
            throw RuntimeException("Invalid value for the project key " + key + " in --set: " + std::string(value));
    }
}

}  // namespace corvane
