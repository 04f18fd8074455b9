/*
 * Computes a file's MD5 in blocks of 64 KiB, so a large tool is never held in memory whole, and
 * compares it with an expected digest. Failures to open, read or hash come back as an empty
 * string.
 */
#include <cstdio>
#include <vector>

#include "core/generate/FileDigest.h"
#include "platform/File.h"
#include "platform/Md5.h"

namespace corvane {

namespace {

constexpr std::size_t DigestBlockSize = 64 * 1024;

}  // namespace

std::string FileMd5(const std::string& path) {
    auto file = platform::File::OpenForReading(path);
    if (!file) return {};
    platform::Md5 md5;
    std::vector<char> block(DigestBlockSize);
    for (;;) {
        const std::ptrdiff_t got = file->Read(block.data(), block.size());
        if (got < 0) return {};
        if (got == 0) break;
        if (!md5.Update(std::string_view(block.data(), static_cast<std::size_t>(got)))) return {};
    }
    const std::optional<platform::Md5::Digest> digest = md5.Finish();
    if (!digest) return {};
    std::string hex;
    // Two hex digits and the terminating zero of snprintf.
    char pair[3];
    for (const std::uint8_t byte : *digest) {
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

bool CheckToolDigest(const std::string& path, const std::string& expectedDigest) {
    const std::string digest = FileMd5(path);
    // An unreadable file must not match, even if the expected digest is empty too.
    return !digest.empty() && digest == expectedDigest;
}

}  // namespace corvane
