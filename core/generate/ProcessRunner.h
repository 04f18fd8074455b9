#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace corvane {

// The name for the pipe of the next run where the host's pipe needs one
// (the POSIX runner's anonymous pipe does not): process, thread, tick count
// and a call counter, in upper-case hex. Each call takes a new name.
std::string NextRunPipeName();

inline constexpr std::size_t NoOutputLimit = std::numeric_limits<std::size_t>::max();

// Runs a program and appends everything it writes to stdout and stderr, in
// write order, to `output`. `program` none: the first word of the command line
// names it. A tool that writes more than `outputLimit` bytes is stopped.
// Returns the exit code, or -1 when the runner itself failed or stopped the
// tool (then `output` ends with the error line).
int RunProcess(const std::optional<std::string>& program, const std::string& commandLine,
               const std::optional<std::string>& folder, std::string& output, std::size_t outputLimit = NoOutputLimit);

}  // namespace corvane
