#include "platform/CodePage.h"

#include <unicode/ustring.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace corvane::platform {

namespace {

constexpr UChar32 ReplacementCharacter = 0xFFFD;

// Runs an ICU conversion twice: once to measure, once into a result of that
// size. `convert(destination, capacity, &length, &status)` wraps the ICU call.
template <typename Result, typename Convert> Result ConvertWithIcu(Convert convert) {
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    convert(nullptr, 0, &length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return {};
    Result result(static_cast<std::size_t>(length), typename Result::value_type{});
    status = U_ZERO_ERROR;
    convert(result.data(), length, &length, &status);
    if (U_FAILURE(status)) return {};
    return result;
}

// ICU measures in int32_t; longer texts are cut rather than overflowing.
int32_t IcuLength(std::size_t size) {
    return static_cast<int32_t>(std::min<std::size_t>(size, std::numeric_limits<int32_t>::max()));
}

}  // namespace

std::u16string AnsiToUtf16(std::string_view text) {
    if (text.empty()) return {};
    return ConvertWithIcu<std::u16string>([text](char16_t* out, int32_t capacity, int32_t* length, UErrorCode* status) {
        u_strFromUTF8WithSub(out, capacity, length, text.data(), IcuLength(text.size()), ReplacementCharacter, nullptr,
                             status);
    });
}

std::optional<std::u16string> AnsiToUtf16IfValid(std::string_view text) {
    if (text.empty()) return std::u16string();
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    // Without a substitute character ICU fails on the first invalid byte, and
    // a valid text of any bytes gives at least one code unit.
    std::u16string converted =
        ConvertWithIcu<std::u16string>([text](char16_t* out, int32_t capacity, int32_t* length, UErrorCode* status) {
            u_strFromUTF8(out, capacity, length, text.data(), IcuLength(text.size()), status);
        });
    if (converted.empty()) return std::nullopt;
    return converted;
}

std::string Utf16ToAnsi(std::u16string_view text) {
    if (text.empty()) return {};
    return ConvertWithIcu<std::string>([text](char* out, int32_t capacity, int32_t* length, UErrorCode* status) {
        u_strToUTF8WithSub(out, capacity, length, text.data(), IcuLength(text.size()), ReplacementCharacter, nullptr,
                           status);
    });
}

}  // namespace corvane::platform
