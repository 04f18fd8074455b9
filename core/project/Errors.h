#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace corvane {

// The only error types that leave the core. Thrown by value, caught by
// reference to CppException; `kind` tells the derived type apart without RTTI.
class CppException : public std::exception {
public:
    enum Kind : int { Win32 = 0, FileRead = 1, FileWrite = 2, Runtime = 3 };

    int kind;
    int line;
    const char* location;  // static text, never owned

    const char* what() const noexcept override { return "Corvane error"; }

protected:
    CppException(int kind, const char* location = nullptr, int line = 0) : kind(kind), line(line), location(location) {}
};

class Win32Exception : public CppException {
public:
    // Captures the calling thread's last OS error code (errno on POSIX).
    Win32Exception(const char* location, int line);
    Win32Exception(const char* location, int line, std::uint32_t errorCode)
        : CppException(Win32, location, line), errorCode(errorCode) {}

    std::uint32_t errorCode;
};

class FileReadException : public CppException {
public:
    explicit FileReadException(std::string path) : CppException(FileRead), path(std::move(path)) {}
    std::string path;
};

class FileWriteException : public CppException {
public:
    explicit FileWriteException(std::string path) : CppException(FileWrite), path(std::move(path)) {}
    std::string path;
};

class RuntimeException : public CppException {
public:
    explicit RuntimeException(const char* message) : CppException(Runtime), message(message ? message : "") {}
    explicit RuntimeException(std::string message) : CppException(Runtime), message(std::move(message)) {}
    std::string message;
};

}  // namespace corvane
