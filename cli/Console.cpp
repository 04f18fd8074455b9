/*
 * Formats one progress line into a fixed buffer on the stack and hands it to WriteStandardOutput.
 */
#include "cli/Console.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/StandardStreams.h"

namespace corvane {

void Console::Print(const char* format, ...) {
    if (!Verbose) return;
    std::array<char, ConsoleBufferSize> buffer;
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    // After a failed vsnprintf the buffer's content is not reliable, so an empty line is written.
    if (length < 0) buffer[0] = '\0';
    platform::WriteStandardOutput(std::string(buffer.data()) + "\n");
}

}  // namespace corvane
