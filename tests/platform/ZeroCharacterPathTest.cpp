// Built for both hosts: the Windows program runs it under Wine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Directory.h"
#include "platform/File.h"
#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane::platform {
namespace {

namespace fs = std::filesystem;
using test::ScratchFolder;

// The system calls would stop at the zero and reach "app.jar"; a project
// value holding one names no file at all.
TEST(Files, APathWithAZeroCharacterNamesNoFile) {
    ScratchFolder scratch;
    std::ofstream(scratch / "app.jar", std::ios::binary) << "PK";
    fs::create_directory(scratch.Path() / "lib");
    const std::string file = (scratch / "app.jar") + std::string("\0.old", 5);
    const std::string folder = (scratch / "lib") + std::string("\0x", 2);
    EXPECT_FALSE(GetFileAttributes(file));
    EXPECT_FALSE(ReadWholeFile(file));
    EXPECT_FALSE(File::OpenForReading(file));
    EXPECT_FALSE(File::CreateForWriting(file));
    EXPECT_FALSE(GetFileIdentity(file));
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_FALSE(WriteFileAtomically(file, "x"));
    EXPECT_FALSE(ListDirectory(folder, [](const DirectoryEntry&) { return true; }));
    EXPECT_FALSE(CreateFolders(folder + "/sub"));
    EXPECT_FALSE(SetCurrentDirectory(folder));
    EXPECT_EQ(ReadWholeFile(scratch / "app.jar"), "PK") << "the file itself is untouched";
    EXPECT_FALSE(fs::exists(scratch.Path() / "lib" / "sub"));
}

// Generation resolves project paths before it checks them: the zero must
// survive, or the check would find the shorter path's file.
TEST(FullPath, KeepsAZeroCharacterAndWhatFollows) {
    ScratchFolder scratch;
    const std::string file = (scratch / "app.jar") + std::string("\0.old", 5);
    const std::string full = FullPath(file);
    ASSERT_TRUE(full.ends_with(std::string("app.jar\0.old", 12))) << full;
    EXPECT_EQ(FullPath(full), full);
}

}  // namespace
}  // namespace corvane::platform
