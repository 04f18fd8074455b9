/*
 * Runs a program through the platform layer and reduces the outcome to an exit code and an output
 * text. RunProcess takes a new pipe name for each run, and a failure of the runner itself becomes
 * an error line in the output. The counter behind the names is shared by all runs in the process.
 */
#include "core/generate/ProcessRunner.h"

#include <cstdio>

#include "platform/Process.h"

namespace corvane {

namespace {

// Taken and then incremented on every run, so two runs of one program never
// share a name, even within one millisecond.
std::uint32_t runCounter = 0;

const char* FailureLine(platform::RunFailure failure) {
    switch (failure) {
    case platform::RunFailure::CreatePipe:
        return "ERROR: Unable to create pipe for input.\n";
    case platform::RunFailure::OpenPipeClient:
        return "ERROR: Unable to create pipe reader for input.\n";
    case platform::RunFailure::ConnectPipe:
        return "ERROR: Unable to connect pipe for input.\n";
    case platform::RunFailure::StartProcess:
        return "ERROR: Unable to create required process.\n";
    case platform::RunFailure::Wait:
        return "ERROR: Process has stopped responding.\n";
    case platform::RunFailure::PeekPipe:
        return "ERROR: Error peeking pipe.\n";
    case platform::RunFailure::ReadPipe:
        return "ERROR: Error reading pipe.\n";
    case platform::RunFailure::OutputLimit:
        return "ERROR: Process output too large; process stopped.\n";
    case platform::RunFailure::None:
        break;
    }
    // Reached for None, where there is nothing to report.
    return "";
}

}  // namespace

std::string NextRunPipeName() {
    char name[96];
    // The fixed part has 17 characters, and four numbers of up to 8 digits with 3 underscores add
    // at most 35, so 96 bytes are enough.
    std::snprintf(name, sizeof name, "\\\\.\\pipe\\CORVANE_%X_%X_%X_%X", platform::CurrentProcessId(),
                  platform::CurrentThreadId(), platform::TickCount(), runCounter++);
    return name;
}

int RunProcess(const std::optional<std::string>& program, const std::string& commandLine,
               const std::optional<std::string>& folder, std::string& output, std::size_t outputLimit) {
    const platform::ProcessLaunch launch{NextRunPipeName(), program, commandLine, folder, outputLimit};
    const platform::RunOutcome outcome = platform::RunWithCapturedOutput(launch, output);
    // A nonzero exit code of the program is no runner failure: it is returned as it is, without an
    // error line.
    if (outcome.failure == platform::RunFailure::None) return outcome.exitCode;
    // Appended, so that the output captured before the failure stays in front of the error line.
    output += FailureLine(outcome.failure);
    return -1;
}

}  // namespace corvane
