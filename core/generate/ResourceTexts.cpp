/*
 * Refuses launcher texts that a string table or the version resource cannot hold. The string
 * checks look at one text at a time, while CheckVersionValues adds up the bytes of the whole
 * version resource, because its values share one limit. Refusals end in two helpers that throw and
 * never return, and the code after a failed check relies on that.
 */
#include "core/generate/ResourceTexts.h"

#include <algorithm>

#include "core/project/Errors.h"
#include "platform/CodePage.h"

namespace corvane {

namespace {

// The version resource as the resource compiler lays it out: nodes of a
// 6-byte header and a zero-terminated UTF-16 key, each part padded to 4 bytes.
constexpr std::size_t Align4(std::size_t size) { return (size + 3) & ~std::size_t(3); }
constexpr std::size_t NodeHead(std::size_t keyLength) { return Align4(6 + 2 * (keyLength + 1)); }
constexpr std::size_t FixedFileInfoSize = 52;
constexpr std::size_t TranslationSize = 4;
// VS_VERSION_INFO with its fixed part, StringFileInfo, the one string table
// (an 8-digit key) and VarFileInfo with its translation.
constexpr std::size_t VersionFrameSize =
    NodeHead(15) + FixedFileInfoSize + NodeHead(14) + NodeHead(8) + NodeHead(11) + NodeHead(11) + TranslationSize;
static_assert(VersionFrameSize == 220);

// An empty text costs nothing because its value is left out. FileVersion with a 5-unit text takes
// 32 bytes of head and 12 of text with its closing zero, 44 in all.
std::size_t VersionValueSize(std::string_view name, std::size_t textLength) {
    return textLength == 0 ? 0 : Align4(NodeHead(name.size()) + 2 * (textLength + 1));
}

[[noreturn]] void RefuseLength(std::string_view field, std::size_t length, std::size_t limit, const char* where) {
    throw RuntimeException(std::string(field) + " is too long for the launcher: " + std::to_string(length) +
                           " UTF-16 code units, at most " + std::to_string(limit) + " fit " + where + ".");
}

[[noreturn]] void RefuseText(std::string_view field, const char* reason) {
    throw RuntimeException(std::string(field) + " cannot be stored in the launcher: it " + reason + ".");
}

constexpr char InStringResource[] = "in a string resource";

void CheckNoZero(std::string_view field, std::u16string_view text) {
    if (text.find(u'\0') != std::u16string_view::npos) RefuseText(field, "holds a zero character");
}

}  // namespace

std::u16string CheckedSettingText(std::string_view field, std::string_view text) {
    std::optional<std::u16string> wide = platform::AnsiToUtf16IfValid(text);
    if (!wide) RefuseText(field, "holds bytes that are not valid UTF-8");
    CheckNoZero(field, *wide);
    if (wide->size() > StringTableEntryLimit)
        RefuseLength(field, wide->size(), StringTableEntryLimit, InStringResource);
    return std::move(*wide);
}

void CheckMessageText(std::string_view field, std::u16string_view text) {
    CheckNoZero(field, text);
    // The closing zero takes one of the 65535 units, which leaves 65534 for the text.
    constexpr std::size_t limit = StringTableEntryLimit - 1;
    if (text.size() > limit) RefuseLength(field, text.size(), limit, InStringResource);
}

void CheckVersionValues(const std::vector<VersionValue>& values) {
    std::size_t total = VersionFrameSize;
    for (const VersionValue& value : values) {
        CheckNoZero(value.name, value.text);
        total += VersionValueSize(value.name, value.text.size());
    }
    // The frame alone is 220 bytes, so past this line there is at least one value for max_element
    // to find.
    if (total <= VersionResourceLimit) return;
    // The longest text is the one to shorten; say how far, the others as they are.
    const VersionValue& longest = *std::max_element(
        values.begin(), values.end(), [](const auto& a, const auto& b) { return a.text.size() < b.text.size(); });
    const std::size_t room = VersionResourceLimit - (total - VersionValueSize(longest.name, longest.text.size()));
    // Values take multiples of 4 bytes, so a remainder of 1 to 3 bytes is of no use.
    const std::size_t usable = room & ~std::size_t(3);
    const std::size_t head = NodeHead(std::string_view(longest.name).size());
    // The head, one unit and the closing zero are the least a value needs; with less room the
    // limit is 0. If FileVersion is the only value, usable is 65312 and head 32, so 32639 units
    // fit.
    const std::size_t limit = usable < head + 4 ? 0 : (usable - head - 2) / 2;
    RefuseLength(longest.name, longest.text.size(), limit, "in the version resource beside the other version texts");
}

}  // namespace corvane
