/*
 * Exercises the platform file functions, from path text and the current directory to attributes,
 * reading, deleting and creating folders. Expected results are built with std::filesystem inside
 * scratch folders, so the functions are compared with a second implementation. The current
 * directory belongs to the whole process, so tests that change it hold a ScopedCurrentDirectory.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "platform/Directory.h"
#include "platform/File.h"
#include "platform/FileIdentity.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;
using test::ScopedCurrentDirectory;
using test::ScratchFolder;

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(NativePath, TurnsBackslashesIntoSlashes) {
    EXPECT_EQ(NativePath("lib\\app.jar"), "lib/app.jar");
    // Characters are replaced one for one: doubled separators and ".." stay, since tidying them is
    // FullPath's work.
    EXPECT_EQ(NativePath("..\\a/b\\\\c"), "../a/b//c");
    EXPECT_EQ(NativePath("plain"), "plain");
    EXPECT_EQ(NativePath(""), "");
}

TEST(FullPath, ExpandsAndNormalisesWithoutTouchingFiles) {
    ScratchFolder scratch;
    // The system reports the current directory with symbolic links resolved, so the expected paths
    // must start from the resolved form too.
    const std::string cwd = fs::canonical(scratch.Path()).string();
    ScopedCurrentDirectory inScratch(cwd);
    struct Case {
        std::string path;
        std::string expected;
    };
    // A trailing slash survives, ".." at the root stays at the root, and an empty path stands for
    // the current directory.
    const Case cases[] = {
        {"app.exe", cwd + "/app.exe"},
        {"out/app.exe", cwd + "/out/app.exe"},
        {"out\\app.exe", cwd + "/out/app.exe"},
        {"./a/./b", cwd + "/a/b"},
        {"a/../b", cwd + "/b"},
        {"a//b", cwd + "/a/b"},
        {"missing/dir/", cwd + "/missing/dir/"},
        {"/abs/path", "/abs/path"},
        {"/abs/../x.exe", "/x.exe"},
        {"/../../x", "/x"},
        {"\\abs\\win", "/abs/win"},
        {"/", "/"},
        {".", cwd},
        {"", cwd},
    };
    for (const Case& c : cases) EXPECT_EQ(FullPath(c.path), c.expected) << "input: " << c.path;
}

TEST(FullPath, ClimbsAboveTheCurrentDirectory) {
    ScratchFolder scratch;
    fs::create_directories(scratch.Path() / "a" / "b");
    const std::string root = fs::canonical(scratch.Path()).string();
    ScopedCurrentDirectory inNested(root + "/a/b");
    EXPECT_EQ(FullPath("../../x.txt"), root + "/x.txt");
}

TEST(CurrentDirectory, FollowsSetCurrentDirectory) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "sub");
    // Holds the directory the test started in, because SetCurrentDirectory changes it for the
    // whole process.
    ScopedCurrentDirectory restore(fs::current_path());
    ASSERT_TRUE(SetCurrentDirectory(scratch / "sub"));
    EXPECT_EQ(fs::path(CurrentDirectory()), fs::canonical(scratch.Path() / "sub"));
    // A failed change must leave the directory where it was, which the next line checks.
    EXPECT_FALSE(SetCurrentDirectory(scratch / "missing"));
    EXPECT_EQ(fs::path(CurrentDirectory()), fs::canonical(scratch.Path() / "sub"));
}

TEST(GetFileAttributes, GivesSizeAndWriteTimeAsFiletime) {
    ScratchFolder scratch;
    const std::string file = scratch / "data.bin";
    WriteText(file, std::string(1234, 'x'));
    using namespace std::chrono;
    // 2001-09-09 01:46:40.1234567 UTC.
    const auto when = sys_seconds{seconds{1'000'000'000}} + nanoseconds{123'456'700};
    // last_write_time takes the file system's own clock, hence the conversion. The exact
    // comparison below needs a file system that stores times to 100 ns or finer.
    fs::last_write_time(file, file_clock::from_sys(when));

    const auto attributes = GetFileAttributes(file);
    ASSERT_TRUE(attributes);
    EXPECT_FALSE(attributes->isDirectory);
    EXPECT_EQ(attributes->size, 1234u);
    // FILETIME counts 100 ns steps from 1601: 116444736000000000 up to 1970, plus 1000000000
    // seconds times 10000000, plus 1234567 for the fraction.
    EXPECT_EQ(attributes->lastWriteTime, 126444736001234567ULL);
}

TEST(GetFileAttributes, ReportsFoldersAndNothingForMissingPaths) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "folder");
    const auto folder = GetFileAttributes(scratch / "folder");
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->isDirectory);
    EXPECT_FALSE(GetFileAttributes(scratch / "missing"));
}

TEST(GetFileAttributes, AcceptsBackslashesFromProjectFiles) {
    ScratchFolder scratch;
    fs::create_directory(scratch.Path() / "lib");
    WriteText(scratch / "lib/app.jar", "PK");
    const auto attributes = GetFileAttributes(scratch.Path().string() + "\\lib\\app.jar");
    ASSERT_TRUE(attributes);
    EXPECT_EQ(attributes->size, 2u);
}

TEST(ReadWholeFile, ReadsEveryByte) {
    ScratchFolder scratch;
    // The explicit length 5 keeps the zero byte and what follows it; a plain literal would stop
    // after "a".
    std::string content("a\0b\r\n", 5);
    content += std::string(200'000, 'z');  // larger than one read
    WriteText(scratch / "f", content);
    EXPECT_EQ(ReadWholeFile(scratch / "f"), content);
    WriteText(scratch / "empty", "");
    // An empty file gives an empty string, which differs from the missing value that stands for
    // failure.
    EXPECT_EQ(ReadWholeFile(scratch / "empty"), std::string());
}

// Files of /proc report a size of 0 and are read to their end all the same.
TEST(ReadWholeFile, ReadsAFileLongerThanItsReportedSize) {
    // A reader that took the reported size as the amount to read would return an empty string
    // here.
    const std::optional<std::string> status = ReadWholeFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("\nUmask:"), std::string::npos);
    EXPECT_GT(status->size(), 100u);
    EXPECT_EQ(status->back(), '\n');
}

TEST(ReadWholeFile, GivesNothingForMissingFilesAndFolders) {
    ScratchFolder scratch;
    EXPECT_FALSE(ReadWholeFile(scratch / "missing"));
    // Linux lets a folder be opened for reading and fails only at the read, so that error must
    // also lead to no value rather than to an empty string.
    EXPECT_FALSE(ReadWholeFile(scratch.Path().string()));
}

// A project path naming a pipe or a device must fail at once, not hang.
TEST(ReadWholeFile, RefusesPipesAndDevices) {
    ScratchFolder scratch;
    const std::string fifo = scratch / "fifo";
    // No process writes to this pipe, so a blocking open would wait without end. /dev/zero opens
    // at once but has no end to read to.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(ReadWholeFile(fifo));
    EXPECT_FALSE(ReadWholeFile("/dev/zero"));
}

TEST(DeleteFile, RemovesAFileOnce) {
    ScratchFolder scratch;
    WriteText(scratch / "f", "x");
    EXPECT_TRUE(DeleteFile(scratch / "f"));
    EXPECT_FALSE(fs::exists(scratch / "f"));
    // Deleting what is already gone counts as a failure, so callers can tell whether a file was
    // removed.
    EXPECT_FALSE(DeleteFile(scratch / "f"));
}

TEST(CreateFolders, CreatesMissingParents) {
    ScratchFolder scratch;
    const std::string nested = scratch / "a/b/c";
    EXPECT_TRUE(CreateFolders(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    // True means that the folder exists afterwards, not that this call created it.
    EXPECT_TRUE(CreateFolders(nested));  // already there
    EXPECT_TRUE(CreateFolders(scratch / "x/y/"));
    EXPECT_TRUE(fs::is_directory(scratch / "x/y"));
}

TEST(CreateFolders, FailsWhereAFileBlocksThePath) {
    ScratchFolder scratch;
    WriteText(scratch / "file", "x");
    // mkdir reports "already exists" for a file as well as for a folder, so that error alone must
    // not count as success.
    EXPECT_FALSE(CreateFolders(scratch / "file"));
    EXPECT_FALSE(CreateFolders(scratch / "file/sub"));
}

}  // namespace
}  // namespace corvane::platform
