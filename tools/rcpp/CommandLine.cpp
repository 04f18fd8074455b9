/*
 * Turns the argument list into a CommandLine in one pass from left to right, throwing UsageError
 * at the first argument it cannot accept.
 */
#include "tools/rcpp/CommandLine.h"

namespace corvane::rcpp {

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    // Needed because line.input starts as "-", which an explicit "-" would not change: without the
    // flag, "- a.rc" would pass as a single script.
    bool inputSeen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            // Parsing goes on, so a bad option after --help still throws.
            line.help = true;
        } else if (argument == "-I") {
            // Steps over the folder, which would otherwise be taken for the script.
            if (++i == arguments.size()) throw UsageError("option -I needs a folder");
        } else if (argument == "--numeric-types") {
            line.numericTypes = true;
        } else if (argument == "-o") {
            if (++i == arguments.size()) throw UsageError("option -o needs a file");
            // A repeated -o is accepted and the last one wins.
            line.output = arguments[i];
        } else if (argument.rfind("-I", 0) == 0) {
            // an include folder in one word
        } else if (argument.size() > 1 && argument[0] == '-') {
            throw UsageError("option " + argument + " is not supported: the scripts need no macros or other options");
        } else if (inputSeen) {
            throw UsageError("more than one script given: " + line.input + " and " + argument);
        } else {
            line.input = argument;
            inputSeen = true;
        }
    }
    return line;
}

}  // namespace corvane::rcpp
