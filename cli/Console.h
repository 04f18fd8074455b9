#pragma once

#include "core/project/ConsoleInterface.h"

namespace corvane {

// corvanec's progress sink: each Print is one line on standard output, or
// nothing while the console is quiet.
class Console : public ConsoleInterface {
public:
    explicit Console(bool verbose) : Verbose(verbose) {}

    // Formats into a buffer of ConsoleBufferSize bytes (longer texts are cut)
    // and writes it followed by "\n".
    void Print(const char* format, ...) override __attribute__((format(printf, 2, 3)));

    bool Verbose;
};

}  // namespace corvane
