#pragma once

#include <string>

namespace corvane {

// MD5 (RFC 1321) of a file's whole content as 32 lower-case hex digits;
// empty when the file cannot be opened or read.
std::string FileMd5(const std::string& path);

// Whether the file's MD5 is `expectedDigest` (lower-case hex); false when the
// file cannot be read.
bool CheckToolDigest(const std::string& path, const std::string& expectedDigest);

}  // namespace corvane
