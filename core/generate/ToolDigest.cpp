#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "core/generate/FileDigest.h"
#include "core/project/Project.h"
#include "platform/File.h"

namespace corvane {

namespace {

constexpr std::size_t DigestBlockSize = 64 * 1024;

struct DigestContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

}  // namespace

std::string FileMd5(const std::string& path) {
    auto file = platform::File::OpenForReading(path);
    std::unique_ptr<EVP_MD_CTX, DigestContextFree> context(EVP_MD_CTX_new());
    if (!file || !context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return {};
    std::vector<char> block(DigestBlockSize);
    for (;;) {
        const std::ptrdiff_t got = file->Read(block.data(), block.size());
        if (got < 0) return {};
        if (got == 0) break;
        if (EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(got)) != 1) return {};
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1) return {};
    std::string hex;
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

bool Project::CheckToolDigest(const std::string& path, const std::string& expectedDigest) const {
    const std::string digest = FileMd5(path);
    return !digest.empty() && digest == expectedDigest;
}

}  // namespace corvane
