#pragma once

#include <optional>
#include <string>

namespace corvane {

// The name for the pipe of the next run where the host's pipe needs one
// (the POSIX runner's anonymous pipe does not): process, thread, tick count
// and a call counter, in upper-case hex. Each call takes a new name.
std::string NextRunPipeName();

// Runs a program and appends everything it writes to stdout and stderr, in
// write order, to `output`. `program` none: the first word of the command line
// names it. Returns the exit code, or -1 when the runner itself failed (then
// `output` ends with the error line).
int RunProcess(const std::optional<std::string>& program, const std::string& commandLine,
               const std::optional<std::string>& folder, std::string& output);

}  // namespace corvane
