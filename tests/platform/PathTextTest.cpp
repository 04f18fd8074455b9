/*
 * Checks how a path is split into folder and file name, and how POSIX times become Windows
 * FILETIME counts.
 */
#include "platform/PathText.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/posix/FileTime.h"

namespace corvane::platform {
namespace {

TEST(PathText, SplitsAtEitherSeparator) {
    struct Case {
        std::string_view path;
        std::string_view folder;
        std::string_view name;
    };
    // Folder and name joined give the path again: the folder keeps its last separator, and is
    // empty if there is none.
    const Case cases[] = {
        {"/p/app.ico", "/p/", "app.ico"},
        {"C:\\work\\app.ico", "C:\\work\\", "app.ico"},
        {"lib\\sub/x.jar", "lib\\sub/", "x.jar"},  // a Windows project edited on Linux
        {"app.ico", "", "app.ico"},
        {"C:app.ico", "", "C:app.ico"},  // a drive without a folder is no separator
        {"/p/", "/p/", ""},
        {"/", "/", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
    }
    EXPECT_TRUE(IsPathSeparator('/'));
    EXPECT_TRUE(IsPathSeparator('\\'));
    EXPECT_FALSE(IsPathSeparator(':'));
}

TEST(FileTime, CountsHundredNanosecondsSince1601) {
    struct Case {
        std::time_t seconds;
        long nanoseconds;
        std::uint64_t filetime;
    };
    // The 2020 value is 116444736000000000 + 1577836800 * 10000000. With 199 ns added, 199 / 100
    // gives one more unit. One second before 1601 the count would be -10000000, which the unsigned
    // result cannot hold, so 0 is expected.
    const Case cases[] = {
        {0, 0, 116444736000000000ULL},             // 1970-01-01
        {1577836800, 0, 132223104000000000ULL},    // 2020-01-01
        {1577836800, 199, 132223104000000001ULL},  // below 100 ns is dropped
        {-11644473600LL, 0, 0},                    // 1601-01-01 itself
        {-11644473601LL, 0, 0},                    // earlier: no FILETIME, 0
    };
    for (const Case& c : cases) {
        const timespec time{c.seconds, c.nanoseconds};
        EXPECT_EQ(ToFiletime(time), c.filetime) << c.seconds << " s " << c.nanoseconds << " ns";
    }
}

}  // namespace
}  // namespace corvane::platform
