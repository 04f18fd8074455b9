#include "platform/Md5.h"

#include <openssl/evp.h>

namespace corvane::platform {

struct Md5::State {
    struct ContextFree {
        void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
    };
    std::unique_ptr<EVP_MD_CTX, ContextFree> context{EVP_MD_CTX_new()};
    bool failed = false;
};

Md5::Md5() : state_(std::make_unique<State>()) {
    state_->failed = !state_->context || EVP_DigestInit_ex(state_->context.get(), EVP_md5(), nullptr) != 1;
}

Md5::~Md5() = default;

bool Md5::Update(std::string_view bytes) {
    if (!state_->failed && EVP_DigestUpdate(state_->context.get(), bytes.data(), bytes.size()) != 1)
        state_->failed = true;
    return !state_->failed;
}

std::optional<Md5::Digest> Md5::Finish() {
    Digest digest{};
    unsigned int length = 0;
    if (state_->failed || EVP_DigestFinal_ex(state_->context.get(), digest.data(), &length) != 1 ||
        length != digest.size())
        return std::nullopt;
    return digest;
}

}  // namespace corvane::platform
