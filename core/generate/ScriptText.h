#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A path as a resource-script string: in double quotes, with every backslash
// and every double quote doubled.
std::string QuoteScriptPath(std::string_view path);

// The text of a resource script, built line by line in the forms the resource
// compiler reads. Every line ends with CR LF, as in a Windows text file.
class ScriptText {
public:
    void WriteLine(std::string_view line);

    // `id "text"`; contract::EmptySettingText for an empty text. Texts with bytes of 0x80 and
    // above (UTF-8) or control characters go out in the wide form so they
    // reach the launcher intact; printable ASCII texts keep the narrow form.
    void WriteSettingString(int id, std::string_view text);

    // `id "number"`.
    void WriteSettingNumber(int id, int value);

    // `id L"\x....\x0000"`, each UTF-16 code unit as \x%04x and an explicit
    // zero at the end; contract::EmptySettingText for an empty text.
    void WriteMessageString(int id, std::u16string_view text);

    // `VALUE "name", L"\x...."`; nothing for an empty text.
    void WriteVersionValue(std::string_view name, std::u16string_view text);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace corvane
