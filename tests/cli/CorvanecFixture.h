#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/generate/ProcessRunner.h"
#include "platform/System.h"
#include "tests/support/TestSupport.h"

namespace corvane::test {

inline const std::string Usage =
    "Corvane Command-Line Generator Ver 5.2.0\n"
    "\n"
    "Usage: corvanec [-v] <project>\n";

inline const std::string ReadErrorHint =
    "\nPlease check that the path is correct, and the file is not locked or corrupted.\n";

struct Result {
    int status;
    std::string output;
};

// Runs the corvanec program of the program folder as a user would, in a
// project folder of its own, with a work folder as TMPDIR and a settings file
// that names a trace file.
class Corvanec : public ::testing::Test {
protected:
    Corvanec()
        : tmpdir_("TMPDIR", work_.Path().string()), settings_("CORVANE_SETTINGS_FILE", folder_ / "settings.ini") {
        std::ofstream(folder_ / "settings.ini") << "[Corvane]\nTraceFile=" << (folder_ / "trace.txt") << "\n";
    }

    // The arguments are one Windows-style command line; corvanec runs in the
    // project folder unless `currentFolder` names another.
    Result Run(const std::string& arguments, const std::string& currentFolder = {}) const {
        Result result;
        result.status = RunProcess(platform::ProgramFolder() + "corvanec", "corvanec " + arguments,
                                   currentFolder.empty() ? folder_.Path().string() : currentFolder, result.output);
        return result;
    }

    std::string WriteProject(const std::string& name, const std::string& keys) const {
        const std::filesystem::path path = folder_.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << "\xEF\xBB\xBF[Corvane Project Definition]\r\n" << keys;
        return path.string();
    }

    ScratchFolder folder_;
    ScratchFolder work_;
    ScopedEnvironment tmpdir_;
    ScopedEnvironment settings_;
};

}  // namespace corvane::test
