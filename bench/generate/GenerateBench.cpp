// The process runner's cost and a whole generation against the tool runs it
// makes. The generation benchmarks need the launcher runtime in the tool
// folders and report an error without it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/generate/QuoteArgument.h"
#include "core/generate/ResourceScript.h"
#include "core/generate/WorkFiles.h"
#include "core/project/Project.h"

namespace fs = std::filesystem;

namespace {

// The path goes unquoted into the shell command of ShellStartAndEnd, so it must hold no spaces or
// shell characters.
const std::string Tool = RUNNER_TOOL;

// A tool that exits at once, started through the runner.
void RunnerStartAndEnd(benchmark::State& state) {
    for (auto _ : state) {
        std::string output;
        // A new string in each iteration, so no run starts with the text of the one before.
        benchmark::DoNotOptimize(corvane::RunProcess(Tool, "runner_tool exit 0", std::nullopt, output));
    }
}
BENCHMARK(RunnerStartAndEnd)->Unit(benchmark::kMillisecond);

// The same tool started through a shell, for comparison.
void ShellStartAndEnd(benchmark::State& state) {
    const std::string command = Tool + " exit 0";
    // std::system returns once the shell has ended, so this times the shell's start as well as the
    // tool's.
    for (auto _ : state) benchmark::DoNotOptimize(std::system(command.c_str()));
}
BENCHMARK(ShellStartAndEnd)->Unit(benchmark::kMillisecond);

// 10 MB of output collected without loss.
void RunnerCaptures10MB(benchmark::State& state) {
    constexpr long Bytes = 10 * 1000 * 1000;
    for (auto _ : state) {
        std::string output;
        corvane::RunProcess(Tool, "runner_tool bytes " + std::to_string(Bytes), std::nullopt, output);
        // An exact comparison: surplus bytes are reported as well as missing ones.
        if (output.size() != static_cast<std::size_t>(Bytes)) state.SkipWithError("output lost");
    }
    state.SetBytesProcessed(state.iterations() * Bytes);
}
BENCHMARK(RunnerCaptures10MB)->Unit(benchmark::kMillisecond);

// Takes c.o in the folders of both targets as the sign of a built runtime; the other files that
// the link needs, such as crt2.o, are not looked for.
bool RuntimeIsBuilt() {
    return fs::exists(corvane::ToolFilePath("w32", "c.o")) && fs::exists(corvane::ToolFilePath("w64", "c.o"));
}

// A typical project: GUI launcher, both targets, version resource, one JAR.
corvane::Project TypicalProject(const fs::path& folder) {
    fs::create_directories(folder);
    // 2 << 20 is 2,097,152 bytes of the letter j, not a real archive. The temporary stream closes
    // at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(folder / "app.jar", std::ios::binary) << std::string(2 << 20, 'j');
    corvane::Project project;
    project.ProjectFile = (folder / "Shop.cvp").string();
    project.TargetExe = "shop.exe";
    project.TargetExe64 = "shop64.exe";
    project.EmbeddedJars = (folder / "app.jar").string();
    project.AppClass = "com.example.shop.Main";
    project.Classpath = "lib/a.jar;|lib/b.jar";
    project.JvmOptions = "-Xmx512m";
    project.IncludeVersion = 1;
    project.CompanyName = u"Example";
    return project;
}

void WholeGeneration(benchmark::State& state) {
    if (!RuntimeIsBuilt()) return state.SkipWithError("launcher runtime not built");
    // ToolRunsAlone uses another folder name, so neither benchmark's remove_all can delete the
    // other's files.
    const fs::path folder = fs::temp_directory_path() / "corvane-generate-bench";
    const corvane::Project project = TypicalProject(folder);
    // The project is made once, before the loop, so only Generate is timed; every iteration
    // generates the same project again.
    for (auto _ : state) project.Generate(nullptr);
    fs::remove_all(folder);
}
// Without UseRealTime the two seconds count this process's own CPU time, not that of the tools it
// starts, so the run can last longer.
BENCHMARK(WholeGeneration)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same two compiles and two links, run directly.
void ToolRunsAlone(benchmark::State& state) {
    if (!RuntimeIsBuilt()) return state.SkipWithError("launcher runtime not built");
    const fs::path folder = fs::temp_directory_path() / "corvane-generate-bench-tools";
    const corvane::Project project = TypicalProject(folder);
    corvane::WorkFiles workFiles;
    const std::string script = workFiles.Choose(".rc");
    const std::string object = workFiles.Choose(".o");
    // Composed once and untimed, which leaves only the tool runs in the loop. The stream is a
    // temporary and closes here, so windres finds the whole script on disk.
    std::ofstream(script, std::ios::binary) << corvane::ComposeResourceScript(project, nullptr, workFiles);
    for (auto _ : state) {
        // One windres and one ld per platform make the four runs. Both platforms write the same
        // object file and direct.exe, so each link must come before the next platform's compile.
        for (const char* platform : {"w32", "w64"}) {
            const std::string toolFolder = corvane::ToolFilePath(platform, "");
            std::string output;
            const fs::path before = fs::current_path();
            // "./cpp" is resolved against the current folder, so windres has to run inside the
            // tool folder. The setting holds for the whole process and is put back right after.
            fs::current_path(toolFolder);
            corvane::RunProcess(
                std::nullopt,
                "windres --preprocessor=./cpp " + corvane::QuoteArgument(script) + " " + corvane::QuoteArgument(object),
                std::nullopt, output);
            fs::current_path(before);
            // Gives the quoted path of a file in the tool folder with a space behind it, so that
            // calls can be strung together in the command below.
            const auto tool = [&](const char* name) { return corvane::QuoteArgument(toolFolder + "/" + name) + " "; };
            // The -l libraries follow the object files because ld takes from an archive only what
            // is still undefined when it reaches it.
            corvane::RunProcess(toolFolder + "/ld",
                                "-Bstatic -s --gc-sections --subsystem windows -o " +
                                    corvane::QuoteArgument((folder / "direct.exe").string()) + " " + tool("w.o") +
                                    corvane::QuoteArgument(object) + " " + tool("crt2.o") + tool("crtbegin.o") +
                                    tool("crtend.o") + "-L" + corvane::QuoteArgument(toolFolder) +
                                    " -lruntime -lmingw32 -lgcc -lmoldname -lmingwex -lmsvcrt -lgdi32 -luser32 "
                                    "-lkernel32 -ladvapi32 -lshell32 -lcomctl32",
                                std::nullopt, output);
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(ToolRunsAlone)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Expands to main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
