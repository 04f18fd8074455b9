#pragma once

#include <string>
#include <vector>

namespace corvane::test {

// The cross tools and files a test launcher is linked from: the generator's
// link line with the runtime from the program folder.
struct Toolchain {
    std::vector<std::string> resourceCompiler;  // before the script and the object
    std::string linker;
    std::vector<std::string> linkerOptions;  // before the generator's own options
    std::string runtimeDir;                  // c.o, w.o, libruntime.a
    std::vector<std::string> startupObjects;
    std::vector<std::string> libraryDirs;
    std::vector<std::string> libraries;  // after -lruntime, as -l options

    static const Toolchain& W64();
    static const Toolchain& W32();
    // LLVM's tools with the ARM64 runtime, start-up object and import
    // libraries of the a64 tool folder.
    static const Toolchain& A64();
};

}  // namespace corvane::test
