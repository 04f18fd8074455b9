/*
 * Rewrites a JVM option text for the current launcher, one token at a time. TranslateJvmOptions
 * has the text split, maps each token through TranslateToken, leaves out those without a result
 * and joins the rest with spaces. The splitter has removed the quotes of quoted tokens, so
 * OptionText puts them back where an option would otherwise fall apart.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/generate/JvmOptions.h"
#include "core/generate/JvmOptionTokens.h"
#include "core/generate/QuoteArgument.h"

namespace corvane {

namespace {

struct Renaming {
    std::string_view oldForm;
    std::string_view newForm;
};

// Options of the first Java launchers and their current spelling.
constexpr std::array<Renaming, 9> Renamings{{
    {"-verbosegc", "-verbose:gc"},
    {"-t", "-Xt"},
    {"-tm", "-Xtm"},
    {"-debug", "-Xdebug"},
    {"-noclassgc", "-Xnoclassgc"},
    {"-Xfuture", "-Xverify:all"},
    {"-verify", "-Xverify:all"},
    {"-verifyremote", "-Xverify:remote"},
    {"-noverify", "-Xverify:none"},
}};

constexpr std::string_view ProfileOption = "-prof";
constexpr std::string_view ProfileReplacement = "-Xrunhprof:cpu=old,file=";
constexpr std::string_view DefaultProfileFile = "java.prof";

// -ss/-ms/-mx with a value become -X options; alone they are dropped.
std::optional<std::string> MemoryOption(std::string_view token, std::size_t prefixLength) {
    // The prefix alone sets no size and is dropped; "-mx64m" is longer than its 3 characters and
    // becomes "-Xmx64m".
    if (token.size() <= prefixLength) return std::nullopt;
    return "-X" + std::string(token.substr(1));
}

// The token's current spelling; none when it is dropped.
std::optional<std::string> TranslateToken(std::string_view token) {
    // The table matches whole tokens, so "-t" does not catch "-tm", and "-verify" does not catch
    // "-verifyremote".
    for (const Renaming& renaming : Renamings)
        if (token == renaming.oldForm) return std::string(renaming.newForm);
    if (token.starts_with(ProfileOption)) {
        // A bare "-prof" gives "-Xrunhprof:cpu=old,file=java.prof".
        const std::string_view file =
            token.size() == ProfileOption.size() ? DefaultProfileFile : token.substr(ProfileOption.size());
        return std::string(ProfileReplacement) + std::string(file);
    }
    if (token.starts_with("-ss") || token.starts_with("-ms") || token.starts_with("-mx")) return MemoryOption(token, 3);
    if (token.starts_with("-oss")) return MemoryOption(token, 4);
    return std::string(token);
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

// A quoted token keeps its quotes when its text needs them to stay one option.
std::string OptionText(const JvmOptionToken& token, const std::string& translated) {
    // Tested on the translated text, since that is what gets written. A token that was not quoted
    // still holds its own quotes, and quoting it again would change its meaning.
    const bool needsQuotes =
        std::any_of(translated.begin(), translated.end(), [](char c) { return IsBlankOrControl(c) || c == '"'; });
    return token.quoted && needsQuotes ? QuoteArgument(translated) : translated;
}

std::string TrimBlanks(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlankOrControl(text[first])) ++first;
    while (last > first && IsBlankOrControl(text[last - 1])) --last;
    return text.substr(first, last - first);
}

}  // namespace

std::string TranslateJvmOptions(std::string_view options) {
    std::string translated;
    for (const JvmOptionToken& token : SplitJvmOptionTokens(options)) {
        if (const std::optional<std::string> option = TranslateToken(token.text))
            translated += OptionText(token, *option) + " ";
    }
    // Each option was added with a space behind it, so the last one leaves a space to remove.
    return TrimBlanks(translated);
}

}  // namespace corvane
