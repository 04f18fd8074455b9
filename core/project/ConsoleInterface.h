#pragma once

namespace corvane {

// Output sink of the core. Implementations format into a buffer of
// ConsoleBufferSize characters and show the text line by line.
class ConsoleInterface {
public:
    static constexpr int ConsoleBufferSize = 8192;

    virtual void Print(const char* format, ...) __attribute__((format(printf, 2, 3))) = 0;
    virtual ~ConsoleInterface() = default;
};

}  // namespace corvane
