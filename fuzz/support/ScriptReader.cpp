/*
 * Reads a generated resource script as a strict resource compiler would, so that its meaning can
 * be compared with the project. ReadResourceScript runs a Reader, which splits the script into
 * lines, has LineTokenizer cut them into tokens and hands each statement to the method for its
 * kind. These methods share the line counter next_, the current language_ and the growing result_.
 * A form they refuse throws through Fail, and the caller gets the reason and the line instead of a
 * result.
 */
#include "fuzz/support/ScriptReader.h"

#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/project/Errors.h"

namespace corvane::fuzz {

namespace {

struct Token {
    enum Kind { Word, Comma, Narrow, Wide } kind;
    std::string bytes;    // Word, Narrow
    std::u16string wide;  // Wide
};

// Ends the reading; ReadResourceScript turns it into the result.
[[noreturn]] void Fail(std::string reason) { throw RuntimeException(std::move(reason)); }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class LineTokenizer {
public:
    explicit LineTokenizer(std::string_view line) : line_(line) {}

    std::vector<Token> Tokens() {
        std::vector<Token> tokens;
        // Each branch moves at_ forward or throws, so the loop ends. Word is reached only on a
        // character that does not stop it at once.
        while (at_ < line_.size()) {
            const char c = line_[at_];
            if (IsBlank(c)) {
                ++at_;
            } else if (c == ',') {
                tokens.push_back({Token::Comma, {}, {}});
                ++at_;
            } else if (c == '"') {
                ++at_;
                tokens.push_back({Token::Narrow, NarrowLiteral(), {}});
            } else if (c == 'L' && at_ + 1 < line_.size() && line_[at_ + 1] == '"') {
                // L opens a wide literal only directly before a quote; otherwise it begins a word
                // such as LANGUAGE.
                at_ += 2;
                tokens.push_back({Token::Wide, {}, WideLiteral()});
            } else {
                tokens.push_back({Token::Word, Word(), {}});
            }
        }
        return tokens;
    }

private:
    // "" is a quote; a doubled backslash is one backslash. Any other escape
    // would be read by the compiler as something the writer did not mean.
    std::string NarrowLiteral() {
        std::string bytes;
        while (at_ < line_.size()) {
            const char c = line_[at_];
            if (c == '\0') Fail("a zero byte inside a literal");
            if (c == '"') {
                // One character of lookahead tells a doubled quote from the closing one: after the
                // opening quote, a""b" gives a"b and ends at the last quote.
                if (at_ + 1 < line_.size() && line_[at_ + 1] == '"') {
                    bytes += '"';
                    at_ += 2;
                    continue;
                }
                ++at_;
                return bytes;
            }
            if (c == '\\') {
                if (at_ + 1 >= line_.size() || line_[at_ + 1] != '\\')
                    Fail("a backslash escape the resource compiler would interpret");
                bytes += '\\';
                at_ += 2;
                continue;
            }
            bytes += c;
            ++at_;
        }
        Fail("a literal left open at the end of its line");
    }

    // The writer's wide form: nothing but \x and four hex digits per unit.
    std::u16string WideLiteral() {
        std::u16string units;
        while (at_ < line_.size()) {
            if (line_[at_] == '"') {
                ++at_;
                return units;
            }
            // An escape takes six characters, so the one at at_ + 5 must exist before the digits
            // are read.
            if (line_[at_] != '\\' || at_ + 5 >= line_.size() || line_[at_ + 1] != 'x')
                Fail("a wide literal with something other than \\x escapes");
            unsigned value = 0;
            for (std::size_t digit = 2; digit < 6; ++digit) {
                const int hex = HexValue(line_[at_ + digit]);
                if (hex < 0) Fail("a \\x escape without four hex digits");
                // The digits of \x0041 give 0, 0, 4 and then 4 * 16 + 1 = 65, the letter A. A
                // character beyond 16 bits comes as two escapes and stays two units.
                value = value * 16 + static_cast<unsigned>(hex);
            }
            units += static_cast<char16_t>(value);
            at_ += 6;
        }
        Fail("a wide literal left open at the end of its line");
    }

    std::string Word() {
        const std::size_t start = at_;
        while (at_ < line_.size() && !IsBlank(line_[at_]) && line_[at_] != ',' && line_[at_] != '"') {
            // A tab counts as a blank and ends the word before this test; a zero byte does not,
            // and fails here.
            if (static_cast<unsigned char>(line_[at_]) < 0x20) Fail("a control character outside a literal");
            ++at_;
        }
        return std::string(line_.substr(start, at_ - start));
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

// Lines end with CR LF; a lone CR or LF inside a line would end it for the
// compiler where the writer did not mean it to.
std::vector<std::string_view> SplitLines(std::string_view script) {
    std::vector<std::string_view> lines;
    while (!script.empty()) {
        // The last line needs its CR LF too. An empty script gives no lines and is read as an
        // empty result, while two CR LF in a row give an empty line, which Statement refuses.
        const std::size_t end = script.find_first_of("\r\n");
        if (end == std::string_view::npos) Fail("a last line without CR LF");
        if (script.substr(end, 2) != "\r\n") Fail("a lone CR or LF");
        lines.push_back(script.substr(0, end));
        script.remove_prefix(end + 2);
    }
    return lines;
}

int Number(const std::string& word) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character that does not fit, so the end is tested as well: 12a
    // would otherwise pass as 12. A value too large for int sets the error.
    if (error != std::errc{} || end != word.data() + word.size()) Fail("not a number: " + word);
    return value;
}

bool IsWords(const std::vector<Token>& tokens, std::initializer_list<std::string_view> words) {
    if (tokens.size() != words.size()) return false;
    std::size_t i = 0;
    for (std::string_view word : words) {
        // The kind is compared too, so a quoted "BEGIN" is not taken for the keyword.
        if (tokens[i].kind != Token::Word || tokens[i].bytes != word) return false;
        ++i;
    }
    return true;
}

bool Starts(const std::vector<Token>& tokens, std::size_t index, std::string_view word) {
    return tokens.size() > index && tokens[index].kind == Token::Word && tokens[index].bytes == word;
}

class Reader {
public:
    explicit Reader(std::string_view script) : script_(script) {}

    ReadScript Read() {
        // The lines are views into the caller's script, which must outlive this reader.
        lines_ = SplitLines(script_);
        while (next_ < lines_.size()) Statement();
        // The result is moved out, so a Reader serves for one call.
        return std::move(result_);
    }

    // The line read last, for the report of an unsound one.
    std::string Where() const {
        // No line has been taken yet, as when SplitLines itself failed, so there is none to show.
        if (next_ == 0) return {};
        // next_ is already past the line in question, which makes it that line's number counted
        // from 1.
        return " in line " + std::to_string(next_) + ": " + std::string(lines_[next_ - 1].substr(0, 100));
    }

private:
    std::vector<Token> NextTokens() {
        if (next_ >= lines_.size()) Fail("a block left open at the end of the script");
        // next_ moves on before the tokens are made, so that Where names the right line when the
        // tokenizer fails.
        return LineTokenizer(lines_[next_++]).Tokens();
    }

    void Statement() {
        // Taken before NextTokens moves on, because Dialog records the line itself and not its
        // tokens.
        const std::string_view line = lines_[next_];
        const std::vector<Token> tokens = NextTokens();
        if (tokens.empty()) Fail("an empty line");
        if (tokens.size() == 4 && Starts(tokens, 0, "LANGUAGE") && tokens[1].kind == Token::Word &&
            tokens[2].kind == Token::Comma && tokens[3].kind == Token::Word) {
            // Applies to each string table and version resource that follows, until the next
            // LANGUAGE.
            language_ = {Number(tokens[1].bytes), Number(tokens[3].bytes)};
        } else if (IsWords(tokens, {"STRINGTABLE", "DISCARDABLE"})) {
            StringTable();
        } else if (Starts(tokens, 1, "DIALOG")) {
            Dialog(line);
        } else if (IsWords(tokens, {"1", "VERSIONINFO"})) {
            Version();
        } else {
            // A statement of no other kind lands here, and fails unless it reads as a file
            // resource.
            FileResource(tokens);
        }
    }

    void StringTable() {
        if (!IsWords(NextTokens(), {"BEGIN"})) Fail("STRINGTABLE without BEGIN");
        // Blocks of one language share a map, so an id repeated in a later STRINGTABLE fails like
        // one repeated in the same block. Even an empty block enters its language, which counts
        // when the tables are compared.
        std::map<int, std::u16string>& table = result_.strings[language_];
        for (;;) {
            const std::vector<Token> tokens = NextTokens();
            if (IsWords(tokens, {"END"})) return;
            if (tokens.size() < 2 || tokens[0].kind != Token::Word) Fail("a string table entry without an id");
            const int id = Number(tokens[0].bytes);
            std::u16string text;
            // The first token after the id sets the kind for the rest: 5 "ab" "cd" gives abcd,
            // while a wide literal after a narrow one fails.
            for (std::size_t i = 1; i < tokens.size(); ++i) text += LiteralText(tokens[i], tokens[1].kind);
            if (!table.emplace(id, std::move(text)).second)
                Fail("string " + std::to_string(id) + " twice in language " + std::to_string(language_.first) + "," +
                     std::to_string(language_.second));
        }
    }

    // Narrow literals in string tables are read in the compiler's code page:
    // only ASCII means the same in every one. Adjacent literals of one kind join.
    static std::u16string LiteralText(const Token& token, Token::Kind firstKind) {
        if (token.kind != firstKind) Fail("a string table entry mixing literal kinds or other tokens");
        if (token.kind == Token::Wide) return token.wide;
        std::u16string text;
        for (char c : token.bytes) {
            if (static_cast<unsigned char>(c) >= 0x80) Fail("a narrow string table literal with non-ASCII bytes");
            text += static_cast<char16_t>(c);
        }
        return text;
    }

    void Dialog(std::string_view statement) {
        result_.dialogLines.emplace_back(statement);
        while (true) {
            if (next_ >= lines_.size()) Fail("a DIALOG without END");
            const std::string_view line = lines_[next_++];
            result_.dialogLines.emplace_back(line);
            // Only a line that is exactly END closes the dialog; an indented one is kept as part
            // of the body.
            if (line == "END") return;
        }
    }

    void Version() {
        if (result_.hasVersion) Fail("two VERSIONINFO resources");
        result_.hasVersion = true;
        result_.versionLanguage = language_;
        int depth = 0;
        // The lines before the first BEGIN are read at depth 0, and this flag keeps the loop from
        // ending there. For BEGIN, BEGIN, END, END the depth runs 1, 2, 1, 0, and only the last
        // END leaves the loop.
        bool begun = false;
        do {
            const std::vector<Token> tokens = NextTokens();
            if (tokens.empty() || tokens[0].kind != Token::Word) Fail("an unexpected line in VERSIONINFO");
            if (IsWords(tokens, {"BEGIN"})) {
                ++depth;
                begun = true;
            } else if (IsWords(tokens, {"END"})) {
                if (--depth < 0) Fail("END without BEGIN in VERSIONINFO");
            } else if (Starts(tokens, 0, "FILEVERSION") || Starts(tokens, 0, "PRODUCTVERSION")) {
                std::string numbers;
                // FILEVERSION 1,2,0,0 becomes FILEVERSION 1, 2, 0, 0 whatever the blanks in the
                // script; substr(1) drops the space put before the first word.
                for (const Token& token : tokens) numbers += token.kind == Token::Comma ? "," : " " + token.bytes;
                result_.versionNumbers.push_back(numbers.substr(1));
            } else if (Starts(tokens, 0, "VALUE")) {
                VersionValue(tokens);
            }
        } while (!begun || depth > 0);
    }

    // `VALUE "name", L"text"` or the translation's `VALUE "Translation", a, b`.
    void VersionValue(const std::vector<Token>& tokens) {
        if (tokens.size() < 4 || tokens[1].kind != Token::Narrow || tokens[2].kind != Token::Comma)
            Fail("a malformed VALUE");
        // Leaves before the test for exactly four tokens, since two numbers with a comma between
        // them make six.
        if (tokens[1].bytes == "Translation") return;
        if (tokens.size() != 4 || tokens[3].kind != Token::Wide) Fail("a malformed VALUE");
        if (!result_.versionValues.emplace(tokens[1].bytes, tokens[3].wide).second)
            Fail("version value " + tokens[1].bytes + " twice");
    }

    // `id TYPE... "path"`.
    void FileResource(const std::vector<Token>& tokens) {
        if (tokens.size() < 3 || tokens.back().kind != Token::Narrow) Fail("an unexpected line");
        ReadScript::FileResource file{tokens[0].bytes, {}, tokens.back().bytes};
        for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
            if (tokens[i].kind != Token::Word) Fail("an unexpected line");
            file.type += (i > 1 ? " " : "") + tokens[i].bytes;
        }
        if (tokens[0].kind != Token::Word) Fail("an unexpected line");
        // Called only for its check; the id is kept as text.
        Number(file.id);
        result_.files.push_back(std::move(file));
    }

    std::string_view script_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    ReadScript::Language language_{9, 1};  // the compiler's default, US English
    ReadScript result_;
};

}  // namespace

std::variant<ReadScript, std::string> ReadResourceScript(const std::string& script) {
    // Declared outside the try block because the handler still asks it for the line.
    Reader reader(script);
    try {
        return reader.Read();
    } catch (const RuntimeException& unsound) {
        return unsound.message + reader.Where();
    }
}

}  // namespace corvane::fuzz
