// Loads a project from arbitrary bytes and, when it loads, composes its
// resource script and packs its JARs as generation does, without running a
// tool. It must never crash, leak or hang; a composition that succeeds must
// give a script from which the resource compiler reads exactly the project's
// texts and files, and JAR data holding every archive named once; work files
// never outlive it.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <variant>
#include <vector>

#include "core/generate/ResourceScript.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "fuzz/support/JarDataCheck.h"
#include "fuzz/support/Sandbox.h"
#include "fuzz/support/ScriptExpectations.h"
#include "fuzz/support/ScriptReader.h"

namespace {

using corvane::fuzz::ReadScript;

// Formats every line as a real console would, and shows none.
class SilentConsole : public corvane::ConsoleInterface {
public:
    void Print(const char* format, ...) override {
        std::vector<char> line(ConsoleBufferSize);
        va_list arguments;
        va_start(arguments, format);
        std::vsnprintf(line.data(), line.size(), format, arguments);
        va_end(arguments);
    }
};

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "fault: %s\n", what.c_str());
    std::abort();
}

void CheckScript(const corvane::Project& project, const std::string& script) {
    std::variant<ReadScript, std::string> read = corvane::fuzz::ReadResourceScript(script);
    if (const auto* reason = std::get_if<std::string>(&read)) Fault("unsound script: " + *reason);
    const ReadScript& resources = std::get<ReadScript>(read);
    if (auto fault = corvane::fuzz::FindScriptFault(project, resources)) Fault(*fault);
    for (const ReadScript::FileResource& file : resources.files)
        if (file.type == "RCDATA")
            if (auto fault = corvane::fuzz::FindJarDataFault(
                    file.path, project.EmbeddedJars, std::filesystem::path(project.ProjectFile).parent_path().string()))
                Fault(*fault);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static corvane::fuzz::Sandbox sandbox;
    std::ofstream(sandbox.ProjectFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    corvane::Project project;
    try {
        project.Load(sandbox.ProjectFile());
    } catch (const corvane::CppException&) {
        return 0;  // not a project file
    }
    if (!corvane::fuzz::Sandbox::Holds(project)) return -1;  // kept out of the corpus

    {
        // Relative paths are the project folder's, whatever the current one.
        corvane::WorkFiles workFiles;
        SilentConsole console;
        try {
            CheckScript(project, corvane::ComposeResourceScript(project, &console, workFiles));
        } catch (const corvane::CppException&) {
            // Refused: a missing file, a text too long for its resource, ...
        }
    }
    if (!std::filesystem::is_empty(sandbox.WorkFolder())) Fault("a work file outlived its generation");
    return 0;
}
