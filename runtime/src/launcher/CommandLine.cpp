/*
 * Splits a command line into arguments and, the other way round, quotes one argument for such a
 * line. Splitting moves a single cursor through the text: blanks are skipped, then ReadArgument
 * consumes one argument and hands back the place where it stopped. The quoting mirrors
 * ReadArgument's backslash rules, so a change to one side needs the same change in the other.
 */
#include "launcher/CommandLine.h"

namespace corvane::runtime {

namespace {

bool IsArgumentBlank(wchar_t unit) { return unit == L' ' || unit == L'\t' || unit == L'\r' || unit == L'\n'; }

// Backslashes have no special meaning here: a quoted program name ends at the next quote, whatever
// stands before it.
const wchar_t* SkipProgramName(const wchar_t* cursor) {
    if (*cursor == L'"') {
        ++cursor;
        while (*cursor && *cursor != L'"') ++cursor;
        if (*cursor) ++cursor;
    } else {
        while (*cursor && !IsArgumentBlank(*cursor)) ++cursor;
    }
    return cursor;
}

// Reads one argument starting at `cursor`; returns where it stopped.
const wchar_t* ReadArgument(const wchar_t* cursor, WString& argument) {
    bool quoted = false;
    while (*cursor) {
        int backslashes = 0;
        while (cursor[backslashes] == L'\\') ++backslashes;
        if (cursor[backslashes] == L'"') {
            // Three backslashes and a quote give one backslash and, the count being odd, a literal
            // quote.
            for (int i = 0; i < backslashes / 2; ++i) argument += L'\\';
            cursor += backslashes;
            if (backslashes % 2) {
                argument += L'"';
                ++cursor;
            } else if (quoted && cursor[1] == L'"') {
                // The argument stays quoted after the pair, so "a""b" reads as a"b.
                argument += L'"';
                cursor += 2;
            } else {
                quoted = !quoted;
                ++cursor;
            }
            continue;
        }
        if (backslashes) {
            for (int i = 0; i < backslashes; ++i) argument += L'\\';
            cursor += backslashes;
            continue;
        }
        if (!quoted && IsArgumentBlank(*cursor)) break;
        argument += *cursor++;
    }
    return cursor;
}

}  // namespace

Vector<WString> SplitCommandLine(const wchar_t* commandLine, bool hasProgramName) {
    Vector<WString> arguments;
    if (!commandLine) return arguments;
    const wchar_t* cursor = hasProgramName ? SkipProgramName(commandLine) : commandLine;
    for (;;) {
        while (IsArgumentBlank(*cursor)) ++cursor;
        // An argument written as "" is not the end: it starts with a quote and is pushed as an
        // empty string.
        if (!*cursor) break;
        WString argument;
        cursor = ReadArgument(cursor, argument);
        arguments.Push(Move(argument));
    }
    return arguments;
}

WString QuoteCommandLineArgument(const WString& argument) {
    // Unquoted, an empty argument would vanish between the blanks.
    bool needsQuotes = argument.Empty();
    for (int i = 0; i < argument.Length() && !needsQuotes; ++i)
        needsQuotes = IsArgumentBlank(argument[i]) || argument[i] == L'"';
    if (!needsQuotes) return argument;
    WString quoted = L"\"";
    int backslashes = 0;
    for (int i = 0; i < argument.Length(); ++i) {
        wchar_t unit = argument[i];
        if (unit == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        int repeat = unit == L'"' ? backslashes * 2 + 1 : backslashes;
        for (int k = 0; k < repeat; ++k) quoted += L'\\';
        backslashes = 0;
        quoted += unit;
    }
    // The closing quote follows these backslashes, so they are doubled to keep it from being read
    // as a literal one.
    for (int k = 0; k < backslashes * 2; ++k) quoted += L'\\';
    quoted += L'"';
    return quoted;
}

}  // namespace corvane::runtime
