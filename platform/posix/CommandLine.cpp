/*
 * Splits one command line into words by the Windows quoting rules. The program name comes first
 * under simpler rules, then the arguments follow until the text ends. All steps share the position
 * at_, which only moves forward, so a Splitter serves for one pass.
 */
#include "platform/Process.h"

namespace corvane::platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

class Splitter {
public:
    explicit Splitter(std::string_view text) : text_(text) {}

    std::vector<std::string> Words() {
        std::vector<std::string> words;
        // ProgramName reads the first character unchecked, so empty text must leave here. Text
        // that starts with a blank gives an empty program name.
        if (text_.empty()) return words;
        words.push_back(ProgramName());
        for (;;) {
            SkipBlanks();
            if (at_ >= text_.size()) return words;
            words.push_back(Argument());
        }
    }

private:
    void SkipBlanks() {
        while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    }

    // The program name knows no escapes: a quoted one runs to the next quote.
    std::string ProgramName() {
        std::string name;
        if (text_[at_] == '"') {
            ++at_;
            while (at_ < text_.size() && text_[at_] != '"') name += text_[at_++];
            if (at_ < text_.size()) ++at_;
        } else {
            while (at_ < text_.size() && !IsBlank(text_[at_])) name += text_[at_++];
        }
        return name;
    }

    // 2n backslashes before a quote give n and the quote toggles quoting;
    // 2n+1 give n and a literal quote; inside quotes "" is a literal quote.
    std::string Argument() {
        std::string word;
        bool quoted = false;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (!quoted && IsBlank(c)) break;
            if (c == '\\') {
                // The call moves past the whole run of backslashes, so the loop goes on without
                // another step.
                AppendBackslashes(word);
                continue;
            }
            ++at_;
            if (c != '"') {
                word += c;
            } else if (quoted && at_ < text_.size() && text_[at_] == '"') {
                // Quoting stays on after the doubled quote: "a""b" in quotes as written gives a"b.
                word += '"';
                ++at_;
            } else {
                quoted = !quoted;
            }
        }
        // An unclosed quote runs to the end of the text, and a bare pair of quotes gives an empty
        // word.
        return word;
    }

    void AppendBackslashes(std::string& word) {
        std::size_t count = 0;
        while (at_ < text_.size() && text_[at_] == '\\') {
            ++count;
            ++at_;
        }
        if (at_ < text_.size() && text_[at_] == '"') {
            // Three backslashes before a quote give one backslash and a literal quote; two give
            // one, and the quote is left for Argument to toggle on.
            word.append(count / 2, '\\');
            if (count % 2 == 1) {
                word += '"';
                ++at_;
            }
        } else {
            word.append(count, '\\');
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) { return Splitter(commandLine).Words(); }

}  // namespace corvane::platform
