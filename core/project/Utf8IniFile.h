#pragma once

#include <string>
#include <string_view>

#include "platform/IniDocument.h"

namespace corvane {

// The store of project files: an INI document read from and written to a
// UTF-8 file with a byte-order mark. Ordinary values are the file's bytes;
// only ReadUtf8String and WriteUtf8String convert, per UTF-16 code unit.
class TUtf8IniFile : public platform::IniDocument {
public:
    enum class Contents { FromFile, Empty };

    // Reads the file unless `contents` is Empty (a store that will only be written).
    explicit TUtf8IniFile(std::string fileName, Contents contents = Contents::FromFile);

    // Replaces the document by the file's content; a missing or unreadable
    // file gives an empty document without any report.
    void Reload();

    // Replaces the file by the document, so that the old file survives any
    // failure. Throws FileWriteException when the file cannot be written.
    void UpdateFile() const;

    // The value decoded from UTF-8; `fallback` when it is missing or empty,
    // and the empty string when it is not valid.
    std::u16string ReadUtf8String(std::string_view section, std::string_view name, std::u16string_view fallback) const;
    void WriteUtf8String(std::string_view section, std::string_view name, std::u16string_view value);

private:
    std::string fileName_;
};

}  // namespace corvane
