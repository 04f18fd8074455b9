/*
 * Checks a preprocessor that expands nothing: it removes comments, joins spliced lines and passes
 * the rest on, or throws. The first table pairs scripts with the exact output, the second pairs
 * scripts with the line and message of the error. A directive, a possible macro name or an
 * unfinished literal is refused, because passing it on silently could give a result other than a
 * full preprocessor's. Line numbers matter in both tables, so breaks taken out of a line are given
 * back after it.
 */
#include <gtest/gtest.h>

#include "tools/rcpp/Preprocessor.h"

namespace corvane::rcpp {
namespace {

struct PassCase {
    // Also becomes the test's name through the lambda at the end of the suite, so it must be
    // unique there and hold just letters, digits or underscores.
    const char* what;
    std::string input;
    std::string expected;
};

// gtest prints a failing case by its parameter: the name, not its bytes.
void PrintTo(const PassCase& c, std::ostream* out) { *out << c.what; }

class RcppPasses : public ::testing::TestWithParam<PassCase> {};

// A case that throws PreprocessError fails here as well, since GoogleTest reports an exception
// that leaves the test body.
TEST_P(RcppPasses, AsTheResourceCompilerNeedsIt) { EXPECT_EQ(Preprocess(GetParam().input), GetParam().expected); }

// A script passes unchanged unless it holds comments or splices; line breaks
// stay where they were, so the compiler's line numbers stay right.
INSTANTIATE_TEST_SUITE_P(
    Cases, RcppPasses,
    ::testing::Values(
        PassCase{"Plain", "STRINGTABLE\r\nBEGIN\r\n1 \"x\"\r\nEND\r\n", "STRINGTABLE\r\nBEGIN\r\n1 \"x\"\r\nEND\r\n"},
        PassCase{"Empty", "", ""}, PassCase{"NoFinalBreak", "END", "END"},
        PassCase{"QuotesAndBackslashes", "1 \"a \"\"b\"\" c:\\\\d\\\\\"\n", "1 \"a \"\"b\"\" c:\\\\d\\\\\"\n"},
        PassCase{"CommentMarksInStrings", "1 \"https://x/*y*/\" L\"//\"\n", "1 \"https://x/*y*/\" L\"//\"\n"},
        PassCase{"EscapedQuoteInString", "1 \"a\\\"/*\"\n", "1 \"a\\\"/*\"\n"},
        PassCase{"WideEscapes", "1 L\"\\x00e9\\x0000\"\n", "1 L\"\\x00e9\\x0000\"\n"},
        PassCase{"Numbers", "STYLE 0x80L | 0x00C00000L, 1.5e+3, .5\n", "STYLE 0x80L | 0x00C00000L, 1.5e+3, .5\n"},
        PassCase{"NonAsciiBytes", "1 ICON \"/p/Z\xc3\xbcrich.ico\"\n", "1 ICON \"/p/Z\xc3\xbcrich.ico\"\n"},
        PassCase{"CharLiteral", "'a' '\\''\n", "'a' '\\''\n"},
        PassCase{"StrayHashInLine", "1 \"x\" # y\n", "1 \"x\" # y\n"},
        PassCase{"BlockComment", "A /* c */B\n", "A  B\n"}, PassCase{"LineComment", "A // c \"\n B\n", "A  \n B\n"},
        // The "/" after "/*" belongs to the opening: "/*/" does not close itself.
        PassCase{"CommentOpeningWithSlash", "A /*/ c */B\n", "A  B\n"}, PassCase{"EmptyComment", "A/**/B\n", "A B\n"},
        PassCase{"CommentOverLines", "A /* 1\n2\n*/ B\nC\n", "A   B\n\n\nC\n"},
        PassCase{"Splice", "1 \"ab\\\ncd\"\nE\n", "1 \"abcd\"\n\nE\n"},
        PassCase{"SpliceWithBlanksAndCrLf", "AB\\  \r\nCD\r\n", "ABCD\r\n\n"},
        PassCase{"SpliceInsideCommentStart", "A /\\\n* x */ B\n", "A   B\n\n"},
        PassCase{"NullDirective", "#\n  # /* c */\nA\n", "\n  \nA\n"},
        PassCase{"CodePage", "#pragma code_page(65001)\n", "#pragma code_page(65001)\n"},
        PassCase{"CodePageSpaced", " # pragma  code_page (DEFAULT)\n", " #pragma code_page (DEFAULT)\n"},
        PassCase{"OrdinaryNames", "L LANGUAGE u8 _x x__ WIN32X i386x\n", "L LANGUAGE u8 _x x__ WIN32X i386x\n"}),
    [](const auto& info) { return std::string(info.param.what); });

struct FailCase {
    const char* what;
    // Input with a NUL needs the constructor that takes a length, as in NullCharacter, because the
    // one for plain literals stops at the first NUL.
    std::string input;
    // Counted from 1 in the script as written, before comments and splices are removed.
    // DirectiveAfterSplice expects 3 although the first two lines are joined into one, and an
    // unterminated comment is reported where it opens, not where the input ends.
    int line;
    // A part of the error text is enough: "'_WIN32'" checks that the name is quoted in the message
    // without repeating the whole sentence.
    std::string message;
};

void PrintTo(const FailCase& c, std::ostream* out) { *out << c.what; }

class RcppRefuses : public ::testing::TestWithParam<FailCase> {};

TEST_P(RcppRefuses, WhatAPreprocessorWouldChange) {
    try {
        Preprocess(GetParam().input);
        // Reached when Preprocess returns normally; without it a script that is wrongly accepted
        // would pass the test.
        FAIL() << "passed";
    } catch (const PreprocessError& error) {
        EXPECT_EQ(error.Line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RcppRefuses,
    ::testing::Values(FailCase{"Include", "A\n#include \"x.h\"\n", 2, "#include is not supported"},
                      FailCase{"Define", "  #  define X 1\n", 1, "#define is not supported"},
                      FailCase{"Conditional", "#ifdef X\n#endif\n", 1, "#ifdef is not supported"},
                      FailCase{"DirectiveAfterComment", "/* c */ #undef X\n", 1, "#undef is not supported"},
                      FailCase{"DirectiveAfterSplice", "A\\\nB\n#line 3\n", 3, "#line is not supported"},
                      FailCase{"LineMarker", "# 1 \"a.rc\"\n", 1, "line markers are not supported"},
                      FailCase{"OtherPragma", "#pragma once\n", 1, "#pragma once is not supported"},
                      FailCase{"InvalidDirective", "#!x\n", 1, "invalid directive"},
                      FailCase{"ReservedName", "1 ICON __FILE__\n", 1, "'__FILE__' may be a predefined macro"},
                      FailCase{"ReservedUpper", "x _WIN32\n", 1, "'_WIN32'"},
                      FailCase{"TargetMacro", "A\nB\n/*\n*/ WIN32\n", 4, "'WIN32'"},
                      FailCase{"TargetMacro32", "i386\n", 1, "'i386'"},
                      FailCase{"RawString", "1 R\"(x)\"\n", 1, "raw string literals"},
                      FailCase{"UnterminatedString", "1 \"abc\nEND\n", 1, "unterminated string literal"},
                      FailCase{"StringEndingInBackslash", "1 \"abc\\", 1, "unterminated string literal"},
                      FailCase{"UnterminatedChar", "A\nit's\n", 2, "unterminated character literal"},
                      FailCase{"UnterminatedComment", "A\n/* x\n", 2, "unterminated comment"},
                      FailCase{"CommentOfOnlyItsOpening", "A /*/\n", 1, "unterminated comment"},
                      FailCase{"NullCharacter", std::string("A\0B\n", 4), 1, "null character"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace corvane::rcpp
