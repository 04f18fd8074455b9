/*
 * Finds the build description for a platform name in a fixed table, and tells whether this host
 * can run the tools for it.
 */
#include "core/generate/LauncherTargets.h"

#include "core/generate/ToolNames.h"

namespace corvane {

// The table is static, so the returned reference stays valid after the call.
const LauncherTarget& LauncherTargetOf(const std::string& platform) {
    static const char* const x86Libraries =
        "-lruntime -lmingw32 -lgcc -lmoldname -lmingwex "
        "-lmsvcrt -lgdi32 -luser32 -lkernel32 -ladvapi32 -lshell32 -lcomctl32";
    static const LauncherTarget targets[] = {
        {"w32", false, PreprocessorOption, "", {"crt2.o", "crtbegin.o", "crtend.o"}, x86Libraries, false},
        {"w64", false, PreprocessorOption, "", {"crt2.o", "crtbegin.o", "crtend.o"}, x86Libraries, false},
        {"a64",
         true,
         "--target=aarch64-w64-mingw32 --no-preprocess",
         "ld -m arm64pe ",
         {"start.o"},
         "-lruntime -lmsvcrt -lkernel32",
         true}};
    for (const LauncherTarget& target : targets)
        if (platform == target.platform) return target;
    // Index 1 is the "w64" row; a row inserted before it would change the fallback.
    return targets[1];
}

bool HostHasToolsFor(const std::string& platform) {
#ifdef _WIN32
    // Decided when Corvane itself is compiled, by the system it is compiled for.
    return platform != "a64";
#else
    static_cast<void>(platform);
    return true;
#endif
}

}  // namespace corvane
