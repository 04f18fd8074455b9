// Loads a project from arbitrary bytes: it must load or fail with the core's
// error, never crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/project/Errors.h"
#include "core/project/Project.h"

namespace {

// One file per fuzzing process, removed when the process ends.
class InputFile {
public:
    InputFile() {
        std::random_device random;
        path_ = (std::filesystem::temp_directory_path() /
                 ("corvane-fuzz-" + std::to_string(random()) + std::to_string(random()) + ".cvp"))
                    .string();
    }
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::string& Write(const std::uint8_t* data, std::size_t size) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path_;
    }

private:
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static InputFile file;
    const std::string& path = file.Write(data, size);
    corvane::Project project;
    try {
        project.Load(path);
    } catch (const corvane::CppException&) {
        // Not a project file: the expected failure.
    }
    return 0;
}
