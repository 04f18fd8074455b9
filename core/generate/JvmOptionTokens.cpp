#include "core/generate/JvmOptionTokens.h"

namespace corvane {

namespace {

bool IsBlank(char c) {
    const auto code = static_cast<unsigned char>(c);
    return code >= 1 && code <= 32;
}

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}

    std::vector<JvmOptionToken> Tokens() {
        std::vector<JvmOptionToken> tokens;
        SkipBlanks();
        while (at_ < text_.size()) {
            const bool quoted = text_[at_] == '"';
            tokens.push_back({quoted ? QuotedToken() : PlainToken(), quoted});
            SkipBlanks();
        }
        return tokens;
    }

private:
    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    // Blanks inside a quoted part ("-Dx=\"a  b\"") belong to the token, as
    // the launcher's command-line splitting takes them: a quote after an odd
    // number of backslashes is a plain character there.
    std::string PlainToken() {
        const std::size_t start = at_;
        bool inQuotes = false;
        std::size_t backslashes = 0;
        for (; at_ < text_.size() && (inQuotes || !IsBlank(text_[at_])); ++at_) {
            if (text_[at_] == '"' && backslashes % 2 == 0) inQuotes = !inQuotes;
            backslashes = text_[at_] == '\\' ? backslashes + 1 : 0;
        }
        return std::string(text_.substr(start, at_ - start));
    }

    // Without a closing quote the last character of the token is lost, as the
    // launchers of old did it: a whole UTF-8 character, never a part of one.
    std::string QuotedToken() {
        std::string token;
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c != '"') {
                token += c;
            } else if (at_ < text_.size() && text_[at_] == '"') {
                token += '"';
                ++at_;
            } else {
                return token;
            }
        }
        while (!token.empty() && IsContinuationByte(token.back())) token.pop_back();
        if (!token.empty()) token.pop_back();
        return token;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<JvmOptionToken> SplitJvmOptionTokens(std::string_view text) { return Tokenizer(text).Tokens(); }

}  // namespace corvane
