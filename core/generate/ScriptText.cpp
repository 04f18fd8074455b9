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

// The resource compiler reads one string literal in time quadratic in its
// length (a 65534-unit text took it 17 s), and joins adjacent literals.
constexpr std::size_t WideLiteralUnits = 4096;

// `L"\x...."`, each UTF-16 code unit as \x%04x, long texts as adjacent literals.
std::string WideLiteral(std::u16string_view text, bool closingZero = false) {
    std::string literal;
    literal.reserve(text.size() * 6 + (text.size() / WideLiteralUnits + 1) * 4 + 8);
    literal += "L\"";
    char unit[8];
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && i % WideLiteralUnits == 0) literal += "\" L\"";
        std::snprintf(unit, sizeof unit, "\\x%04x", static_cast<unsigned>(text[i]));
        literal += unit;
    }
    if (closingZero) literal += "\\x0000";
    literal += '"';
    return literal;
}

// Line breaks and other control characters would end the script's line or
// its string; tabs pass.
bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); });
}

std::string NullLine(int id) { return std::to_string(id) + " \"" + contract::EmptySettingText + "\""; }

}  // namespace

// Appended piece by piece: GCC 12 at -O3 warns wrongly (-Wrestrict) about
// "\"" + text + "\"".
std::string QuoteScriptPath(std::string_view path) {
    std::string quoted = "\"";
    quoted.append(EscapeNarrow(path)).append("\"");
    return quoted;
}

void ScriptText::WriteLine(std::string_view line) {
    text_ += line;
    text_ += LineEnd;
}

void ScriptText::WriteSettingString(int id, std::string_view text) {
    if (text.empty())
        WriteLine(NullLine(id));
    else if (IsPrintableAscii(text))
        WriteLine(std::to_string(id) + " \"" + EscapeNarrow(text) + "\"");
    else
        WriteLine(std::to_string(id) + " " + WideLiteral(platform::AnsiToUtf16(text)));
}

void ScriptText::WriteSettingNumber(int id, int value) {
    WriteLine(std::to_string(id) + " \"" + std::to_string(value) + "\"");
}

void ScriptText::WriteMessageString(int id, std::u16string_view text) {
    if (text.empty())
        WriteLine(NullLine(id));
    else
        WriteLine(std::to_string(id) + " " + WideLiteral(text, true));
}

void ScriptText::WriteVersionValue(std::string_view name, std::u16string_view text) {
    if (text.empty()) return;
    WriteLine("VALUE \"" + std::string(name) + "\", " + WideLiteral(text));
}

}  // namespace corvane
