#include "platform/Md5.h"

#include <algorithm>

#include "platform/win32/WindowsApi.h"

// after windows.h, which it needs
#include <bcrypt.h>

namespace corvane::platform {

namespace {

// BCryptHashData counts in ULONG.
constexpr std::size_t MaxPiece = 0x40000000;

}  // namespace

// The algorithm's provider is opened once per digest: a tool check computes a
// handful, so caching it would buy nothing.
struct Md5::State {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool failed = false;

    ~State() {
        if (hash != nullptr) ::BCryptDestroyHash(hash);
        if (algorithm != nullptr) ::BCryptCloseAlgorithmProvider(algorithm, 0);
    }
};

Md5::Md5() : state_(std::make_unique<State>()) {
    state_->failed =
        !BCRYPT_SUCCESS(::BCryptOpenAlgorithmProvider(&state_->algorithm, BCRYPT_MD5_ALGORITHM, nullptr, 0)) ||
        !BCRYPT_SUCCESS(::BCryptCreateHash(state_->algorithm, &state_->hash, nullptr, 0, nullptr, 0, 0));
}

Md5::~Md5() = default;

bool Md5::Update(std::string_view bytes) {
    while (!state_->failed && !bytes.empty()) {
        const std::size_t piece = std::min(bytes.size(), MaxPiece);
        auto* data = reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data()));
        if (!BCRYPT_SUCCESS(::BCryptHashData(state_->hash, data, static_cast<ULONG>(piece), 0))) state_->failed = true;
        bytes.remove_prefix(piece);
    }
    return !state_->failed;
}

std::optional<Md5::Digest> Md5::Finish() {
    Digest digest{};
    if (state_->failed ||
        !BCRYPT_SUCCESS(::BCryptFinishHash(state_->hash, digest.data(), static_cast<ULONG>(digest.size()), 0)))
        return std::nullopt;
    state_->failed = true;  // a finished hash takes no more data
    return digest;
}

}  // namespace corvane::platform
