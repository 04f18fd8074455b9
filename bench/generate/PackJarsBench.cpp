// Packs 1 GiB of JAR files into a JAR data file and compares the time with
// `cat` of the same files to the same disk; prints throughput and the peak
// resident memory of the packing. Usage: pack_jars_bench [MiB] [folder]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/generate/ProcessRunner.h"
#include "core/project/Project.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t FileCount = 16;

// Peak resident memory since the last reset, from the kernel's own account.
long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

long CurrentResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

std::vector<std::string> MakeJars(const fs::path& folder, std::size_t totalMiB) {
    std::vector<std::string> files;
    std::string block(1 << 20, '\0');
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    for (std::size_t f = 0; f < FileCount; ++f) {
        const std::string path = (folder / ("lib" + std::to_string(f) + ".jar")).string();
        std::ofstream out(path, std::ios::binary);
        for (std::size_t mib = 0; mib < totalMiB / FileCount; ++mib)
            out.write(block.data(), static_cast<std::streamsize>(block.size()));
        files.push_back(path);
    }
    return files;
}

template <typename Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::size_t totalMiB = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1024;
    const fs::path base = argc > 2 ? fs::path(argv[2]) : fs::temp_directory_path();
    const fs::path folder = base / "corvane-pack-bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> files = MakeJars(folder, totalMiB);
    const std::string packed = (folder / "packed.bin").string();
    const std::string concatenated = (folder / "cat.bin").string();

    corvane::Project project;
    std::string list;
    for (const std::string& file : files) list += file + ";";
    project.EmbeddedJars = list;

    std::string catCommand = "sh -c \"cat";
    for (const std::string& file : files) catCommand += " '" + file + "'";
    catCommand += " > '" + concatenated + "'\"";

    // Warm the page cache once; then the two take turns, each writing a new
    // file (the old one is removed beforehand, untimed), best of five.
    std::string output;
    corvane::RunProcess(std::nullopt, catCommand, std::nullopt, output);
    const long residentBefore = CurrentResidentKiB();
    ResetPeakResident();
    double packSeconds = 1e9;
    double catSeconds = 1e9;
    for (int round = 0; round < 5; ++round) {
        fs::remove(packed);
        fs::remove(concatenated);
        packSeconds = std::min(packSeconds, Seconds([&] { project.GenerateJars(packed, nullptr); }));
        catSeconds =
            std::min(catSeconds, Seconds([&] { corvane::RunProcess(std::nullopt, catCommand, std::nullopt, output); }));
    }
    const long peak = PeakResidentKiB();

    const double mib = static_cast<double>(totalMiB);
    std::printf("packed %zu files, %.0f MiB, into %s\n", files.size(), mib, packed.c_str());
    std::printf("GenerateJars: %.3f s, %.0f MiB/s\n", packSeconds, mib / packSeconds);
    std::printf("cat:          %.3f s, %.0f MiB/s\n", catSeconds, mib / catSeconds);
    std::printf("throughput relative to cat: %.0f%%\n", 100.0 * catSeconds / packSeconds);
    std::printf("peak resident memory while packing: %ld KiB (%ld KiB before, +%ld KiB)\n", peak, residentBefore,
                peak - residentBefore);
    fs::remove_all(folder);
    return 0;
}
