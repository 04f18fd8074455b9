// Loads a project from arbitrary bytes: it must load or fail with the core's
// error, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "fuzz/support/InputFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static corvane::fuzz::InputFile file(".cvp");
    const std::string& path = file.Write(data, size);
    corvane::Project project;
    try {
        project.Load(path);
    } catch (const corvane::CppException&) {
        // Not a project file: the expected failure.
    }
    return 0;
}
