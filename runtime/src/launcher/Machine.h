#pragma once

#include "base/String.h"
#include "base/Vector.h"
#include "launcher/JavaSearch.h"

namespace corvane::runtime {

// Processors as a PE header's machine field names them
// (IMAGE_FILE_MACHINE_...); a launcher loads only a jvm.dll of its own.
namespace Machine {
inline constexpr unsigned short I386 = 0x014C;
inline constexpr unsigned short Amd64 = 0x8664;
inline constexpr unsigned short Arm64 = 0xAA64;
}  // namespace Machine

// The machine of a build for an ARM processor or not, with pointers of this
// size: an ARM64 build is as 64-bit as an x64 one but loads other DLLs.
unsigned short MachineOfBuild(bool arm, unsigned pointerSize);

// The processor the launcher itself is built for.
inline unsigned short OwnMachine() {
#if defined(__aarch64__)
    return MachineOfBuild(true, static_cast<unsigned>(sizeof(void*)));
#else
    return MachineOfBuild(false, static_cast<unsigned>(sizeof(void*)));
#endif
}

// "32-bit", "64-bit", "ARM64" or "other processor".
const wchar_t* MachineName(unsigned short machine);

// One line naming the runtimes a launcher of `launcherMachine` passed over
// for their processor, and why; empty when there are none.
WString ForeignRuntimeNote(const Vector<ForeignRuntime>& foreign, unsigned short launcherMachine);

}  // namespace corvane::runtime
