/*
 * A console that formats each message as printf would and appends it to a public vector for later
 * checks.
 */
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "core/project/ConsoleInterface.h"

namespace corvane::test {

// Keeps every formatted Print as one entry.
class RecordingConsole : public ConsoleInterface {
public:
    void Print(const char* format, ...) override __attribute__((format(printf, 2, 3))) {
        va_list arguments;
        va_start(arguments, format);
        // The measuring pass uses up its argument list, so it gets a copy and the original stays
        // fresh for the writing pass.
        va_list copy;
        va_copy(copy, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, copy);
        va_end(copy);
        // A negative length, meaning a formatting error, is treated as an empty text.
        std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
        va_end(arguments);
        lines.push_back(std::move(text));
    }

    std::vector<std::string> lines;
};

}  // namespace corvane::test
