/*
 * Runs a whole generation: one resource script is composed from the project, then a launcher is
 * built from it for each platform that has a target path and whose tools the host has. The
 * resource compilers and the script's path are dealt with first, so that a refusal comes before
 * the costly work. Failures leave as exceptions, and a launcher finished before one is not taken
 * back here.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/generate/LauncherTargets.h"
#include "core/generate/Paths.h"
#include "core/generate/ResourceCompilerInput.h"
#include "core/generate/ResourceScript.h"
#include "core/generate/ToolDigestChecks.h"
#include "core/generate/ToolNames.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/File.h"

namespace corvane {

void Project::Generate(ConsoleInterface* console) const {
    if (console != nullptr) console->Print("Generating executable ...");

    // `target` refers to the project's own strings, so the table must not outlive the project. An
    // empty target means that this launcher is not wanted.
    const struct {
        const char* platform;
        const std::string& target;
        const char* announcement;  // printed before the build; none for the x86 launchers
    } builds[] = {{"w32", TargetExe, nullptr},
                  {"w64", TargetExe64, nullptr},
                  {"a64", TargetExeArm64, "Generating ARM64 executable ..."}};
    const auto builtHere = [](const auto& build) { return !build.target.empty() && HostHasToolsFor(build.platform); };
    // The resource compilers are digested while the script is composed.
    ToolDigestChecks toolDigests;
    // Stays empty when nothing can be built on this host; the check of the script's path is then
    // skipped.
    std::vector<std::string> resourceCompilers;
    for (const auto& build : builds)
        if (builtHere(build)) resourceCompilers.push_back(ToolFilePath(build.platform, ResourceCompilerTool));
    toolDigests.Prefetch(resourceCompilers);

    WorkFiles workFiles;  // deletes the script, the object and the JAR data on every exit
    const std::string scriptPath = workFiles.Choose(".rc");
    const std::string objectPath = workFiles.Choose(".o");
    // Refused before anything is written, rather than after the JARs are packed.
    if (!resourceCompilers.empty()) CheckResourceCompilerInput(scriptPath);
    {
        // Opened before composing, so a path that cannot be written fails before the JARs are
        // packed. The block ends with the script closed, ready for the builds to read.
        std::optional<platform::File> script = platform::File::CreateForWriting(scriptPath);
        if (!script) throw FileWriteException(scriptPath);
        const std::string text = ComposeResourceScript(*this, console, workFiles);
        if (!script->Write(text) || !script->Close()) throw FileWriteException(scriptPath);
    }

    for (const auto& build : builds) {
        if (build.target.empty()) continue;
        // A target this host cannot build is reported and passed over, not treated as a failure;
        // the others are still built.
        if (!HostHasToolsFor(build.platform)) {
            if (console != nullptr) console->Print(Arm64NeedsLinuxNote, build.target.c_str());
            continue;
        }
        if (console != nullptr && build.announcement != nullptr) console->Print("%s", build.announcement);
        // The builds share one script and one object path, so they have to run one after the
        // other.
        BuildExecutable(build.platform, scriptPath, objectPath, build.target, toolDigests);
        if (console != nullptr) console->Print("Corvane executable generated: %s", ResolvePath(build.target).c_str());
    }
}

}  // namespace corvane
