/*
 * Checks that WriteFileAtomically either puts the whole new content in place or leaves what was
 * there. Each test works in a scratch folder and looks at the result through content, permissions
 * and the number of folder entries. That number is the check for leftovers, since a temporary file
 * that stayed behind would raise it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Counts direct entries only, folders included; the iterator leaves out "." and "..".
std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

fs::perms PermissionsOf(const std::string& path) { return fs::status(path).permissions(); }

TEST(WriteFileAtomically, CreatesANewFileWithTheUsualPermissions) {
    ScratchFolder scratch;
    // The length 11 covers the ten characters and the literal's closing zero. Without a length the
    // string would end at the inner zero, after 6 bytes.
    ASSERT_TRUE(WriteFileAtomically(scratch / "new.cvp", std::string("line\r\n\0end", 11)));
    EXPECT_EQ(ReadWholeFile(scratch / "new.cvp"), std::string("line\r\n\0end", 11));
    // A file created the ordinary way gets what the umask allows.
    std::ofstream(scratch / "ordinary") << "x";
    EXPECT_EQ(PermissionsOf(scratch / "new.cvp"), PermissionsOf(scratch / "ordinary"));
    EXPECT_EQ(EntriesIn(scratch.Path()), 2u);
}

TEST(WriteFileAtomically, ReplacesAFileAndKeepsItsPermissions) {
    ScratchFolder scratch;
    const std::string target = scratch / "settings.ini";
    // Longer than the new content, so overwriting without truncating would leave a visible tail.
    std::ofstream(target) << "old content that is longer than the new";
    // Mode 0640 differs from the 0644 a new file gets under the common umask 022, so a file that
    // was merely recreated would be noticed there.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadWholeFile(target), "new");
    EXPECT_EQ(PermissionsOf(target), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
}

TEST(WriteFileAtomically, TakesBackslashesAsSeparators) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "out");
    // Untranslated, the backslashes would be part of a file name, and nothing would appear in the
    // folder out.
    ASSERT_TRUE(WriteFileAtomically(scratch.Path().string() + "\\out\\f.txt", "x"));
    EXPECT_EQ(ReadWholeFile(scratch / "out/f.txt"), "x");
}

TEST(WriteFileAtomically, FailsWithoutLeftoversWhenTheFolderIsMissing) {
    ScratchFolder scratch;
    EXPECT_FALSE(WriteFileAtomically(scratch / "missing/f.txt", "x"));
    // A regular file where a folder is expected.
    std::ofstream(scratch / "plain") << "keep";
    EXPECT_FALSE(WriteFileAtomically(scratch / "plain/f.txt", "x"));
    EXPECT_EQ(ReadWholeFile(scratch / "plain"), "keep");
    EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
}

TEST(WriteFileAtomically, LeavesAFolderInTheWayUntouched) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "target");
    std::ofstream(scratch / "target/inside") << "x";
    // The folder is not empty, so removing or replacing it would lose the file inside.
    EXPECT_FALSE(WriteFileAtomically(scratch / "target", "data"));
    EXPECT_TRUE(fs::is_directory(scratch.Path() / "target"));
    EXPECT_EQ(EntriesIn(scratch.Path()), 1u);
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "real");
    std::ofstream(scratch / "real/Corvane.ini") << "old";
    fs::create_symlink(scratch.Path() / "real/Corvane.ini", scratch.Path() / "link.ini");
    // Renaming a new file over link.ini would replace the link and leave the real file old, so the
    // replacement has to happen at the link's target.
    ASSERT_TRUE(WriteFileAtomically(scratch / "link.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(scratch.Path() / "link.ini"));
    EXPECT_EQ(ReadWholeFile(scratch / "real/Corvane.ini"), "new");
    EXPECT_EQ(EntriesIn(scratch.Path() / "real"), 1u);
}

TEST(WriteFileAtomically, KeepsTheOldFileInAReadOnlyFolder) {
    ScratchFolder scratch;
    const fs::path folder = scratch.Path() / "locked";
    fs::create_directory(folder);
    const std::string target = (folder / "app.cvp").string();
    std::ofstream(target) << "old";
    // Without write permission on the folder no entry can be added or renamed, yet app.cvp itself
    // stays writable. An implementation that fell back to overwriting it in place would be caught
    // here.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permissions do not stop a privileged user; nothing to observe then.
    if (std::ofstream(folder / "probe")) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "folder permissions are not enforced for this user";
    }
    EXPECT_FALSE(WriteFileAtomically(target, "new"));
    // The check above is an EXPECT, so this line is reached even when it fails; the folder needs
    // its permissions back before it can be cleaned up.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(ReadWholeFile(target), "old");
    EXPECT_EQ(EntriesIn(folder), 1u);
}

}  // namespace
}  // namespace corvane::platform
