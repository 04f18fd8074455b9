#include "tests/runtime/support/Toolchain.h"

namespace corvane::test {

const Toolchain& Toolchain::W64() {
    static const Toolchain tools{"x86_64-w64-mingw32-windres",
                                 "x86_64-w64-mingw32-ld",
                                 CORVANE_TEST_PROGRAM_DIR "/w64",
                                 CORVANE_TEST_MINGW64_LIB "/crt2.o",
                                 CORVANE_TEST_GCC64_LIB "/crtbegin.o",
                                 CORVANE_TEST_GCC64_LIB "/crtend.o",
                                 {CORVANE_TEST_MINGW64_LIB, CORVANE_TEST_GCC64_LIB}};
    return tools;
}

const Toolchain& Toolchain::W32() {
    static const Toolchain tools{"i686-w64-mingw32-windres",
                                 "i686-w64-mingw32-ld",
                                 CORVANE_TEST_PROGRAM_DIR "/w32",
                                 CORVANE_TEST_MINGW32_LIB "/crt2.o",
                                 CORVANE_TEST_GCC32_LIB "/crtbegin.o",
                                 CORVANE_TEST_GCC32_LIB "/crtend.o",
                                 {CORVANE_TEST_MINGW32_LIB, CORVANE_TEST_GCC32_LIB}};
    return tools;
}

}  // namespace corvane::test
