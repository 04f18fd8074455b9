#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::platform {

// The program's arguments in UTF-8, the program name first. On Windows they
// come from the wide command line, so no character is lost to the code page.
std::vector<std::string> ProgramArguments(int argc, char* argv[]);

// Writes UTF-8 text to standard output and flushes it. A Windows console
// receives it as UTF-16; a file or pipe receives the bytes.
void WriteStandardOutput(std::string_view text);

}  // namespace corvane::platform
