/*
 * Turns the arguments into a CommandLine and prints nothing itself: whatever is wrong comes back
 * as the Usage action. A lone argument goes to ParseSingle. With two or more, the last is taken as
 * the project unexamined, and those before it are read from left to right as options.
 */
#include "cli/CommandLine.h"

namespace corvane {
namespace {

using Action = CommandLine::Action;

// The default action is Usage, so returning this also drops whatever was parsed before the error.
CommandLine Usage() { return {}; }

// One argument alone: an information switch, or the project. An option that
// needs a project is a usage error rather than a file name.
CommandLine ParseSingle(const std::string& argument) {
    CommandLine line;
    if (argument == HelpSwitch || argument == ShortHelpSwitch) {
        line.action = Action::Help;
    } else if (argument == VersionSwitch) {
        line.action = Action::Version;
    } else if (argument == SetSwitch || argument == AppVersionSwitch || argument == CheckSwitch) {
        return Usage();
    } else {
        line.action = Action::Generate;
        line.project = argument;
    }
    return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> arguments) {
    if (arguments.empty()) return Usage();
    if (arguments.size() == 1) return ParseSingle(arguments.front());

    CommandLine line;
    line.action = Action::Generate;
    line.project = arguments.back();
    const std::span<const std::string> options = arguments.first(arguments.size() - 1);
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        // Looks at the options only, so the project never serves as a value: "--set shop.cvp" is a
        // usage error.
        const bool hasValue = i + 1 < options.size();
        // A repeated -v fails this test and ends in the usage error below.
        if (option == VerboseSwitch && !line.verbose) {
            line.verbose = true;
        } else if (option == CheckSwitch && line.action != Action::Check) {
            line.action = Action::Check;
        } else if (option == SetSwitch && hasValue) {
            line.settings.push_back(options[++i]);
        } else if (option == AppVersionSwitch && hasValue && !line.appVersion) {
            line.appVersion = options[++i];
        } else {
            return Usage();
        }
    }
    return line;
}

}  // namespace corvane
