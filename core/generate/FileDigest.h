#pragma once

#include <string>

namespace corvane {

// MD5 (RFC 1321) of a file's whole content as 32 lower-case hex digits;
// empty when the file cannot be opened or read.
std::string FileMd5(const std::string& path);

}  // namespace corvane
