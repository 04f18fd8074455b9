/*
 * Encodes a class name for the launcher by XORing it with a repeating key and writing the result
 * as hex digits.
 */
#include "core/generate/ClassName.h"

#include "contract/LauncherContract.h"

namespace corvane {

std::string EncodeClassName(std::string_view className) {
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(className.size() * 2);
    for (std::size_t i = 0; i < className.size(); ++i) {
        // "A" at index 0 is 0x41 ^ 0x4B = 0x0A, written "0A". The unsigned type keeps the shift
        // below from giving a negative index.
        const auto byte = static_cast<unsigned char>(static_cast<unsigned char>(className[i]) ^
                                                     contract::ClassNameKey[i % contract::ClassNameKeyLength]);
        encoded += HexDigits[byte >> 4];
        encoded += HexDigits[byte & 0x0F];
    }
    return encoded;
}

}  // namespace corvane
