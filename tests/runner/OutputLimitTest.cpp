// Built for both hosts: the Windows program runs it under Wine.
#include <gtest/gtest.h>

#include <string>

#include "core/generate/ProcessRunner.h"

namespace corvane {
namespace {

// A tool that writes without end must neither fill memory nor keep the
// runner waiting: past the limit it is stopped and the run fails.
TEST(RunProcess, StopsAToolWhoseOutputPassesTheLimit) {
    const std::string tool = RUNNER_TOOL;
    constexpr std::size_t limit = 1 << 20;
    const std::string stopped = "ERROR: Process output too large; process stopped.\n";
    for (const char* mode : {"endless", "bytes 1048577"}) {
        SCOPED_TRACE(mode);
        std::string output = "kept ";
        EXPECT_EQ(RunProcess(tool, std::string("runner_tool ") + mode, std::nullopt, output, limit), -1);
        ASSERT_TRUE(output.ends_with(stopped));
        EXPECT_LE(output.size(), 5 + limit + stopped.size());
        EXPECT_TRUE(output.starts_with("kept "));
    }
    std::string output = "kept ";
    EXPECT_EQ(RunProcess(tool, "runner_tool bytes 1048576", std::nullopt, output, limit), 0);
    EXPECT_EQ(output.size(), 5 + limit) << "output of exactly the limit is whole";
}

}  // namespace
}  // namespace corvane
