#pragma once

#include <string>
#include <string_view>

namespace corvane {

// UTF-16 of an 8-bit setting text read as UTF-8. Code points beyond the BMP
// become surrogate pairs; surrogates encoded on their own (as project files
// may hold them) pass through; each byte of a malformed sequence becomes U+FFFD.
std::u16string DecodeUtf8Lenient(std::string_view bytes);

}  // namespace corvane
