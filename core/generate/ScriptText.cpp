#include "core/generate/ScriptText.h"

#include <algorithm>
#include <cstdio>

#include "contract/LauncherContract.h"
#include "platform/CodePage.h"

namespace corvane {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Backslashes and double quotes doubled: the resource compiler's escapes.
std::string EscapeNarrow(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (char c : text) {
        escaped += c;
        if (c == '\\' || c == '"') escaped += c;
    }
    return escaped;
}

std::string EscapeWide(std::u16string_view text) {
    std::string escaped;
    escaped.reserve(text.size() * 6);
    char unit[8];
    for (char16_t c : text) {
        std::snprintf(unit, sizeof unit, "\\x%04x", static_cast<unsigned>(c));
        escaped += unit;
    }
    return escaped;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string NullLine(int id) { return std::to_string(id) + " \"" + contract::EmptySettingText + "\""; }

}  // namespace

std::string QuoteScriptPath(std::string_view path) { return "\"" + EscapeNarrow(path) + "\""; }

void ScriptText::WriteLine(std::string_view line) {
    text_ += line;
    text_ += LineEnd;
}

void ScriptText::WriteSettingString(int id, std::string_view text) {
    if (text.empty())
        WriteLine(NullLine(id));
    else if (IsAscii(text))
        WriteLine(std::to_string(id) + " \"" + EscapeNarrow(text) + "\"");
    else
        WriteLine(std::to_string(id) + " L\"" + EscapeWide(platform::AnsiToUtf16(text)) + "\"");
}

void ScriptText::WriteSettingNumber(int id, int value) {
    WriteLine(std::to_string(id) + " \"" + std::to_string(value) + "\"");
}

void ScriptText::WriteMessageString(int id, std::u16string_view text) {
    if (text.empty())
        WriteLine(NullLine(id));
    else
        WriteLine(std::to_string(id) + " L\"" + EscapeWide(text) + "\\x0000\"");
}

void ScriptText::WriteVersionValue(std::string_view name, std::u16string_view text) {
    if (text.empty()) return;
    WriteLine("VALUE \"" + std::string(name) + "\", L\"" + EscapeWide(text) + "\"");
}

}  // namespace corvane
