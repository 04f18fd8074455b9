// Launcher images as built from the runtime: 32-bit ones cannot run here, so
// they (and the 64-bit ones) are checked by their headers, imports and
// resources, read back with the toolchain.

#include <filesystem>
#include <fstream>

#include "tests/runtime/support/LauncherBuilder.h"
#include "tests/runtime/support/Subprocess.h"
#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

// Builds one launcher image for each pairing of 32-bit or 64-bit with console or graphical, and
// checks it without running it. The parameterised test passes an ImageCase to the builder, reads
// three header fields of the finished file into PeFacts, then has objdump list the imports and
// windres turn the resources back into text. The header fields are parsed here by hand, while the
// other two checks search the tools' output for expected or unwanted strings.
struct ImageCase {
    bool target64;
    bool console;
};

struct PeFacts {
    unsigned machine = 0;
    unsigned magic = 0;
    unsigned subsystem = 0;
};

PeFacts ReadPeFacts(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads two bytes, low one first: 0x64 0x86 gives 0x8664. The casts to unsigned char keep
    // bytes from 0x80 up from being sign-extended into the higher bits. at() throws on a truncated
    // or unreadable file, so the test fails instead of reading past the end.
    auto u16 = [&](size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes.at(at)) |
                                     static_cast<unsigned char>(bytes.at(at + 1)) << 8);
    };
    // The 32-bit offset of the PE signature, joined from two halves; the shift binds tighter than
    // the OR.
    size_t pe = u16(0x3C) | u16(0x3E) << 16;
    PeFacts facts;
    // The explicit length keeps the two NUL bytes, which a plain literal would lose. Without the
    // signature the facts stay 0, a value no expectation below accepts.
    if (bytes.compare(pe, 4, std::string("PE\0\0", 4)) != 0) return facts;
    facts.machine = u16(pe + 4);
    // The optional header starts after the 4-byte signature and the 20-byte COFF header, hence 24.
    facts.magic = u16(pe + 24);
    facts.subsystem = u16(pe + 24 + 68);  // same offset in PE32 and PE32+
    return facts;
}

class LauncherImageTest : public WineTest, public ::testing::WithParamInterface<ImageCase> {};

TEST_P(LauncherImageTest, HasTheRightHeadersImportsAndResources) {
    const ImageCase& c = GetParam();
    LauncherSetup setup;
    setup.target64 = c.target64;
    setup.console = c.console;
    setup.settings[1001] = "1.8";
    setup.settings[1004] = "lib\\a.jar;b.jar";
    setup.settings[1011] = "Größe";
    setup.embedded = {{"\\app.jar", 1, "content"}};
    std::string exe = Build(setup);

    PeFacts facts = ReadPeFacts(exe);
    // 0x8664 is x86-64 and 0x14C is i386; below, 0x20B marks PE32+ and 0x10B PE32, and subsystem 3
    // is console, 2 graphical.
    EXPECT_EQ(facts.machine, c.target64 ? 0x8664u : 0x14Cu);
    EXPECT_EQ(facts.magic, c.target64 ? 0x20Bu : 0x10Bu);
    EXPECT_EQ(facts.subsystem, c.console ? 3u : 2u);

    std::string prefix = c.target64 ? "x86_64-w64-mingw32-" : "i686-w64-mingw32-";
    ProcessResult imports = RunProgram({prefix + "objdump", "-p", exe});
    // Must stop the test here: the searches for avoided DLLs would all pass on the empty output of
    // a failed run.
    ASSERT_EQ(imports.exitCode, 0) << imports.err;
    for (const char* dll : {"KERNEL32.dll", "msvcrt.dll"})
        EXPECT_NE(imports.out.find(std::string("DLL Name: ") + dll), std::string::npos) << dll;
    // Nothing beyond the C runtime, and no window, shell or registry DLL at
    // start-up (each is loaded when it is needed).
    for (const char* avoided :
         {"libstdc++", "libgcc_s", "libwinpthread", "USER32", "SHELL32", "GDI32", "COMCTL32", "ADVAPI32"})
        EXPECT_EQ(imports.out.find(avoided), std::string::npos) << avoided;

    ProcessResult resources = RunProgram({prefix + "windres", "-i", exe, "-O", "rc"});
    ASSERT_EQ(resources.exitCode, 0) << resources.err;
    EXPECT_NE(resources.out.find("1001, \"1.8\""), std::string::npos);
    // Four backslashes here are two in the resource script, which escapes the single one of the
    // setting.
    EXPECT_NE(resources.out.find("1004, \"lib\\\\a.jar;b.jar\""), std::string::npos);
    // Not set by this test, so the resource holds the placeholder text.
    EXPECT_NE(resources.out.find("1002, \"<null>\""), std::string::npos);
    EXPECT_NE(resources.out.find("1 DIALOG"), std::string::npos);
    EXPECT_NE(resources.out.find("1 RCDATA"), std::string::npos);
    // The stored message keeps its %s; the version is filled in only when the launcher reports the
    // error.
    EXPECT_NE(resources.out.find("Unable to locate suitable Java Runtime (min %s) on this machine."),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Targets, LauncherImageTest,
                         ::testing::Values(ImageCase{false, true}, ImageCase{false, false}, ImageCase{true, true},
                                           ImageCase{true, false}),
                         [](const ::testing::TestParamInfo<ImageCase>& info) {
                             // Test names may hold only letters, digits and underscores, and must
                             // differ: {false, true} becomes w32_console.
                             return std::string(info.param.target64 ? "w64" : "w32") +
                                    (info.param.console ? "_console" : "_graphical");
                         });

}  // namespace
}  // namespace corvane::test
