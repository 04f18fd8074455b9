/*
 * Converts between UTF-8 and UTF-16 by cutting the text into pieces whose length fits an int and
 * appending each converted piece to one result. Each piece is measured by a first call and written
 * by a second. The strict variant differs only in the flag it passes and in stopping at the first
 * piece that is refused.
 */
#include "platform/win32/WideText.h"

#include <climits>

#include "platform/win32/WindowsApi.h"

namespace corvane::platform {

namespace {

// The conversion calls count in int; longer texts are converted piecewise.
constexpr std::size_t PieceSize = INT_MAX / 4;

// False when `flags` ask to refuse invalid input and the piece holds some.
bool AppendWide(std::string_view utf8, std::wstring& out, DWORD flags = 0) {
    const int length = static_cast<int>(utf8.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, nullptr, 0);
    if (needed <= 0) return false;
    const std::size_t start = out.size();
    // The string grows before its data pointer is taken, since growing may move the buffer.
    out.resize(start + static_cast<std::size_t>(needed));
    ::MultiByteToWideChar(CP_UTF8, flags, utf8.data(), length, out.data() + start, needed);
    return true;
}

void AppendUtf8(std::wstring_view wide, std::string& out) {
    const int length = static_cast<int>(wide.size());
    const int needed = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(needed));
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, out.data() + start, needed, nullptr, nullptr);
}

// A piece boundary must not split a UTF-8 sequence or a surrogate pair.
std::size_t Utf8PieceEnd(std::string_view text, std::size_t end) {
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return end;
}

std::size_t WidePieceEnd(std::wstring_view text, std::size_t end) {
    // A low surrogate at the cut belongs to the unit before it, so the cut moves back by one and
    // the pair goes to the next piece.
    if (end < text.size() && text[end] >= 0xDC00 && text[end] <= 0xDFFF) --end;
    return end;
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    std::wstring out;
    while (!utf8.empty()) {
        // If the bytes E2 82 AC start at PieceSize - 1, the cut falls on 82, a continuation byte,
        // and moves back one so that the whole character opens the next piece.
        const std::size_t end = utf8.size() <= PieceSize ? utf8.size() : Utf8PieceEnd(utf8, PieceSize);
        AppendWide(utf8.substr(0, end), out);
        utf8.remove_prefix(end);
    }
    return out;
}

std::optional<std::wstring> WideIfValid(std::string_view utf8) {
    std::wstring out;
    while (!utf8.empty()) {
        const std::size_t end = utf8.size() <= PieceSize ? utf8.size() : Utf8PieceEnd(utf8, PieceSize);
        // The flag makes the measuring call return 0 for invalid input; pieces already converted
        // are then dropped. An empty text is valid and gives an empty string.
        if (!AppendWide(utf8.substr(0, end), out, MB_ERR_INVALID_CHARS)) return std::nullopt;
        utf8.remove_prefix(end);
    }
    return out;
}

std::string Utf8(std::wstring_view wide) {
    std::string out;
    while (!wide.empty()) {
        const std::size_t end = wide.size() <= PieceSize ? wide.size() : WidePieceEnd(wide, PieceSize);
        AppendUtf8(wide.substr(0, end), out);
        wide.remove_prefix(end);
    }
    return out;
}

}  // namespace corvane::platform
