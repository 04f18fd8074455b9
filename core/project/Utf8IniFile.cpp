/*
 * Loads an INI document from a project file, saves it back, and converts the values kept as UTF-8.
 * The inherited document holds the content in memory; edits reach the disk only through
 * UpdateFile, and Reload discards those not yet written.
 */
#include "core/project/Utf8IniFile.h"

#include <optional>

#include "core/project/Errors.h"
#include "core/project/Utf8Conversion.h"
#include "platform/Files.h"

namespace corvane {

TUtf8IniFile::TUtf8IniFile(std::string fileName, Contents contents) : fileName_(std::move(fileName)) {
    if (contents == Contents::FromFile) Reload();
}

void TUtf8IniFile::Reload() {
    // Clearing comes first, so that a missing name or a failed read leaves an empty document and
    // not the previous content.
    Clear();
    if (fileName_.empty()) return;
    std::optional<std::string> bytes = platform::ReadWholeFile(fileName_);
    if (!bytes) return;
    SetFileText(*bytes);
}

void TUtf8IniFile::UpdateFile() const {
    std::string bytes(platform::Utf8ByteOrderMark);
    AppendText(bytes);
    // An empty file name counts as a failed write and throws without touching the disk, whereas
    // Reload accepts it silently.
    if (fileName_.empty() || !platform::WriteFileAtomically(fileName_, bytes)) throw FileWriteException(fileName_);
}

std::u16string TUtf8IniFile::ReadUtf8String(std::string_view section, std::string_view name,
                                            std::u16string_view fallback) const {
    const std::string value = ReadString(section, name, {});
    if (value.empty()) return std::u16string(fallback);
    // The fallback covers only missing or empty values; a malformed one has passed that test and
    // comes back empty.
    return DecodeUtf8CodeUnits(value);
}

void TUtf8IniFile::WriteUtf8String(std::string_view section, std::string_view name, std::u16string_view value) {
    WriteString(section, name, EncodeUtf8CodeUnits(value));
}

}  // namespace corvane
