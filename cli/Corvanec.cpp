#include "cli/Corvanec.h"

#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/ProjectOverrides.h"
#include "cli/UsageText.h"
#include "core/project/Errors.h"
#include "core/project/ProjectChecks.h"
#include "core/project/Project.h"
#include "core/project/ReportError.h"
#include "platform/Files.h"
#include "platform/StandardStreams.h"

namespace corvane {

namespace {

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

// The project as this run sees it: the file with the run's overrides.
void LoadProject(Project& project, const CommandLine& line) {
    project.Load(platform::FullPath(line.project));
    // An explicit key is more specific than the version text, so it wins.
    if (line.appVersion) ApplyAppVersion(project, *line.appVersion);
    ApplySettingOverrides(project, line.settings);
}

int Generate(const CommandLine& line) {
    Console console(line.verbose);
    try {
        Project project;
        LoadProject(project, line);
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

// Nothing is generated, so a failure is reported without the generation's
// closing line.
int Check(const CommandLine& line) {
    Console console(true);
    try {
        Project project;
        LoadProject(project, line);
        return ReportProblems(project, console) ? -1 : 0;
    } catch (const CppException& error) {
        ReportError(error, &console);
        return -1;
    }
}

}  // namespace

int RunCorvanec(int argc, const char* const argv[]) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Help:
        platform::WriteStandardOutput(HelpText());
        return 0;
    case CommandLine::Action::Version:
        platform::WriteStandardOutput(VersionText());
        return 0;
    case CommandLine::Action::Generate:
        return Generate(line);
    case CommandLine::Action::Check:
        return Check(line);
    case CommandLine::Action::Usage:
        break;
    }
    platform::WriteStandardOutput(UsageText());
    return -1;
}

}  // namespace corvane
