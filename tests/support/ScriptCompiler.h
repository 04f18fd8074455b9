#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "tests/support/ResourceFile.h"
#include "tests/support/TestSupport.h"

namespace corvane::test {

// Runs the program folder's resource compiler as the toolchain does (tool
// folder as current directory, ./cpp as preprocessor). Returns its exit code.
inline int RunResourceCompiler(const std::string& arguments, std::string& output) {
    ScopedCurrentDirectory inToolFolder(ToolFilePath("w64", ""));
    return RunProcess(std::nullopt, "windres " + arguments, std::nullopt, output);
}

// Compiles a resource script and reads the resources back.
inline std::vector<Resource> CompileScript(const std::string& script, const ScratchFolder& scratch) {
    const std::string rc = scratch / "compiled.rc";
    const std::string res = scratch / "compiled.res";
    std::ofstream(rc, std::ios::binary) << script;
    std::string output;
    const int result = RunResourceCompiler("--preprocessor=./cpp -O res \"" + rc + "\" \"" + res + "\"", output);
    if (result != 0) throw std::runtime_error("windres failed: " + output);
    return ReadResFile(res);
}

}  // namespace corvane::test
