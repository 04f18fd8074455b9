#include <gtest/gtest.h>

#include <filesystem>

#include "core/project/Project.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace corvane {
namespace {

using test::ScopedCurrentDirectory;
using test::ScratchFolder;

TEST(ResolvePath, TakesBareNamesFromTheProjectFolder) {
    Project project;
    project.ProjectFile = "/p/Shop.cvp";
    EXPECT_EQ(project.ResolvePath("app.exe"), "/p/app.exe");
#ifdef _WIN32
    EXPECT_EQ(project.ResolvePath("C:app.exe"), platform::FullPath("C:app.exe"));  // that drive's folder
#else
    EXPECT_EQ(project.ResolvePath("C:app.exe"), "/p/C:app.exe");  // a colon is no folder part here
#endif
    project.ProjectFile = "C:\\p\\Shop.cvp";  // written on Windows
    EXPECT_EQ(project.ResolvePath("icon.ico"), "C:\\p\\icon.ico");
    project.ProjectFile.clear();
    EXPECT_EQ(project.ResolvePath("app.exe"), "app.exe");
}

TEST(ResolvePath, ExpandsPathsWithAFolderAgainstTheCurrentDirectory) {
    ScratchFolder scratch;
    const std::string cwd = std::filesystem::canonical(scratch.Path()).string();
    ScopedCurrentDirectory inScratch(cwd);
    Project project;
    project.ProjectFile = "/p/Shop.cvp";
    EXPECT_EQ(project.ResolvePath("out/app.exe"), cwd + "/out/app.exe");
    EXPECT_EQ(project.ResolvePath("out\\app.exe"), cwd + "/out/app.exe");
    EXPECT_EQ(project.ResolvePath("../app.exe"), std::filesystem::path(cwd).parent_path().string() + "/app.exe");
    EXPECT_EQ(project.ResolvePath("/abs/./x/../app.exe"), "/abs/app.exe");
}

}  // namespace
}  // namespace corvane
