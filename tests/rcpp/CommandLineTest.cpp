/*
 * Checks how the arguments of the cpp tool become a CommandLine. Input and output both default to
 * "-", include folders are accepted without effect, and arguments that would change the result if
 * dropped raise UsageError.
 */
#include <gtest/gtest.h>

#include "tools/rcpp/CommandLine.h"

namespace corvane::rcpp {
namespace {

using Arguments = std::vector<std::string>;

TEST(RcppCommandLine, TakesTheScriptAndIgnoresIncludeFolders) {
    EXPECT_EQ(ParseCommandLine({"a.rc"}).input, "a.rc");
    EXPECT_EQ(ParseCommandLine({}).input, "-");
    EXPECT_EQ(ParseCommandLine({"-"}).input, "-");
    // Covers the folder joined to -I and the folder as the next argument; "other dir" must be
    // consumed there and not be taken for the script.
    EXPECT_EQ(ParseCommandLine({"-I/usr/inc", "-I", "other dir", "my script.rc"}).input, "my script.rc");
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
}

TEST(RcppCommandLine, WritesToStandardOutputUnlessGivenAFile) {
    EXPECT_EQ(ParseCommandLine({"a.rc"}).output, "-");
    const CommandLine line = ParseCommandLine({"-o", "out dir/a.rc", "a.rc"});
    EXPECT_EQ(line.output, "out dir/a.rc");
    EXPECT_EQ(line.input, "a.rc");
    EXPECT_FALSE(line.numericTypes);
    EXPECT_TRUE(ParseCommandLine({"--numeric-types", "a.rc"}).numericTypes);
}

// Also refused are a second script and an option that ends the line without its value.
TEST(RcppCommandLine, RefusesWhatItWouldIgnoreSilently) {
    for (const Arguments& arguments :
         {Arguments{"-DX=1", "a.rc"}, Arguments{"-U", "X", "a.rc"}, Arguments{"--preprocessor-arg"},
          Arguments{"a.rc", "b.rc"}, Arguments{"a.rc", "-I"}, Arguments{"a.rc", "-o"}})
        EXPECT_THROW(ParseCommandLine(arguments), UsageError) << arguments.front();
}

}  // namespace
}  // namespace corvane::rcpp
