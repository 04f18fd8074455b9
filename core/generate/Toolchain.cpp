#include <optional>
#include <string>

#include "core/generate/LauncherTargets.h"
#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "core/generate/ResourceCompilerInput.h"
#include "core/generate/ToolDigestChecks.h"
#include "core/generate/ToolDigests.h"
#include "core/generate/ToolNames.h"
#include "core/generate/TraceFile.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "platform/Files.h"
#include "platform/PathText.h"
#include "platform/System.h"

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

std::string ResourceCompilerCommand(const LauncherTarget& launcherTarget, const std::string& scriptPath,
                                    const std::string& objectPath) {
    return std::string(ResourceCompilerTool) + " " + launcherTarget.resourceCompilerOptions + " " +
           QuoteArgument(scriptPath) + " " + QuoteArgument(objectPath);
}

std::string PreprocessorCommand(const std::string& scriptPath, const std::string& outputPath) {
    return std::string(PreprocessorTool) + " --numeric-types -o " + QuoteArgument(outputPath) + " " +
           QuoteArgument(scriptPath);
}

// The PE time for a linker that does not read SOURCE_DATE_EPOCH itself; a
// value that is not a plain 32-bit count of seconds is left out, as the other
// linkers ignore it too.
std::string TimestampOption() {
    const std::optional<std::string> epoch = platform::EnvironmentVariable("SOURCE_DATE_EPOCH");
    if (!epoch || epoch->empty() || epoch->size() > 10 || epoch->find_first_not_of("0123456789") != std::string::npos ||
        std::stoull(*epoch) > 0xFFFFFFFFull)
        return {};
    return " -Xlink=-timestamp:" + *epoch;
}

std::string LinkerCommand(const Project& project, const LauncherTarget& launcherTarget, const std::string& objectPath,
                          const std::string& target) {
    const bool graphical = project.ApplicationType != ApplicationKind::Console;
    const auto tool = [&](const char* name) {
        return QuoteArgument(ToolFilePath(launcherTarget.platform, name)) + " ";
    };
    std::string command = launcherTarget.linkerLead;
    command += "-Bstatic -s --gc-sections ";
    if (graphical) command += "--subsystem windows ";
    command += "-o " + QuoteArgument(platform::NativePath(project.ResolvePath(target))) + " ";
    command += tool(graphical ? "w.o" : "c.o");
    command += QuoteArgument(objectPath) + " ";
    for (const char* startObject : launcherTarget.startObjects) command += tool(startObject);
    command += "-L" + QuoteArgument(ToolFilePath(launcherTarget.platform, "")) + " ";
    command += launcherTarget.libraries;
    if (launcherTarget.timestampOnCommandLine) command += TimestampOption();
    return command;
}

// Runs the resource compiler, after cpp where the compiler cannot start it
// itself. Throws FileWriteException with the object path when either fails.
void CompileResources(const LauncherTarget& launcherTarget, const std::string& resourceCompiler,
                      const std::string& scriptPath, const std::string& objectPath, TraceFile& trace) {
    const std::string toolFolder = ToolFilePath(launcherTarget.platform, "");
    WorkFiles preprocessed;
    std::string compiledScript = scriptPath;
    std::string output;
    if (launcherTarget.preprocessFirst) {
        compiledScript = preprocessed.Choose(".rc");
        const std::string preprocess = PreprocessorCommand(scriptPath, compiledScript);
        const int passed =
            RunProcess(ToolFilePath(launcherTarget.platform, PreprocessorTool), preprocess, toolFolder, output);
        trace.Record("", preprocess, output);
        if (passed != 0 || !FileExists(compiledScript)) throw FileWriteException(objectPath);
        output.clear();
    }
    const std::string compile = ResourceCompilerCommand(launcherTarget, compiledScript, objectPath);
    // Started by its full path: the file whose digest was checked, never a
    // namesake found earlier on the search path. The trace names no program,
    // as the command line alone says what ran.
    // It finds its preprocessor in the folder it starts in.
    const int compiled = RunProcess(resourceCompiler, compile, toolFolder, output);
    trace.Record("", compile, output);
    if (compiled != 0 || !FileExists(objectPath)) throw FileWriteException(objectPath);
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
    const LauncherTarget& launcherTarget = LauncherTargetOf(platformName);
    CompileResources(launcherTarget, resourceCompiler, scriptPath, objectPath, trace);

    if (!toolDigests.Check(linker, digests.linker)) throw ToolNotStartable(linker);

    const std::string targetPath = ResolvePath(target);
    if (!platform::CreateFolders(platform::NativePath(std::string(platform::FolderPart(targetPath)))))
        throw FileWriteException(target);
    std::string output;
    const std::string link = LinkerCommand(*this, launcherTarget, objectPath, target);
    const int linked = RunProcess(linker, link, std::nullopt, output);
    trace.Record(linker, link, output);
    if (linked != 0 || !FileExists(targetPath)) throw FileWriteException(target);
}

}  // namespace corvane
