#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace corvane::platform {

// The MD5 digest (RFC 1321) of bytes fed in pieces.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();
    Md5(const Md5&) = delete;
    Md5& operator=(const Md5&) = delete;
    ~Md5();

    // False once the digest cannot be computed; later calls change nothing.
    bool Update(std::string_view bytes);
    // The digest of everything fed; none when a step failed.
    std::optional<Digest> Finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace corvane::platform
