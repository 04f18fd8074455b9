#pragma once

#include <string>
#include <vector>

namespace corvane::test {

// The machine of the launchers a Wine test run builds and runs: x64 under
// the host's Wine, or ARM64 under the emulated arm64 Wine. ctest picks ARM64
// for the tests labelled arm64 (CORVANE_TEST_MACHINE=arm64); the test cases
// are the same for both.
enum class TestMachine { X64, Arm64 };

TestMachine MachineOfTheRun();
// The run's launchers' PE machine (IMAGE_FILE_MACHINE_...) and the name the
// launcher's messages give it.
unsigned short OwnMachine();
std::string OwnMachineName();

// The command that runs a Windows program, before the program's own path.
std::vector<std::string> WineCommand();
// Why this run cannot start programs at all; empty when it can.
std::string WineUnavailableReason();
// The folder below which the tests lay out their cases.
std::string WorkFolder();
// The folder of the test JVM built for the run's machine.
std::string TestJvmFolder();
// The Windows form of a path below the work folder, for the run's Wine.
std::string WindowsFormOf(const std::string& unixPath);

}  // namespace corvane::test
