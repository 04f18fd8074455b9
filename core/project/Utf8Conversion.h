#pragma once

#include <string>
#include <string_view>

namespace corvane {

// UTF-8 of project files, converted per UTF-16 code unit rather than per code
// point: a surrogate pair becomes two 3-byte sequences and reads back as the
// same two code units, so every UTF-16 text survives a save and a load.
std::string EncodeUtf8CodeUnits(std::u16string_view text);

// The inverse of EncodeUtf8CodeUnits. A malformed or truncated sequence, or a
// lead byte of a 4-byte sequence, makes the whole result empty.
std::u16string DecodeUtf8CodeUnits(std::string_view bytes);

}  // namespace corvane
