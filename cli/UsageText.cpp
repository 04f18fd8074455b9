#include "cli/UsageText.h"

#include "core/project/ProgramVersion.h"

namespace corvane {

std::string UsageText() {
    return std::string("Corvane Command-Line Generator Ver ") + ProgramVersion + "\n\nUsage: corvanec [-v] <project>\n";
}

std::string HelpText() {
    return UsageText() +
           "\n"
           "Options, given before <project>:\n"
           "  -v                  Print every progress line of the generation.\n"
           "  --set KEY=VALUE     Use VALUE for the project key KEY in this run only; the\n"
           "                      project file is not changed. May be repeated.\n"
           "\n"
           "Given alone:\n"
           "  -h, --help          Print this help.\n"
           "  --version           Print the program's version.\n";
}

std::string VersionText() { return std::string("corvanec ") + ProgramVersion + "\n"; }

}  // namespace corvane
