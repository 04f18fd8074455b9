// Loading and saving projects whose class path holds many entries: the cost
// must grow with the file size, not faster (compare bytes_per_second).
#include <filesystem>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "core/project/Project.h"

namespace {

using corvane::Project;

// Separators go only between entries: 2 entries give "lib\module-0.jar;lib\module-1.jar", and 0
// leave the class path empty.
Project ProjectWithClasspath(std::int64_t entries) {
    Project project;
    project.TargetExe = "shop.exe";
    project.AppClass = "com.example.shop.Main";
    for (std::int64_t i = 0; i < entries; ++i) {
        if (i > 0) project.Classpath += ';';
        project.Classpath += "lib\\module-" + std::to_string(i) + ".jar";
    }
    return project;
}

// A folder for the benchmark's files, removed afterwards.
class BenchFolder {
public:
    // The random number in the name keeps runs at the same time, or leftovers of an earlier one,
    // from sharing a folder.
    BenchFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("corvane-bench-" + std::to_string(random()));
        std::filesystem::create_directory(path_);
    }
    ~BenchFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Call it after the timed loop, when the iteration count is final and the file exists. The file's
// size counts once per iteration, also where an iteration both saves and loads it.
void Report(benchmark::State& state, const std::string& path) {
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(path));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_SaveProject(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = folder.File("project.cvp");
    Project project = ProjectWithClasspath(state.range(0));
    for (auto _ : state) project.Save(path);
    Report(state, path);
}

void BM_LoadProject(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = folder.File("project.cvp");
    // Written once before the loop, so saving is not part of the load time.
    ProjectWithClasspath(state.range(0)).Save(path);
    Project project;
    // The same object is loaded again each time, so from the second iteration on it already holds
    // a project.
    for (auto _ : state) project.Load(path);
    Report(state, path);
}

void BM_SaveAndLoadProject(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = folder.File("project.cvp");
    Project project = ProjectWithClasspath(state.range(0));
    Project loaded;
    for (auto _ : state) {
        project.Save(path);
        // Loading into a second object leaves the one being saved unchanged between iterations.
        loaded.Load(path);
    }
    Report(state, path);
}

// 50,000 entries make a file of about 1 MB.
BENCHMARK(BM_SaveProject)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAndLoadProject)->Arg(1'000)->Arg(10'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
