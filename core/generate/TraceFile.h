#pragma once

#include <optional>
#include <string>

#include "platform/File.h"

namespace corvane {

// The trace of the tool runs of one build or manifest read, in the file that
// the setting "TraceFile" names (created anew). Without the setting, or when
// the file cannot be created, nothing is recorded.
class TraceFile {
public:
    TraceFile();

    // "cmd: [program] command line" and "out: output".
    void Record(const std::string& program, const std::string& commandLine, const std::string& output);

private:
    std::optional<platform::File> file_;
};

}  // namespace corvane
