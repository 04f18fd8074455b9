/*
 * Copies the program's arguments into owned strings, and writes text to standard output by length,
 * flushing at once.
 */
#include "platform/StandardStreams.h"

#include <cstdio>

namespace corvane::platform {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    return std::vector<std::string>(argv, argv + argc);
}

void WriteStandardOutput(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace corvane::platform
