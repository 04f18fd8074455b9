/*
 * Linux answers to questions about the running system: random identifiers, environment variables,
 * the temporary and program folders, and error numbers with their texts. Nothing is stored between
 * calls. LastErrorCode reads the calling thread's errno, so it must run before another call
 * changes that value; SystemErrorText then turns the number into text ending in a newline. A
 * folder that is found ends in a separator, so a file name can be appended directly.
 */
#include "platform/System.h"

#include "platform/Files.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/random.h>
#include <unistd.h>
#include <vector>

namespace corvane::platform {

namespace {

void FillRandom(std::uint8_t* bytes, std::size_t count) {
    std::size_t filled = 0;
    // getrandom may deliver fewer bytes than asked, so the loop asks for the rest. A call
    // interrupted by a signal is repeated; another error throws.
    while (filled < count) {
        ssize_t got = getrandom(bytes + filled, count - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("getrandom failed");
        }
        filled += static_cast<std::size_t>(got);
    }
}

std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != PathSeparator) folder += PathSeparator;
    return folder;
}

// GNU strerror_r may return a static text instead of filling the buffer;
// the XSI form fills it. Both overloads keep the buffer defined.
[[maybe_unused]] const char* ErrorTextFrom(int result, const char* buffer) { return result == 0 ? buffer : nullptr; }
[[maybe_unused]] const char* ErrorTextFrom(const char* result, const char*) { return result; }

}  // namespace

Guid NewGuid() {
    std::uint8_t bytes[16];
    FillRandom(bytes, sizeof bytes);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    Guid guid{};
    // The bytes are joined most significant first, whatever the machine's byte order, which puts
    // the version in the top digit of data3: bytes 0x4A and 0xBC give 0x4ABC.
    guid.data1 = static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                 static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
    guid.data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
    for (std::size_t i = 0; i < guid.data4.size(); ++i) guid.data4[i] = bytes[8 + i];
    return guid;
}

std::optional<std::string> EnvironmentVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

std::string TempFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    return WithTrailingSeparator(tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp");
}

std::string ProgramFolder() {
    std::vector<char> buffer(PATH_MAX);
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return {};
        // readlink cuts a long path without an error and adds no terminator. A completely filled
        // buffer may thus hold a cut path, and the call is repeated with twice the room.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            std::string path(buffer.data(), static_cast<std::size_t>(length));
            std::string::size_type slash = path.rfind(PathSeparator);
            // Keeps the separator: "/opt/app/tool" gives "/opt/app/".
            return slash == std::string::npos ? std::string{} : path.substr(0, slash + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::uint32_t LastErrorCode() { return static_cast<std::uint32_t>(errno); }

std::string SystemErrorText(std::uint32_t code) {
    // strerror_r takes an int, and a larger code would not fit in it.
    if (code > static_cast<std::uint32_t>(INT_MAX)) return "Unknown error " + std::to_string(code) + "\n";
    char buffer[256] = {};
    const char* text = ErrorTextFrom(strerror_r(static_cast<int>(code), buffer, sizeof buffer), buffer);
    if (text == nullptr || *text == '\0') return "Unknown error " + std::to_string(code) + "\n";
    return std::string(text) + "\n";
}

}  // namespace corvane::platform
