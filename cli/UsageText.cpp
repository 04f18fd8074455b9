/*
 * Builds the console texts of the command line and returns them, leaving the printing to the
 * caller. The help text starts with the whole usage text, so the banner and the usage line are
 * written in one place and cannot differ between the two. Each text ends with a line break.
 */
#include "cli/UsageText.h"

#include "core/project/ProgramVersion.h"

namespace corvane {

// The leading std::string makes every "+" append text; two plain literals could not be joined that
// way.
std::string UsageText() {
    return std::string("Corvane Command-Line Generator Ver ") + ProgramVersion + "\n\nUsage: corvanec [-v] <project>\n";
}

// The adjacent literals are joined into one at compile time, so each line needs its own "\n".
std::string HelpText() {
    return UsageText() +
           "\n"
           "Options, given before <project>:\n"
           "  -v                  Print every progress line of the generation.\n"
           "  --set KEY=VALUE     Use VALUE for the project key KEY in this run only; the\n"
           "                      project file is not changed. May be repeated.\n"
           "  --app-version TEXT  Give the launchers a version resource for the build's\n"
           "                      version TEXT, such as 1.4.0-SNAPSHOT: up to four numbers\n"
           "                      of at most 65535, a qualifier after \"-\" or \"+\" dropped;\n"
           "                      TEXT itself is the file and product version string.\n"
           "                      Applied before the --set overrides.\n"
           "  --check             Print every problem of the project and write nothing;\n"
           "                      the exit status is 0 when generation would not be refused.\n"
           "\n"
           "Given alone:\n"
           "  -h, --help          Print this help.\n"
           "  --version           Print the program's version.\n";
}

std::string VersionText() { return std::string("corvanec ") + ProgramVersion + "\n"; }

}  // namespace corvane
