/*
 * Generates a JAR data file from a list of embedded JARs, decodes it with a reader of its own and
 * compares entries, console lines and exceptions. The fixture ties these together: a test creates
 * its input files first, then generates, then reads the data file and the lines the console
 * recorded. The tests at the end call CollectEmbeddedFiles without a project, to check which files
 * a list yields and in which order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/generate/JarFolder.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/Files.h"
#include "tests/support/RecordingConsole.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The size field is not kept here: ReadJarData checks it against the length of content.
struct Entry {
    std::string name;
    std::uint64_t time = 0;
    std::string content;
};

// A file that cannot be opened gives an empty string, and ReadNumber then throws on the first byte
// of the count.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts the value together from little-endian bytes and moves at past them: 01 02 00 00 gives
// 0x0201, or 513. data.at throws std::out_of_range when the file ends too early, so a truncated
// file fails the test. Without the cast to unsigned char, a byte from 0x80 up could be
// sign-extended and set the bits above it.
std::uint64_t ReadNumber(const std::string& data, std::size_t& at, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= std::uint64_t(static_cast<unsigned char>(data.at(at + i))) << (8 * i);
    at += static_cast<std::size_t>(bytes);
    return value;
}

// Reads the JAR data file back; the whole file must be consumed.
std::vector<Entry> ReadJarData(const std::string& path) {
    const std::string data = ReadBytes(path);
    std::size_t at = 0;
    // The layout is a 4-byte count, then for each entry a zero-terminated name, an 8-byte time, a
    // 4-byte size and the content. One entry "\a.jar" with 7 content bytes makes 4 + 7 + 8 + 4 + 7
    // = 30 bytes.
    const std::uint64_t count = ReadNumber(data, at, 4);
    std::vector<Entry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        Entry entry;
        const std::size_t end = data.find('\0', at);
        entry.name = data.substr(at, end - at);
        at = end + 1;
        entry.time = ReadNumber(data, at, 8);
        const std::uint64_t size = ReadNumber(data, at, 4);
        // substr silently returns less when the data ends early, so the length is compared with
        // the size field afterwards.
        entry.content = data.substr(at, size);
        EXPECT_EQ(entry.content.size(), size);
        at += size;
        entries.push_back(entry);
    }
    EXPECT_EQ(at, data.size()) << "trailing bytes in " << path;
    return entries;
}

class JarData : public ::testing::Test {
protected:
    // The parent folders come first because an output stream does not create them. The temporary
    // stream closes at the end of its statement, so the content is in the file before the path is
    // handed out.
    std::string Make(const std::string& relative, const std::string& content = "PK-data") {
        const fs::path path = scratch_.Path() / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string Folder(const std::string& relative) {
        fs::create_directories(scratch_.Path() / relative);
        return scratch_ / relative;
    }
    std::string DataFile() const { return scratch_ / "packed.bin"; }

    // Gives true when a data file was written and false when the list led to no file to pack; a
    // bad piece surfaces as an exception instead.
    bool Generate(const std::string& embeddedJars) {
        project_.EmbeddedJars = embeddedJars;
        return project_.GenerateJars(DataFile(), &console_);
    }

    test::ScratchFolder scratch_;
    Project project_;
    test::RecordingConsole console_;
};

TEST_F(JarData, PacksNamesTimesSizesAndContentsInListOrder) {
    const std::string app = Make("lib/app.jar", "application bytes");
    const std::string empty = Make("lib/empty.zip", "");
    const std::string dll = Make("native/lib.dll", std::string(10000, '\x7f'));
    // Both "|" and ";" separate pieces, and the empty piece between the two semicolons is skipped
    // rather than reported as missing.
    ASSERT_TRUE(Generate(app + "|" + empty + ";;" + dll));

    const auto entries = ReadJarData(DataFile());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "\\app.jar");
    EXPECT_EQ(entries[0].content, "application bytes");
    // The stored time is the source file's last write time, not the time of generation.
    EXPECT_EQ(entries[0].time, platform::GetFileAttributes(app)->lastWriteTime);
    EXPECT_GT(entries[0].time, 116444736000000000ull);  // after 1970 in FILETIME units
    EXPECT_EQ(entries[1].name, "\\empty.zip");
    EXPECT_EQ(entries[1].content, "");
    EXPECT_EQ(entries[2].name, "\\lib.dll");  // named directly: any extension
    EXPECT_EQ(entries[2].content, std::string(10000, '\x7f'));
    EXPECT_EQ(console_.lines, (std::vector<std::string>{"Attaching " + app + " ...", "Attaching " + empty + " ...",
                                                        "Attaching " + dll + " ..."}));
}

TEST_F(JarData, WalksFoldersForJarAndZipFilesOnly) {
    Make("libs/a.jar");
    Make("libs/readme.txt");
    Make("libs/sub/b.ZIP", "b");
    Make("libs/x.jar/c.jar", "c");  // a folder named like a JAR is walked, never packed
    ASSERT_TRUE(Generate(scratch_ / "libs"));

    auto entries = ReadJarData(DataFile());
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    // Sorted because this test is about which files are taken; the order has a test of its own
    // below.
    std::sort(names.begin(), names.end());
    // Only the last part of a path is stored, so libs/sub/b.ZIP becomes "\b.ZIP". The extension is
    // matched in any case, and the name keeps its own spelling.
    EXPECT_EQ(names, (std::vector<std::string>{"\\a.jar", "\\b.ZIP", "\\c.jar"}));
}

TEST_F(JarData, WalksDepthFirstAndKeepsTheFolderAsWritten) {
    Make("deep/one/two/z.jar");
    // The extra slash is deliberate: the walk appends its own separator without tidying the text,
    // so the console shows deep//one/two/z.jar.
    const std::string folder = Folder("deep") + "/";
    ASSERT_TRUE(Generate(folder));
    EXPECT_EQ(console_.lines, std::vector<std::string>{"Attaching " + folder + "/one/two/z.jar ..."});
    EXPECT_EQ(ReadJarData(DataFile()).at(0).name, "\\z.jar");
}

TEST_F(JarData, TakesBackslashesOfWindowsProjectsAsSeparators) {
    Make("win/a.jar", "a");
    // Mixes slashes from the scratch path with backslashes. On Linux a backslash is an ordinary
    // file name character, so the piece is found only if it is translated first.
    const std::string piece = scratch_.Path().string() + "\\win\\a.jar";
    ASSERT_TRUE(Generate(piece));
    const auto entries = ReadJarData(DataFile());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "\\a.jar");
    EXPECT_EQ(entries[0].content, "a");
}

// The runtime joins the name to its extraction folder, so even a bare name
// gets its leading backslash.
TEST_F(JarData, ARelativePathIsFoundFromTheCurrentDirectory) {
    Make("rel.jar", "r");
    // The list below holds a bare name, so the current directory has to change before generating.
    test::ScopedCurrentDirectory inScratch(scratch_.Path());
    ASSERT_TRUE(Generate("rel.jar"));
    EXPECT_EQ(ReadJarData(DataFile()).at(0).name, "\\rel.jar");
    EXPECT_EQ(console_.lines, std::vector<std::string>{"Attaching rel.jar ..."});
}

TEST_F(JarData, EmptyFoldersGiveNoDataFile) {
    Folder("nothing/inside");
    Make("nothing/notes.txt");
    // Folders without a JAR are no error: the answer is false, and no empty data file is created.
    EXPECT_FALSE(Generate(scratch_ / "nothing"));
    EXPECT_FALSE(fs::exists(DataFile()));
}

TEST_F(JarData, AMissingPieceIsAReadErrorNamingIt) {
    const std::string missing = scratch_ / "missing.jar";
    try {
        // A good piece comes before the missing one, so the test also covers a failure after valid
        // input: no data file may remain.
        Generate(Make("ok.jar") + ";" + missing);
        FAIL() << "no exception";
    } catch (const FileReadException& error) {
        EXPECT_EQ(error.path, missing);
    }
    EXPECT_FALSE(fs::exists(DataFile()));
}

TEST_F(JarData, AnEmptyListIsAnInvalidClasspath) {
    try {
        Generate("");
        FAIL() << "no exception";
    } catch (const FileReadException& error) {
        // An empty list has no path to report, so the exception's path carries this fixed text.
        EXPECT_EQ(error.path, "Invalid CLASSPATH");
    }
}

// A piece with "%" is taken without a check; opening or reading it fails
// with the location and number users know from these errors.
TEST_F(JarData, UnopenableAndUnreadableFilesGiveWindowsStyleErrors) {
    struct Case {
        std::string piece;
        int line;
        std::uint32_t code;
    };
    // The first piece does not exist, so opening it fails with ENOENT. The second is a folder,
    // which Linux lets a program open for reading, so the error is EISDIR from the read. The
    // expected line tells the two failures apart.
    const Case cases[] = {
        {scratch_ / "%APPDATA%.jar", 581, ENOENT},
        {Folder("folder%"), 604, EISDIR},
    };
    for (const Case& c : cases) {
        try {
            Generate(c.piece);
            // ADD_FAILURE does not leave the test, as FAIL would, so the remaining case still
            // runs.
            ADD_FAILURE() << "no exception for " << c.piece;
        } catch (const Win32Exception& error) {
            EXPECT_STREQ(error.location, "Project::GenerateJars");
            EXPECT_EQ(error.line, c.line);
            EXPECT_EQ(error.errorCode, c.code);
        }
    }
}

TEST_F(JarData, RefusesFilesOfFourGibibytesOrMore) {
    const std::string huge = Make("huge.jar", "");
    // 4 << 30 is 4294967296, one more than the 4-byte size field can hold, which makes this the
    // smallest size to be refused.
    fs::resize_file(huge, 4ull << 30);  // sparse: no disk space used
    try {
        Generate(huge);
        FAIL() << "no exception";
    } catch (const RuntimeException& error) {
        EXPECT_NE(error.message.find(huge), std::string::npos) << error.message;
        EXPECT_NE(error.message.find("4 GiB"), std::string::npos) << error.message;
    }
}

// Duplicates are kept, so a file packed twice shows up as a name too many.
std::vector<std::string> SortedNames(const std::vector<Entry>& entries) {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    return names;
}

// Links back up the tree are walked once; nothing before or beside them is lost.
TEST_F(JarData, LinksThatLoopAreWalkedOnce) {
    Make("lib/a.jar", "a");
    Make("lib/sub/b.jar", "b");
    // A relative link target counts from the folder that holds the link: "../sub" in lib/sub is
    // lib/sub itself, and "." in lib is lib. A walk that followed both without remembering where
    // it had been would meet the same JARs again at each turn.
    fs::create_directory_symlink("../sub", scratch_.Path() / "lib/sub/back");
    fs::create_directory_symlink(".", scratch_.Path() / "lib/loop");
    ASSERT_TRUE(Generate(scratch_ / "lib"));
    EXPECT_EQ(SortedNames(ReadJarData(DataFile())), (std::vector<std::string>{"\\a.jar", "\\b.jar"}));
    EXPECT_EQ(console_.lines.size(), 2u);
}

TEST_F(JarData, AFileReachedByManyPathsIsPackedOnce) {
    const std::string jar = Make("lib/a.jar", "a");
    fs::create_symlink("a.jar", scratch_.Path() / "lib/alias.jar");
    fs::create_directory_symlink("lib", scratch_.Path() / "same-lib");
    // The same file is offered directly, through lib with its alias.jar, through the linked folder
    // and directly once more. Files are therefore matched by identity and not by path, and the
    // first mention decides the stored name and the console line.
    ASSERT_TRUE(Generate(jar + ";" + (scratch_ / "lib") + "|" + (scratch_ / "same-lib") + ";" + jar));
    const auto entries = ReadJarData(DataFile());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "\\a.jar");
    EXPECT_EQ(console_.lines, std::vector<std::string>{"Attaching " + jar + " ..."});
}

// A folder beyond the host's path length limit cannot be listed by its path:
// that fails generation naming it, rather than dropping what it holds.
TEST_F(JarData, AFolderThatCannotBeListedFailsNamingIt) {
    Make("deep/a.jar");
    const std::string segment(250, 'd');
    constexpr int Levels = 20;  // 5000 characters, past PATH_MAX
    std::string deepest = scratch_ / "deep";
    {
        // Steps into each new folder and creates the next by its short name, because the full path
        // would soon be refused as too long. deepest only records that path as text. The inner
        // block ends the directory change before generation starts.
        test::ScopedCurrentDirectory walk(deepest);
        for (int level = 0; level < Levels; ++level) {
            fs::create_directory(segment);
            fs::current_path(segment);
            deepest += "/" + segment;
        }
    }
    try {
        Generate(scratch_ / "deep");
        ADD_FAILURE() << "no exception";
    } catch (const FileReadException& error) {
        // rfind with position 0 tests for a prefix: the reported folder must lie on the chain just
        // built.
        EXPECT_EQ(deepest.rfind(error.path, 0), 0u) << error.path;
        EXPECT_GE(error.path.size(), std::size_t(PATH_MAX));
        // Taking off one segment and its slash gives the parent, which must still be within reach.
        // If "deep" has a path of 20 characters and PATH_MAX is 4096, level 16 has 4036 and level
        // 17 has 4287, so level 17 must be the one named.
        EXPECT_LT(error.path.size() - segment.size() - 1, std::size_t(PATH_MAX)) << "not the first out of reach";
    }
    EXPECT_FALSE(fs::exists(DataFile()));
    // Removed from half-way down, where relative paths still fit.
    test::ScopedCurrentDirectory halfWay(scratch_.Path() / "deep");
    // Ten of the twenty levels are about 2510 characters, so both the part removed here and the
    // part left behind stay below PATH_MAX.
    for (int level = 0; level < Levels / 2; ++level) fs::current_path(segment);
    fs::remove_all(segment);
}

// The file system's order differs between machines and folders; the name
// order does not, so launchers come out the same.
TEST(CollectEmbeddedFiles, TakesFolderEntriesInNameOrder) {
    test::ScratchFolder scratch;
    for (const char* name : {"z.jar", "b/y.zip", "b/a.jar", "m.txt", "a.jar", "B.jar"}) {
        fs::create_directories((scratch.Path() / name).parent_path());
        std::ofstream(scratch.Path() / name) << name;
    }
    // The piece is an absolute path, so the base folder "/elsewhere/" must not appear in the
    // result.
    const std::vector<std::string> files = CollectEmbeddedFiles(scratch.Path().string(), "/elsewhere/");
    const std::string root = scratch.Path().string() + platform::PathSeparator;
    const std::string b = root + "b" + platform::PathSeparator;
    // Names compare by bytes, which puts "B.jar" before "a.jar". Folder b is expanded at its own
    // place among the files, between a.jar and z.jar, and m.txt is left out.
    EXPECT_EQ(files,
              (std::vector<std::string>{root + "B.jar", root + "a.jar", b + "a.jar", b + "y.zip", root + "z.jar"}));
}

// Relative pieces are found in the project's folder, not the current one.
TEST(CollectEmbeddedFiles, TakesRelativePiecesInTheBaseFolder) {
    test::ScratchFolder project;
    fs::create_directories(project.Path() / "lib");
    std::ofstream(project.Path() / "lib/a.jar") << "a";
    std::ofstream(project.Path() / "b.jar") << "b";
    const std::string base = project.Path().string() + "/";
    // The piece with "%" comes back as written, with no base folder and its backslash kept, while
    // the folder lib is replaced by the file in it.
    EXPECT_EQ(
        CollectEmbeddedFiles("lib;b.jar|%APP%\\c.jar", base),
        (std::vector<std::string>{base + "lib" + platform::PathSeparator + "a.jar", base + "b.jar", "%APP%\\c.jar"}));
    try {
        CollectEmbeddedFiles("lib\\missing.jar", base);
        FAIL() << "a missing piece was taken";
    } catch (const FileReadException& error) {
        EXPECT_EQ(error.path, "lib\\missing.jar") << "named as the project writes it";
    }
}

}  // namespace
}  // namespace corvane
