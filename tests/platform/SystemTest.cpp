/*
 * Checks the small system services against facts that hold on any run: the fixed bits of a GUID,
 * folder paths that end in one separator, and the texts of system error codes. Environment
 * variables are changed for a single case at a time, and the error code is read straight after the
 * call that fails. The expected texts and paths are those of a Linux host.
 */
#include "platform/System.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

using test::ScopedEnvironment;

TEST(NewGuid, CarriesVersionFourAndTheStandardVariant) {
    for (int i = 0; i < 32; ++i) {
        Guid guid = NewGuid();
        // The version sits in the top four bits of data3, so 0x4ABC shifted right by 12 gives 4.
        EXPECT_EQ(guid.data3 >> 12, 4);
        // The mask keeps the top two bits, which must be 10. The byte therefore lies between 0x80
        // and 0xBF.
        EXPECT_EQ(guid.data4[0] & 0xC0, 0x80);
    }
}

TEST(NewGuid, GivesADifferentValueEachCall) {
    std::set<std::pair<std::uint64_t, std::uint64_t>> seen;
    for (int i = 0; i < 100; ++i) {
        Guid guid = NewGuid();
        std::uint64_t low = 0;
        for (std::uint8_t byte : guid.data4) low = low << 8 | byte;
        // The fields take 32, 16 and 16 bits and fill the word without overlapping. Together with
        // low, the pair holds all 128 bits, so two entries of the set merge just when the GUIDs
        // are equal.
        std::uint64_t high = std::uint64_t{guid.data1} << 32 | std::uint64_t{guid.data2} << 16 | guid.data3;
        seen.insert({high, low});
    }
    EXPECT_EQ(seen.size(), 100u);
}

TEST(TempFolder, FollowsTmpdirWithOneTrailingSeparator) {
    struct Case {
        std::optional<std::string> tmpdir;
        std::string expected;
    };
    for (const Case& c : {Case{"/var/scratch", "/var/scratch/"}, Case{"/var/scratch/", "/var/scratch/"},
                          Case{"", "/tmp/"}, Case{std::nullopt, "/tmp/"}}) {
        ScopedEnvironment tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(TempFolder(), c.expected) << c.tmpdir.value_or("(unset)");
    }
}

TEST(ProgramFolder, IsTheFolderOfTheTestProgram) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // Both sides are resolved first, so a symbolic link in either path does not make equal folders
    // look different.
    EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(EXPECTED_PROGRAM_FOLDER));
}

TEST(LastErrorCode, ReportsTheFailureOfTheLastCall) {
    ASSERT_FALSE(ReadWholeFile("/nonexistent-corvane-folder/file"));
    // Has to follow the failed read directly, as another system call in between could replace the
    // code.
    EXPECT_EQ(LastErrorCode(), static_cast<std::uint32_t>(ENOENT));
}

TEST(SystemErrorText, GivesTheSystemTextWithALineBreak) {
    EXPECT_EQ(SystemErrorText(ENOENT), "No such file or directory\n");
    EXPECT_EQ(SystemErrorText(EACCES), "Permission denied\n");
}

TEST(SystemErrorText, GivesATextForCodesTheSystemDoesNotKnow) {
    // The last two codes do not fit a signed 32-bit number. Their text must still show the
    // unsigned value, for example 4294967295 and not -1.
    for (std::uint32_t code : {99999u, 0x80070005u, 0xFFFFFFFFu}) {
        const std::string text = SystemErrorText(code);
        ASSERT_GE(text.size(), 2u) << code;
        EXPECT_EQ(text.back(), '\n');
        EXPECT_NE(text.find("Unknown error"), std::string::npos) << text;
        EXPECT_NE(text.find(std::to_string(code)), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace corvane::platform
