/*
 * Gives fuzzed bytes a path on disk for code that reads files by name: the constructor draws a
 * random name in the temporary folder, and Write creates the file and returns its path.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace corvane::fuzz {

// One file per fuzzing process, rewritten for each input and removed when the
// process ends.
class InputFile {
public:
    explicit InputFile(const std::string& extension) {
        std::random_device random;
        path_ = (std::filesystem::temp_directory_path() /
                 ("corvane-fuzz-" + std::to_string(random()) + std::to_string(random()) + extension))
                    .string();
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

    const std::string& Write(const std::uint8_t* data, std::size_t size) {
        // Without truncation a shorter input would keep the tail of the one before.
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        // The stream is flushed and closed before the caller gets the path.
        return path_;
    }

private:
    std::string path_;
};

}  // namespace corvane::fuzz
