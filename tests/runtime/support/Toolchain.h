#pragma once

#include <string>
#include <vector>

namespace corvane::test {

// The cross tools and files a test launcher is linked from: the generator's
// link line with the runtime from the program folder.
struct Toolchain {
    std::string windres;
    std::string ld;
    std::string runtimeDir;  // c.o, w.o, libruntime.a
    std::string crt2;
    std::string crtBegin;
    std::string crtEnd;
    std::vector<std::string> libraryDirs;

    static const Toolchain& W64();
    static const Toolchain& W32();
};

}  // namespace corvane::test
