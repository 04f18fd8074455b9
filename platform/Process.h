#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::platform {

// One tool run whose standard output and standard error reach the caller
// through one pipe, in write order. Standard input is the null device; the
// tool gets no window (on POSIX: its own process group) and no shell is ever
// involved.
struct ProcessLaunch {
    std::string runName;                 // the pipe's name on Windows; the POSIX pipe has none
    std::optional<std::string> program;  // none: the first word of the command line names it
    std::string commandLine;             // the whole command line, split by the Windows rules
    std::optional<std::string> folder;   // none: the caller's current directory
    // More output than this stops the tool and fails the run (OutputLimit).
    std::size_t outputLimit = std::numeric_limits<std::size_t>::max();
};

enum class RunFailure {
    None,
    CreatePipe,
    OpenPipeClient,
    ConnectPipe,
    StartProcess,
    Wait,
    PeekPipe,
    ReadPipe,
    OutputLimit
};

struct RunOutcome {
    RunFailure failure = RunFailure::None;
    int exitCode = -1;  // valid when failure is None
};

// Runs the tool to its end, appending everything it writes to `output`.
// Returns as soon as the tool has ended and its output is collected.
RunOutcome RunWithCapturedOutput(const ProcessLaunch& launch, std::string& output);

// The words of a command line by the Windows rules: the first word (the
// program name) runs to the next blank or, when quoted, to the next quote;
// the others follow the C runtime rules for quotes and backslashes.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

std::uint32_t CurrentProcessId();
std::uint32_t CurrentThreadId();
// Milliseconds since the system started, wrapping at 32 bits.
std::uint32_t TickCount();

}  // namespace corvane::platform
