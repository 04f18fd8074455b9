#pragma once

#include <string>

namespace corvane {

// The banner and the one-line usage, printed after a wrong command line.
std::string UsageText();

// The usage text followed by every option, for --help.
std::string HelpText();

// The program's name and version, for --version.
std::string VersionText();

}  // namespace corvane
