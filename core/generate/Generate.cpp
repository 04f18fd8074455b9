#include <optional>
#include <string>

#include "core/generate/ResourceCompilerInput.h"
#include "core/generate/ResourceScript.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/File.h"

namespace corvane {

void Project::Generate(ConsoleInterface* console) const {
    if (console != nullptr) console->Print("Generating executable ...");

    WorkFiles workFiles;  // deletes the script, the object and the JAR data on every exit
    const std::string scriptPath = workFiles.Choose(".rc");
    const std::string objectPath = workFiles.Choose(".o");
    // Refused before anything is written, rather than after the JARs are packed.
    if (!TargetExe.empty() || !TargetExe64.empty()) CheckResourceCompilerInput(scriptPath);
    {
        std::optional<platform::File> script = platform::File::CreateForWriting(scriptPath);
        if (!script) throw FileWriteException(scriptPath);
        const std::string text = ComposeResourceScript(*this, console, workFiles);
        if (!script->Write(text) || !script->Close()) throw FileWriteException(scriptPath);
    }

    const struct {
        const char* platform;
        const std::string& target;
    } builds[] = {{"w32", TargetExe}, {"w64", TargetExe64}};
    for (const auto& build : builds) {
        if (build.target.empty()) continue;
        BuildExecutable(build.platform, scriptPath, objectPath, build.target);
        if (console != nullptr)
            console->Print("Corvane executable generated: %s", ResolvePath(build.target).c_str());
    }
}

}  // namespace corvane
