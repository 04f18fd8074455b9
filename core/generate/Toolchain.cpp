#include <optional>
#include <string>

#include "core/generate/CurrentDirectoryGuard.h"
#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "core/generate/ToolDigests.h"
#include "core/generate/ToolNames.h"
#include "core/generate/TraceFile.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/Files.h"

namespace corvane {

namespace {

RuntimeException ToolNotStartable(const std::string& toolPath) {
    return RuntimeException("Unable to create required process: " + toolPath);
}

std::string ResourceCompilerCommand(const std::string& scriptPath, const std::string& objectPath) {
    return std::string(ResourceCompilerTool) + " " + PreprocessorOption + " " + QuoteArgument(scriptPath) + " " +
           QuoteArgument(objectPath);
}

std::string LinkerCommand(const Project& project, const std::string& platformName, const std::string& objectPath,
                          const std::string& target) {
    const bool graphical = project.ApplicationType != 0;
    const auto tool = [&](const char* name) { return QuoteArgument(ToolFilePath(platformName, name)) + " "; };
    std::string command = "-Bstatic -s --gc-sections ";
    if (graphical) command += "--subsystem windows ";
    command += "-o " + QuoteArgument(platform::NativePath(project.ResolvePath(target))) + " ";
    command += tool(graphical ? "w.o" : "c.o");
    command += QuoteArgument(objectPath) + " ";
    command += tool("crt2.o") + tool("crtbegin.o") + tool("crtend.o");
    command += "-L" + QuoteArgument(ToolFilePath(platformName, "")) + " ";
    command += "-lruntime -lmingw32 -lgcc -lmoldname -lmingwex ";
    command += "-lmsvcrt -lgdi32 -luser32 -lkernel32 -ladvapi32 -lshell32 -lcomctl32";
    return command;
}

}  // namespace

void Project::BuildExecutable(const std::string& platformName, const std::string& scriptPath,
                              const std::string& objectPath, const std::string& target) const {
    if (target.find('"') != std::string::npos) throw FileWriteException(target);

    TraceFile trace;
    CurrentDirectoryGuard currentDirectory;
    const ToolDigests& digests = ExpectedToolDigests(platformName);

    const std::string resourceCompiler = ToolFilePath(platformName, ResourceCompilerTool);
    if (!CheckToolDigest(resourceCompiler, digests.resourceCompiler)) throw ToolNotStartable(resourceCompiler);
    if (!platform::SetCurrentDirectory(ToolFilePath(platformName, ""))) throw ToolNotStartable(resourceCompiler);

    std::string output;
    const std::string compile = ResourceCompilerCommand(scriptPath, objectPath);
    const int compiled = RunProcess(std::nullopt, compile, std::nullopt, output);
    trace.Record("", compile, output);
    if (compiled != 0) throw FileWriteException(objectPath);

    const std::string linker = ToolFilePath(platformName, LinkerTool);
    if (!CheckToolDigest(linker, digests.linker)) throw ToolNotStartable(linker);

    currentDirectory.Restore();  // a relative target is meant against the caller's directory
    output.clear();
    const std::string link = LinkerCommand(*this, platformName, objectPath, target);
    const int linked = RunProcess(linker, link, std::nullopt, output);
    trace.Record(linker, link, output);
    if (linked != 0) throw FileWriteException(target);
}

}  // namespace corvane
