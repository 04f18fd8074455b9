#include "tools/rcpp/Preprocessor.h"

#include <array>

namespace corvane::rcpp {

namespace {

// The carriage return counts as a blank, so in CRLF files a backslash still splices. The line feed
// is left out because it ends lines and is handled apart.
bool IsHorizontalSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsIdentifierStart(char c) { return (c >= 'a' && c <= 'z') || IsUpper(c) || c == '_' || c == '$'; }
bool IsIdentifierChar(char c) { return IsIdentifierStart(c) || IsDigit(c); }

// Translation phase 2. A backslash may be followed by blanks before the line
// break, as GCC accepts. The line breaks taken out are put back after the
// logical line, so later lines keep their numbers.
std::string JoinSplicedLines(std::string_view source) {
    std::string joined;
    joined.reserve(source.size());
    std::size_t pendingBreaks = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '\\') {
            std::size_t end = i + 1;
            while (end < source.size() && IsHorizontalSpace(source[end])) ++end;
            if (end < source.size() && source[end] == '\n') {
                ++pendingBreaks;
                // Continues after the line break, dropping the backslash and the blanks behind it.
                // A backslash with anything else after it falls through and is copied.
                i = end;
                continue;
            }
        }
        joined += c;
        if (c == '\n') {
            joined.append(pendingBreaks, '\n');
            pendingBreaks = 0;
        }
    }
    // Covers a source whose last line was spliced and has no break of its own.
    joined.append(pendingBreaks, '\n');
    return joined;
}

// Every macro that GCC predefines for the mingw-w64 targets lies in the
// implementation's reserved names, except these.
constexpr std::array<std::string_view, 4> UnreservedPredefinedMacros = {"i386", "WIN32", "WIN64", "WINNT"};

// Refuses __x and _W but lets _a pass. A preprocessor could replace such a name, so copying it
// unchanged might give a different script.
bool MayBePredefinedMacro(std::string_view name) {
    if (name.size() >= 2 && name[0] == '_' && (name[1] == '_' || IsUpper(name[1]))) return true;
    for (std::string_view macro : UnreservedPredefinedMacros)
        if (name == macro) return true;
    return false;
}

bool IsRawStringPrefix(std::string_view name) {
    // These are ordinary names too; they only matter when a double quote follows at once, which
    // the caller checks.
    return name == "R" || name == "LR" || name == "uR" || name == "UR" || name == "u8R";
}

// Phases 3 and 4 on the joined text, refusing what needs a real preprocessor.
class Scanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) { output_.reserve(text.size()); }

    std::string Run() {
        while (!AtEnd()) Step();
        // Breaks from a comment on a last line that has no line break of its own are still waiting
        // here. The output is moved out, so a scanner runs once.
        output_.append(pendingBreaks_, '\n');
        return std::move(output_);
    }

