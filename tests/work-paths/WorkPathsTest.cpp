/*
 * Pins down how the generator builds its file names: unique work files in the temporary folder,
 * resources below "res" and tools below a platform folder. Expected paths are built from
 * ProgramFolder, which already ends in a separator, so the tests hold wherever the program lies.
 */
#include "core/generate/Paths.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/Files.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

using test::ScopedEnvironment;

TEST(NewWorkFileName, IsTheTempFolderAndThirtyTwoHexDigits) {
    // Fixes the temporary folder for this test; the value has no closing separator, so the name
    // must gain one.
    ScopedEnvironment tmpdir("TMPDIR", "/scratch/work");
    const std::string first = NewWorkFileName();
    const std::string second = NewWorkFileName();
    EXPECT_NE(first, second);
    // Digit 13 is the GUID version.
    const std::regex form("/scratch/work/[0-9A-F]{12}4[0-9A-F]{19}");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
}

TEST(ResourceFilePath, IsBelowTheResFolder) {
    const std::string res = platform::ProgramFolder() + "res" + platform::PathSeparator;
    EXPECT_EQ(ResourceFilePath("icon.ico"), res + "icon.ico");
    // A separator at the end of the name, of either kind, is dropped.
    EXPECT_EQ(ResourceFilePath("messages.bin\\"), res + "messages.bin");
    EXPECT_EQ(ResourceFilePath("style.xml/"), res + "style.xml");
}

TEST(ToolFilePath, IsBelowThePlatformFolder) {
    const std::string program = platform::ProgramFolder();
    // An empty tool name gives the folder itself, without a closing separator.
    EXPECT_EQ(ToolFilePath("w32", ""), program + "w32");
    EXPECT_EQ(ToolFilePath("w64", "ld"), program + "w64" + platform::PathSeparator + "ld");
    EXPECT_EQ(ToolFilePath("w32", "windres"), program + "w32" + platform::PathSeparator + "windres");
}

}  // namespace
}  // namespace corvane
