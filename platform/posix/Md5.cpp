#include "platform/Md5.h"

#include <md5.h>

namespace corvane::platform {

// libmd: a digest this small needs no crypto library loaded at every start.
struct Md5::State {
    MD5_CTX context;
};

Md5::Md5() : state_(std::make_unique<State>()) { MD5Init(&state_->context); }

Md5::~Md5() = default;

bool Md5::Update(std::string_view bytes) {
    MD5Update(&state_->context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

std::optional<Md5::Digest> Md5::Finish() {
    Digest digest{};
    MD5Final(digest.data(), &state_->context);
    return digest;
}

}  // namespace corvane::platform
