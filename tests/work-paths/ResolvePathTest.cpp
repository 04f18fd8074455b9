#include <gtest/gtest.h>

#include <filesystem>

#include "core/project/Project.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

using test::ScopedCurrentDirectory;
using test::ScratchFolder;

// The same project names the same files wherever it is generated from.
TEST(ResolvePath, TakesRelativePathsInTheProjectFolder) {
    ScratchFolder scratch;
    ScopedCurrentDirectory elsewhere(std::filesystem::canonical(scratch.Path()).string());
    Project project;
#ifdef _WIN32
    project.ProjectFile = "C:\\p\\Shop.cvp";
    const std::string folder = "C:\\p\\", out = "C:\\p\\out\\", root = "C:\\";
#else
    project.ProjectFile = "/p/Shop.cvp";
    const std::string folder = "/p/", out = "/p/out/", root = "/";
#endif
    EXPECT_EQ(project.ResolvePath("app.exe"), folder + "app.exe");
    EXPECT_EQ(project.ResolvePath("out/app.exe"), out + "app.exe");
    EXPECT_EQ(project.ResolvePath("out\\app.exe"), out + "app.exe");
    EXPECT_EQ(project.ResolvePath("../app.exe"), root + "app.exe");
    EXPECT_EQ(project.ResolvePath("\\abs\\.\\x\\..\\app.exe"), platform::FullPath("\\abs\\app.exe"));
#ifdef _WIN32
    EXPECT_EQ(project.ResolvePath("C:app.exe"), platform::FullPath("C:app.exe"));  // that drive's folder
#else
    EXPECT_EQ(project.ResolvePath("C:app.exe"), "/p/C:app.exe");  // a colon is no folder part here
#endif
}

// Only the editor holds a project without a file, and it never generates one.
TEST(ResolvePath, WithoutAProjectFileTakesTheCurrentDirectory) {
    ScratchFolder scratch;
    const std::string cwd = std::filesystem::canonical(scratch.Path()).string();
    ScopedCurrentDirectory inScratch(cwd);
    Project project;
    EXPECT_EQ(project.ResolvePath("out/app.exe"), platform::FullPath(cwd + "/out/app.exe"));
}

}  // namespace
}  // namespace corvane
