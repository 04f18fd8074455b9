#pragma once

#include <span>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

// What one corvanec run was asked to do. The last argument is always the
// project, so `corvanec -v <project>` keeps meaning what it always meant,
// whatever the project's name looks like; the options come before it.
struct CommandLine {
    enum class Action {
        Usage,     // a wrong command line: print the usage text and fail
        Help,      // --help, -h
        Version,   // --version
        Generate,  // <project>
        Check,     // --check <project>
    };

    Action action = Action::Usage;
    bool verbose = false;
    std::vector<std::string> settings;  // the KEY=VALUE texts of --set, in order
    std::optional<std::string> appVersion;
    std::string project;
};

inline constexpr char HelpSwitch[] = "--help";
inline constexpr char ShortHelpSwitch[] = "-h";
inline constexpr char VersionSwitch[] = "--version";
inline constexpr char VerboseSwitch[] = "-v";
inline constexpr char SetSwitch[] = "--set";
inline constexpr char AppVersionSwitch[] = "--app-version";
inline constexpr char CheckSwitch[] = "--check";

// `arguments` without the program name.
CommandLine ParseCommandLine(std::span<const std::string> arguments);

}  // namespace corvane
