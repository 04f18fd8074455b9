#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace corvane::fuzz {

// What the resource compiler would take from a script of the forms the
// generator writes, read independently of the writer. Anything outside those
// forms, or a literal the compiler would read differently from what the
// writer meant (an unclosed quote, an escape of its own, a line break inside
// a literal), ends the reading with an error.
struct ReadScript {
    using Language = std::pair<int, int>;  // primary, sub

    struct FileResource {
        std::string id;
        std::string type;  // the words between id and path ("ICON", "BITMAP DISCARDABLE", ...)
        std::string path;
    };

    // String tables by language, then by string id: the joined literals.
    std::map<Language, std::map<int, std::u16string>> strings;
    std::vector<FileResource> files;
    std::vector<std::string> dialogLines;  // the DIALOG statement, as written
    bool hasVersion = false;
    Language versionLanguage{0, 0};
    std::vector<std::string> versionNumbers;  // the FILEVERSION and PRODUCTVERSION lines
    std::map<std::string, std::u16string> versionValues;
};

// Reads `script`; the error text when it is not sound.
std::variant<ReadScript, std::string> ReadResourceScript(const std::string& script);

}  // namespace corvane::fuzz
