#pragma once

#include <string>
#include <vector>

namespace corvane {

// How the tools of one tool folder build a launcher. The x86 folders hold GNU
// binutils and mingw-w64's C runtime; the ARM64 folder holds LLVM's tools,
// which differ in a few points that are described here, so that one link
// line serves every folder.
struct LauncherTarget {
    const char* platform;  // the tool folder's name
    // llvm-windres runs a compiler of its own whatever --preprocessor names,
    // so the script goes through cpp first and is compiled as it is.
    bool preprocessFirst;
    const char* resourceCompilerOptions;  // between the program name and the script
    // lld picks its kind of linker from the name it is started by; GNU ld
    // takes the line without one, as the x86 folders always had it.
    const char* linkerLead;
    std::vector<const char*> startObjects;
    const char* libraries;
    // lld 14 ignores SOURCE_DATE_EPOCH: its time is given on the command line.
    bool timestampOnCommandLine;
};

// The folder's description; "w64" for a name that is neither "w32" nor "a64".
const LauncherTarget& LauncherTargetOf(const std::string& platform);

// Whether the program folder of this host can hold the platform's tools:
// there is no Windows-hosted LLVM for the ARM64 folder.
bool HostHasToolsFor(const std::string& platform);

// Printed instead of building a launcher whose tools this host lacks; %s is
// the target as the project names it.
inline constexpr char Arm64NeedsLinuxNote[] =
    "Note: ARM64 launchers need the Linux program of Corvane; %s was not generated.";

}  // namespace corvane
