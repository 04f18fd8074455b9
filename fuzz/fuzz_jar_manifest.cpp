// Reads the manifest of an executable JAR made of arbitrary bytes, as the
// editor does: the program folder's archive tool extracts it, the core takes
// the main class and the class path. It must succeed, or fail with the read
// error naming the JAR; never crash, leak or hang, and never touch any other
// field of the project.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "fuzz/support/InputFile.h"

namespace {

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fault: %s\n", what.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No trace file from the user's settings.
    ::setenv("CORVANE_SETTINGS_FILE", "/nonexistent/corvane-fuzz.ini", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static corvane::fuzz::InputFile file(".jar");
    const std::string& jar = file.Write(data, size);
    corvane::Project project;
    project.AppOptions = "left over";
    try {
        const bool executable = project.ReadJarManifest(jar);
        if (executable && project.AppClass.empty()) Fault("an executable JAR without a main class");
        const std::string ownEntry = std::filesystem::path(jar).filename().string() + ";|";
        if (!project.Classpath.starts_with(ownEntry)) Fault("the class path does not begin with the JAR itself");
        corvane::Project expected;
        expected.AppClass = project.AppClass;
        expected.Classpath = project.Classpath;
        if (!(project == expected)) Fault("fields other than AppClass and Classpath differ from the defaults");
    } catch (const corvane::FileReadException& error) {
        if (error.path != jar) Fault("a read error naming " + error.path);
    } catch (const corvane::CppException& error) {
        Fault("an unexpected error of kind " + std::to_string(error.kind));
    }
    return 0;
}
