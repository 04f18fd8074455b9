#include "cli/Corvanec.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/Console.h"
#include "core/project/Errors.h"
#include "core/project/ProjectChecks.h"
#include "core/project/Project.h"
#include "core/project/ReportError.h"
#include "platform/Files.h"
#include "platform/StandardStreams.h"

namespace corvane {

namespace {

constexpr char VerboseSwitch[] = "-v";

void PrintUsage() {
    platform::WriteStandardOutput("Corvane Command-Line Generator Ver 5.2.0\n\nUsage: corvanec [-v] <project>\n");
}

// Prints the project's problems whatever the console's verbosity; true when
// one of them refuses generation.
bool ReportProblems(const Project& project, Console& console) {
    const std::vector<const ProjectCheck*> problems = CheckProject(project);
    const bool verbose = console.Verbose;
    console.Verbose = true;
    for (const ProjectCheck* problem : problems) {
        const char* prefix = problem->weight == ProblemWeight::Warning ? "Warning: " : "";
        console.Print("%s%.*s", prefix, static_cast<int>(problem->text.size()), problem->text.data());
    }
    const bool refused = RefusesGeneration(problems);
    // A refusal is reported as loudly as any other failure.
    console.Verbose = verbose || refused;
    return refused;
}

bool ArgumentsAreValid(int argc, const char* const argv[]) {
    const int count = argc - 1;
    if (count < 1 || count > 2) return false;
    return count == 1 || std::strcmp(argv[1], VerboseSwitch) == 0;
}

}  // namespace

int RunCorvanec(int argc, const char* const argv[]) {
    if (!ArgumentsAreValid(argc, argv)) {
        PrintUsage();
        return -1;
    }
    const std::string projectPath = platform::FullPath(argv[argc - 1]);
    Console console(argc == 3);
    try {
        Project project;
        project.Load(projectPath);
        if (ReportProblems(project, console)) {
            console.Print("%s\n", GenerationFailedText);
            return -1;
        }
        project.Generate(&console);
    } catch (const CppException& error) {
        console.Verbose = true;
        ReportError(error, &console);
        console.Print("%s\n", GenerationFailedText);
        return -1;
    }
    return 0;
}

}  // namespace corvane
