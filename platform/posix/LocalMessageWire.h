#pragma once

// The bytes on a local message socket, for the sender and the server alike:
// the message's length in 4 bytes, most significant first, then the message;
// the server answers with one confirmation byte once it has all of it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace corvane::platform::wire {

inline constexpr std::size_t LengthSize = 4;
inline constexpr char Confirmation = '1';

inline std::string Frame(std::string_view message) {
    const auto length = static_cast<std::uint32_t>(message.size());
    std::string frame;
    frame.reserve(LengthSize + message.size());
    for (std::size_t byte = LengthSize; byte-- > 0;) frame += static_cast<char>((length >> (8 * byte)) & 0xFF);
    frame += message;
    return frame;
}

// The length a frame's first LengthSize bytes announce.
inline std::uint32_t AnnouncedLength(std::string_view header) {
    std::uint32_t length = 0;
    for (std::size_t byte = 0; byte < LengthSize; ++byte)
        length = length << 8 | static_cast<unsigned char>(header[byte]);
    return length;
}

}  // namespace corvane::platform::wire
