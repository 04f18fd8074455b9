#include <optional>
#include <string>

#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "core/generate/ResourceCompilerInput.h"
#include "core/generate/ToolDigestChecks.h"
#include "core/generate/ToolDigests.h"
#include "core/generate/ToolNames.h"
#include "core/generate/TraceFile.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/Files.h"
#include "platform/PathText.h"

namespace corvane {

namespace {

// A tool's exit code alone does not prove that it wrote its output.
bool FileExists(const std::string& path) {
    const auto attributes = platform::GetFileAttributes(platform::NativePath(path));
    return attributes && !attributes->isDirectory;
}

RuntimeException ToolNotStartable(const std::string& toolPath) {
    return RuntimeException("Unable to create required process: " + toolPath);
}

std::string ResourceCompilerCommand(const std::string& scriptPath, const std::string& objectPath) {
    return std::string(ResourceCompilerTool) + " " + PreprocessorOption + " " + QuoteArgument(scriptPath) + " " +
           QuoteArgument(objectPath);
}

std::string LinkerCommand(const Project& project, const std::string& platformName, const std::string& objectPath,
                          const std::string& target) {
    const bool graphical = project.ApplicationType != ApplicationKind::Console;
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
    ToolDigestChecks digests;
    BuildExecutable(platformName, scriptPath, objectPath, target, digests);
}

void Project::BuildExecutable(const std::string& platformName, const std::string& scriptPath,
                              const std::string& objectPath, const std::string& target,
                              ToolDigestChecks& toolDigests) const {
    if (target.find('"') != std::string::npos) throw FileWriteException(target);
    CheckResourceCompilerInput(scriptPath);

    TraceFile trace;
    const ToolDigests& digests = ExpectedToolDigests(platformName);

    const std::string resourceCompiler = ToolFilePath(platformName, ResourceCompilerTool);
    const std::string linker = ToolFilePath(platformName, LinkerTool);
    if (!toolDigests.Check(resourceCompiler, digests.resourceCompiler)) throw ToolNotStartable(resourceCompiler);
    toolDigests.Prefetch({linker});  // digested while the resource compiler runs

    // The object of an earlier build must not pass for this one's.
    platform::DeleteFile(objectPath);
    std::string output;
    const std::string compile = ResourceCompilerCommand(scriptPath, objectPath);
    // Started by its full path: the file whose digest was checked, never a
    // namesake found earlier on the search path. The trace names no program,
    // as the command line alone says what ran.
    // It finds its preprocessor in the folder it starts in.
    const int compiled = RunProcess(resourceCompiler, compile, ToolFilePath(platformName, ""), output);
    trace.Record("", compile, output);
    if (compiled != 0 || !FileExists(objectPath)) throw FileWriteException(objectPath);

    if (!toolDigests.Check(linker, digests.linker)) throw ToolNotStartable(linker);

    const std::string targetPath = ResolvePath(target);
    if (!platform::CreateFolders(platform::NativePath(std::string(platform::FolderPart(targetPath)))))
        throw FileWriteException(target);
    output.clear();
    const std::string link = LinkerCommand(*this, platformName, objectPath, target);
    const int linked = RunProcess(linker, link, std::nullopt, output);
    trace.Record(linker, link, output);
    if (linked != 0 || !FileExists(targetPath)) throw FileWriteException(target);
}

}  // namespace corvane
