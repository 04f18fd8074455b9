#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace corvane::platform {

struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;
};

// A new random (version 4) GUID.
Guid NewGuid();

// The temporary folder, ending in the path separator.
std::string TempFolder();

// Folder of the running program's own executable, ending in the separator.
std::string ProgramFolder();

// The value of an environment variable; none when it is not set.
std::optional<std::string> EnvironmentVariable(const std::string& name);

// The calling thread's last OS error code.
std::uint32_t LastErrorCode();

// The system's text for an error code, ending in a line break.
std::string SystemErrorText(std::uint32_t code);

}  // namespace corvane::platform
