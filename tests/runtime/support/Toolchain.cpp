/*
 * Holds three fixed sets of link tools and inputs for test launchers, for x86-64, 32-bit x86 and
 * ARM64. An accessor builds its set on the first call and returns a reference to that same object
 * afterwards, so callers can keep the reference. Paths are joined by literal concatenation, so the
 * macros must expand to string literals.
 */
#include "tests/runtime/support/Toolchain.h"

namespace corvane::test {

namespace {

// Shared by W64 and W32. GNU ld searches static libraries in the order given, so a library has to
// come before those it draws symbols from.
const std::vector<std::string> mingwLibraries = {"-lmingw32",  "-lgcc",     "-lmoldname", "-lmingwex",
                                                 "-lmsvcrt",   "-lgdi32",   "-luser32",   "-lkernel32",
                                                 "-ladvapi32", "-lshell32", "-lcomctl32"};

}  // namespace

const Toolchain& Toolchain::W64() {
    static const Toolchain tools{
        {"x86_64-w64-mingw32-windres"},
        "x86_64-w64-mingw32-ld",
        {},
        CORVANE_TEST_PROGRAM_DIR "/w64",
        {CORVANE_TEST_MINGW64_LIB "/crt2.o", CORVANE_TEST_GCC64_LIB "/crtbegin.o", CORVANE_TEST_GCC64_LIB "/crtend.o"},
        {CORVANE_TEST_MINGW64_LIB, CORVANE_TEST_GCC64_LIB},
        mingwLibraries};
    return tools;
}

const Toolchain& Toolchain::W32() {
    static const Toolchain tools{
        {"i686-w64-mingw32-windres"},
        "i686-w64-mingw32-ld",
        {},
        CORVANE_TEST_PROGRAM_DIR "/w32",
        {CORVANE_TEST_MINGW32_LIB "/crt2.o", CORVANE_TEST_GCC32_LIB "/crtbegin.o", CORVANE_TEST_GCC32_LIB "/crtend.o"},
        {CORVANE_TEST_MINGW32_LIB, CORVANE_TEST_GCC32_LIB},
        mingwLibraries};
    return tools;
}

// The a64 folder's own tools, as the generator runs them; the test scripts
// need no preprocessing.
const Toolchain& Toolchain::A64() {
    // start.o is the sole start-up object here, in place of the crt2.o, crtbegin.o and crtend.o of
    // the other two sets.
    static const Toolchain tools{
        {CORVANE_TEST_PROGRAM_DIR "/a64/windres", "--target=aarch64-w64-mingw32", "--no-preprocess"},
        CORVANE_TEST_PROGRAM_DIR "/a64/ld",
        {"-m", "arm64pe"},
        CORVANE_TEST_PROGRAM_DIR "/a64",
        {CORVANE_TEST_PROGRAM_DIR "/a64/start.o"},
        {},
        {"-lmsvcrt", "-lkernel32"}};
    return tools;
}

}  // namespace corvane::test
