#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace corvane::rcpp {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the resource compiler passes: its include folders as "-I<dir>" or
// "-I <dir>" (only an #include would use them, so they are accepted and
// unused) and the script, or "-" or nothing for standard input. "-o <file>"
// writes the result to a file instead of standard output, for resource
// compilers that are given an already preprocessed script.
struct CommandLine {
    std::string input = "-";
    std::string output = "-";
    bool numericTypes = false;  // --numeric-types, see WithNumericResourceTypes
    bool help = false;
};

// Throws UsageError for any other option, such as a macro definition.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

inline constexpr char Usage[] = "usage: cpp [-I DIR]... [-o FILE] [--numeric-types] [SCRIPT | -]";

}  // namespace corvane::rcpp
