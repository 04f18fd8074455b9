/*
 * Answers what depends on the machine a test run targets: which Wine to start, where cases and the
 * test JVM lie, and how a host path looks from Windows. The answers rest on MachineOfTheRun, which
 * reads the environment at each call, so they agree as long as that variable stays unchanged. The
 * folders themselves are compile-time macros.
 */
#include "tests/runtime/support/TestMachine.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvane::test {

namespace fs = std::filesystem;

namespace {

// The emulated Wine sees "/" as its sysroot on Z:, so the ARM64 run maps a
// drive of its own to the work folder (scripts/arm64-wine.sh).
constexpr char arm64WorkDrive[] = "T:";

std::string WithBackslashes(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

}  // namespace

TestMachine MachineOfTheRun() {
    const char* machine = std::getenv("CORVANE_TEST_MACHINE");
    // An unset variable, or a value other than "arm64", means x64.
    return machine && std::string(machine) == "arm64" ? TestMachine::Arm64 : TestMachine::X64;
}

unsigned short OwnMachine() { return MachineOfTheRun() == TestMachine::X64 ? 0x8664 : 0xAA64; }

std::string OwnMachineName() { return MachineOfTheRun() == TestMachine::X64 ? "64-bit" : "ARM64"; }

std::vector<std::string> WineCommand() {
    if (MachineOfTheRun() == TestMachine::X64) return {"wine"};
    return {CORVANE_TEST_ARM64_WINE_STATE "/wine"};
}

std::string WineUnavailableReason() {
    if (MachineOfTheRun() == TestMachine::X64) return {};
    std::ifstream skip(std::string(CORVANE_TEST_ARM64_WINE_STATE) + "/skip");
    // The file's existence decides and its text is merely the reason, so an empty file still makes
    // the run unavailable.
    if (!skip) return {};
    std::ostringstream text;
    text << skip.rdbuf();
    std::string reason = text.str();
    while (!reason.empty() && reason.back() == '\n') reason.pop_back();
    return "ARM64 Wine unavailable: " + reason;
}

std::string WorkFolder() {
    return MachineOfTheRun() == TestMachine::X64 ? CORVANE_TEST_WORK_DIR : CORVANE_TEST_ARM64_WORK_DIR;
}

std::string TestJvmFolder() {
    return MachineOfTheRun() == TestMachine::X64 ? CORVANE_TEST_JVM_DIR : CORVANE_TEST_JVM_ARM64_DIR;
}

std::string WindowsFormOf(const std::string& unixPath) {
    const fs::path path = fs::absolute(unixPath).lexically_normal();
    if (MachineOfTheRun() == TestMachine::Arm64) {
        const fs::path below = path.lexically_relative(fs::path(WorkFolder()).lexically_normal());
        // With work folder /w, the path /w/a/b.txt gives a/b.txt and so T:\a\b.txt, and /w itself
        // gives "." and so T:\. A path outside starts with ".." and falls through to Z:.
        if (!below.empty() && *below.begin() != "..")
            return WithBackslashes(std::string(arm64WorkDrive) + "/" + (below == "." ? "" : below.string()));
    }
    return "Z:" + WithBackslashes(path.string());
}

}  // namespace corvane::test
