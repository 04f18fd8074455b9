#pragma once

#include <map>
#include <string>
#include <vector>

namespace corvane::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with extra environment variables, waits for it and
// returns what it wrote. Test support only.
ProcessResult RunProgram(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env = {},
                         const std::string& folder = {});

}  // namespace corvane::test
