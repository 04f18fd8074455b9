/*
 * Gives a toolchain test two scratch folders and points TMPDIR and CORVANE_SETTINGS_FILE into them
 * while it runs. The trace file named in the settings can be read back whole, and the destructor
 * checks that the test left the current directory as it was.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane::test {

// A project folder, a work folder as TMPDIR and a settings file naming a
// trace file, for one toolchain test.
class ToolchainFixture : public ::testing::Test {
protected:
    ToolchainFixture()
        : tmpdir_("TMPDIR", work_.Path().string()), settings_("CORVANE_SETTINGS_FILE", folder_ / "settings.ini") {
        std::ofstream(folder_ / "settings.ini") << "[Corvane]\nTraceFile=" << TracePath() << "\n";
        startDirectory_ = platform::CurrentDirectory();
    }

    ~ToolchainFixture() override {
        EXPECT_EQ(platform::CurrentDirectory(), startDirectory_) << "the current directory changed";
    }

    std::string TracePath() const { return folder_ / "trace.txt"; }

    std::string Trace() const {
        // A missing file also reads as an empty string, so a test for its absence must check the
        // path itself.
        std::ifstream in(TracePath(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    std::string WriteFile(const std::string& name, const std::string& content) const {
        const std::filesystem::path path = folder_.Path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    bool WorkFolderIsEmpty() const { return std::filesystem::is_empty(work_.Path()); }

    // The order matters: the folders are built before the variables that name them, and the
    // variables are restored before the folders are removed.
    ScratchFolder folder_;
    ScratchFolder work_;
    ScopedEnvironment tmpdir_;
    ScopedEnvironment settings_;
    std::string startDirectory_;
};

}  // namespace corvane::test