private:
    // Each branch moves pos_ forward or throws, which is what ends the loop in Run. Comments and
    // blanks are tested before lineStart_ is cleared, so a # behind them still opens a directive.
    void Step() {
        const char c = text_[pos_];
        if (c == '\n') {
            EndLine();
        } else if (c == '\0') {
            Fail("null character");
        } else if (LooksAt("/*")) {
            SkipBlockComment();
            output_ += ' ';
        } else if (LooksAt("//")) {
            SkipLineComment();
            output_ += ' ';
        } else if (IsHorizontalSpace(c)) {
            Copy(1);
        } else if (c == '#' && lineStart_) {
            Directive();
        } else {
            // From here on a # in this line is plain text and is copied.
            lineStart_ = false;
            if (c == '"' || c == '\'')
                Literal(c);
            else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1))))
                Number();
            else if (IsIdentifierStart(c))
                Identifier();
            else
                Copy(1);
        }
    }

    void EndLine() {
        output_ += '\n';
        output_.append(pendingBreaks_, '\n');
        // The held-back breaks are not added to line_, because SkipBlockComment has already
        // counted them.
        pendingBreaks_ = 0;
        ++pos_;
        ++line_;
        lineStart_ = true;
    }

    // A comment is one space; its line breaks follow the logical line, so a
    // text after it never starts an output line of its own.
    void SkipBlockComment() {
        const std::size_t end = text_.find("*/", pos_ + 2);
        // Fails before line_ moves, so the message names the line where the comment opens.
        if (end == std::string_view::npos) Fail("unterminated comment");
        for (std::size_t i = pos_; i < end; ++i) {
            if (text_[i] == '\n') {
                ++pendingBreaks_;
                ++line_;
            }
        }
        pos_ = end + 2;
    }

    void SkipLineComment() {
        while (!AtEnd() && text_[pos_] != '\n') ++pos_;
    }

    void SkipBlanksAndComments() {
        while (!AtEnd()) {
            if (IsHorizontalSpace(text_[pos_]))
                ++pos_;
            else if (LooksAt("/*"))
                SkipBlockComment();
            else if (LooksAt("//"))
                SkipLineComment();
            else
                break;
        }
    }

    void Directive() {
        // The # is not copied yet; it is written only once the directive proves to be the accepted
        // one.
        ++pos_;
        SkipBlanksAndComments();
        // Stops before the line break and leaves it to Step, so a lone # becomes an empty line.
        if (AtEnd() || text_[pos_] == '\n') return;  // the null directive
        if (IsDigit(text_[pos_])) Fail("line markers are not supported");
        const std::string_view name = ReadIdentifier();
        if (name.empty()) Fail("invalid directive");
        if (name != "pragma") Fail(std::string("#").append(name) + " is not supported: the scripts use no directives");
        SkipBlanksAndComments();
        const std::string_view pragma = ReadIdentifier();
        if (pragma != "code_page")
            Fail(std::string("#pragma ").append(pragma) + " is not supported: only #pragma code_page is");
        output_ += "#pragma code_page";
        lineStart_ = false;
    }

    // Copies the literal whole, so comment marks and macro names inside it have no effect. A
    // doubled quote, as in "a""b", is read as two literals in a row and comes out unchanged.
    void Literal(char quote) {
        const std::size_t start = pos_;
        for (++pos_;; ++pos_) {
            if (AtEnd() || text_[pos_] == '\n')
                Fail(quote == '"' ? "unterminated string literal" : "unterminated character literal");
            // Skips the escaped character, so \" does not end the text. A backslash before a line
            // break is not skipped, which lets the next round report the unterminated literal.
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] != '\n')
                ++pos_;
            else if (text_[pos_] == quote)
                break;
        }
        ++pos_;
        output_.append(text_.substr(start, pos_ - start));
    }

    // A preprocessing number, so that "0x80L" is never taken for a name.
    void Number() {
        const std::size_t start = pos_;
        while (!AtEnd()) {
            const char c = text_[pos_];
            const char before = pos_ > start ? text_[pos_ - 1] : '\0';
            // A sign belongs to the number only right after an exponent letter: 1e+5 is one
            // number, while 1-2 ends at the minus.
            const bool exponentSign =
                (c == '+' || c == '-') && (before == 'e' || before == 'E' || before == 'p' || before == 'P');
            if (!IsIdentifierChar(c) && c != '.' && !exponentSign) break;
            ++pos_;
        }
        output_.append(text_.substr(start, pos_ - start));
    }

    void Identifier() {
        const std::string_view name = ReadIdentifier();
        if (IsRawStringPrefix(name) && Peek(0) == '"') Fail("raw string literals are not supported");
        if (MayBePredefinedMacro(name))
            Fail("'" + std::string(name) + "' may be a predefined macro of a C preprocessor: macros are not supported");
        output_.append(name);
    }

    std::string_view ReadIdentifier() {
        const std::size_t start = pos_;
        if (!AtEnd() && IsIdentifierStart(text_[pos_]))
            while (!AtEnd() && IsIdentifierChar(text_[pos_])) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    // Near the end substr gives a shorter piece, which simply compares unequal. It would throw for
    // a position past the end, so pos_ must not exceed the text's size.
    bool LooksAt(std::string_view what) const { return text_.substr(pos_, what.size()) == what; }
    void Copy(std::size_t count) {
        output_.append(text_.substr(pos_, count));
        pos_ += count;
    }
    [[noreturn]] void Fail(const std::string& message) const { throw PreprocessError(line_, message); }

    std::string_view text_;
    std::string output_;
    std::size_t pos_ = 0;
    // Line breaks taken out of block comments since the last line break was written.
    std::size_t pendingBreaks_ = 0;
    // Counts lines of the joined text, so an error inside a spliced line is reported at the first
    // of its source lines.
    int line_ = 1;
    // True while only blanks and comments have been seen on this line.
    bool lineStart_ = true;
};

}  // namespace

std::string Preprocess(std::string_view source) {
    const std::string joined = JoinSplicedLines(source);
    return Scanner(joined).Run();
}

}  // namespace corvane::rcpp
