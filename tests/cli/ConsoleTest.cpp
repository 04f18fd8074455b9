/*
 * Captures standard output to compare what Console prints, byte for byte.
 */
#include "cli/Console.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Console, PrintsOneLinePerCallOnlyWhenVerbose) {
    testing::internal::CaptureStdout();
    Console quiet(false);
    quiet.Print("hidden %s", "text");
    Console verbose(true);
    verbose.Print("Attaching %s ...", "a.jar");
    verbose.Print("ends in a newline\n");
    // An empty text still makes a line, which with the doubled newline before it gives three in a
    // row.
    verbose.Print("%s", "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Attaching a.jar ...\nends in a newline\n\n\n");
}

TEST(Console, CutsTextsLongerThanItsBuffer) {
    testing::internal::CaptureStdout();
    Console console(true);
    const std::string longText(20000, 'x');
    console.Print("%s", longText.c_str());
    const std::string printed = testing::internal::GetCapturedStdout();
    // The newline comes after the cut, beyond the characters kept.
    EXPECT_EQ(printed, std::string(ConsoleInterface::ConsoleBufferSize - 1, 'x') + "\n");
}

}  // namespace
}  // namespace corvane
