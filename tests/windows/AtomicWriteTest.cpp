/*
 * Exercises the Win32 file layer on a real disk: whole-file writes and reads, folder creation,
 * attributes, deletion, path forms and file identity. Each test works inside its own
 * ScratchFolder, so tests share no files and need no order. Writes are checked twice, by reading
 * the content back and, where leftovers matter, by listing the folder through EntriesIn. Paths
 * travel as UTF-8 strings, and Greek and Chinese names are there to catch any step that goes
 * through a narrower code page.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// Names come in directory iteration order, which is unspecified, so callers count or scan them and
// never compare positions.
std::vector<std::string> EntriesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(Win32WriteFileAtomically, CreatesAndReplacesAFile) {
    ScratchFolder scratch;
    // Our UTF-8 text, not std::filesystem's code-page conversion.
    const std::string target = scratch.Path().string() + "\\Ελληνικά 漢字 100%.cvp";
    // Length 11 takes the ten characters and the literal's own closing zero. Without an explicit
    // length the string would end at the inner zero, and nothing would show that binary content
    // survives.
    ASSERT_TRUE(WriteFileAtomically(target, std::string("line\r\n\0end", 11)));
    EXPECT_EQ(ReadWholeFile(target), std::string("line\r\n\0end", 11));
    // The replacement is shorter than the old content, so a write over the old bytes without
    // truncation would leave a tail and fail the next check.
    ASSERT_TRUE(WriteFileAtomically(target, "new"));
    EXPECT_EQ(ReadWholeFile(target), "new");
    EXPECT_EQ(EntriesIn(scratch.Path()).size(), 1u) << testing::PrintToString(EntriesIn(scratch.Path()));
}

TEST(Win32WriteFileAtomically, TakesForwardSlashesAsSeparators) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "out");
    ASSERT_TRUE(WriteFileAtomically(scratch.Path().string() + "/out/f.txt", "x"));
    EXPECT_EQ(ReadWholeFile(scratch / "out\\f.txt"), "x");
}

// The target is held open by someone who lets nobody replace it: the save
// fails, and the old file is there, whole, with nothing left beside it.
TEST(Win32WriteFileAtomically, KeepsTheOldFileWhenTheWriteFails) {
    ScratchFolder scratch;
    const std::string target = scratch / "project.cvp";
    std::ofstream(target, std::ios::binary) << "old content";
    {
        // Share mode 0 refuses every further open, for deletion too, while holder lives. The inner
        // block closes the handle before the content is read back, since that read would be
        // refused as well.
        UniqueHandle holder(::CreateFileW(Wide(target).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(holder);
        EXPECT_FALSE(WriteFileAtomically(target, "new content"));
    }
    EXPECT_EQ(ReadWholeFile(target), "old content");
    // Wine's ReplaceFileW leaves a copy of its own ("*.tmp") behind; ours is gone.
    for (const std::string& name : EntriesIn(scratch.Path())) EXPECT_NE(name.rfind(".corvane-", 0), 0u) << name;
}

TEST(Win32WriteFileAtomically, FailsWithoutLeftoversWhenTheFolderIsMissing) {
    ScratchFolder scratch;
    EXPECT_FALSE(WriteFileAtomically(scratch / "missing\\f.txt", "x"));
    // Still empty: the failed write has neither created the missing folder nor dropped a temporary
    // file in its parent.
    EXPECT_EQ(EntriesIn(scratch.Path()).size(), 0u) << testing::PrintToString(EntriesIn(scratch.Path()));
}

TEST(Win32Files, FoldersAttributesAndDeletion) {
    ScratchFolder scratch;
    // Three levels at once, with both separators mixed.
    const std::string folder = scratch / "a\\b/c";
    ASSERT_TRUE(CreateFolders(folder));
    // A folder that already exists counts as success, so callers need not test for it first.
    EXPECT_TRUE(CreateFolders(folder));
    EXPECT_TRUE(GetFileAttributes(folder)->isDirectory);
    const std::string file = folder + "\\data.bin";
    // 70000 is above 65536, so a size cut to 16 bits would show up as 4464.
    ASSERT_TRUE(WriteFileAtomically(file, std::string(70000, 'x')));
    const auto attributes = GetFileAttributes(file);
    ASSERT_TRUE(attributes);
    EXPECT_FALSE(attributes->isDirectory);
    EXPECT_EQ(attributes->size, 70000u);
    // The time counts 100-nanosecond steps from 1601; 1.3e17 of them are about 412 years.
    EXPECT_GT(attributes->lastWriteTime, 130000000000000000u);  // after 2012
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(GetFileAttributes(file));
    EXPECT_FALSE(ReadWholeFile(file));
    // The temporary stream closes at the end of this statement, leaving a plain file where the
    // next call would need a folder.
    std::ofstream(scratch / "plain") << "x";
    EXPECT_FALSE(CreateFolders(scratch / "plain\\sub"));
}

TEST(Win32Files, PathsTakeTheWindowsForm) {
    EXPECT_EQ(NativePath("C:/a/b\\c"), "C:\\a\\b\\c");
    EXPECT_EQ(FullPath("C:\\a\\b\\..\\c\\.\\d.exe"), "C:\\a\\c\\d.exe");
    ScratchFolder scratch;
    // Declared after scratch and so destroyed before it: Windows does not remove a folder that is
    // still a process's current directory.
    test::ScopedCurrentDirectory inside(scratch.Path());
    EXPECT_EQ(CurrentDirectory(), scratch.Path().string());
    EXPECT_EQ(FullPath("out\\app.exe"), scratch / "out\\app.exe");
    // An empty path means the current directory itself, with no separator added.
    EXPECT_EQ(FullPath(""), scratch.Path().string());
    EXPECT_TRUE(SetCurrentDirectory(scratch.Path().root_path().string()));
    EXPECT_FALSE(SetCurrentDirectory(scratch / "missing"));
}

// Identity follows the file, not the path; the stamp changes with any write.
TEST(Win32FileIdentity, NamesTheFileWhateverPathReachesIt) {
    ScratchFolder scratch;
    ASSERT_TRUE(CreateFolders(scratch.Path().string() + "\\Ελληνικά"));
    const std::string file = scratch.Path().string() + "\\Ελληνικά\\漢字.jar";
    ASSERT_TRUE(WriteFileAtomically(file, "one"));
    const std::optional<FileIdentity> identity = GetFileIdentity(file);
    ASSERT_TRUE(identity);
    EXPECT_EQ(GetFileIdentity(scratch.Path().string() + "/Ελληνικά/../Ελληνικά/漢字.jar"), identity);
    EXPECT_NE(GetFileIdentity(scratch.Path().string() + "\\Ελληνικά"), identity) << "a folder has one too";
    EXPECT_TRUE(GetFileIdentity(scratch.Path().string() + "\\Ελληνικά"));
    EXPECT_EQ(GetFileIdentity(scratch.Path().string() + "\\missing.jar"), std::nullopt);

    const std::optional<FileStamp> before = GetFileStamp(file);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->size, 3u);
    EXPECT_EQ(GetFileStamp(file), before);
    {
        // The wide path avoids the narrow constructor's code-page conversion; leaving the block
        // flushes and closes the stream before the next stamp is taken.
        std::ofstream append(fs::path(Wide(file)), std::ios::app);
        append << "two";
    }
    const std::optional<FileStamp> after = GetFileStamp(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->identity, before->identity);
    EXPECT_EQ(after->size, 6u);
    // The size alone, 3 against 6, makes the stamps differ, even if the clock has not moved
    // between the two writes.
    EXPECT_NE(after, before);
}

}  // namespace
}  // namespace corvane::platform
