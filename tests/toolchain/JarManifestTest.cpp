/*
 * Packs small manifests into JARs with the zip command and checks what Project::ReadJarManifest
 * makes of them. MakeJar writes the archive into the fixture's folder and returns its path; the
 * test then hands that path to the shared Project and looks at the return value, at AppClass and
 * Classpath, or at the path carried by a FileReadException. One test also reads the fixture's
 * trace to pin the exact unzip command.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "core/generate/Paths.h"
#include "core/generate/ProcessRunner.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "tests/support/ToolchainFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

class JarManifest : public test::ToolchainFixture {
protected:
    // A JAR built with the zip tool, holding `manifest` as META-INF/MANIFEST.MF
    // or, without one, only a class file.
    std::string MakeJar(const std::string& name, const std::optional<std::string>& manifest) {
        // A staging folder per JAR name keeps two archives made in one test from sharing files.
        const fs::path staging = folder_.Path() / ("staging-" + name);
        const std::string member = manifest ? "META-INF/MANIFEST.MF" : "Main.class";
        fs::create_directories((staging / member).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // zip reads it.
        std::ofstream(staging / member, std::ios::binary) << manifest.value_or("\xCA\xFE\xBA\xBE");
        const std::string jar = folder_ / name;
        std::string output;
        // Running zip inside the staging folder with a relative member name makes the entry
        // exactly META-INF/MANIFEST.MF, without the folders above it.
        const int result = RunProcess(std::nullopt, "zip -q -X \"" + jar + "\" " + member, staging.string(), output);
        EXPECT_EQ(result, 0) << output;
        return jar;
    }

    Project project;
};

TEST_F(JarManifest, TakesTheMainClassAndTheClassPath) {
    const std::string jar = MakeJar("app.jar",
                                    "Manifest-Version: 1.0\r\nCreated-By: test\r\nMain-Class: com.acme.Main\r\n"
                                    "Class-Path: lib/a.jar lib/b.jar ext.zip\r\n\r\n");
    EXPECT_TRUE(project.ReadJarManifest(jar));
    EXPECT_EQ(project.AppClass, "com.acme.Main");
    // The JAR's own file name comes first, then the entries split at spaces, all joined by ";|".
    EXPECT_EQ(project.Classpath, "app.jar;|lib/a.jar;|lib/b.jar;|ext.zip");
    const std::string command = "-o -p \"" + jar + "\" META-INF/MANIFEST.MF";
    EXPECT_EQ(Trace().rfind("cmd: [" + ToolFilePath("w32", "unzip") + "] " + command + "\nout: Manifest-Version", 0),
              0u)
        << Trace();
}

TEST_F(JarManifest, LeavesEveryOtherFieldAtItsDefault) {
    project.AppOptions = "changed";
    project.TargetExe = "changed.exe";
    const std::string jar = MakeJar("app.jar", "Manifest-Version: 1.0\nMain-Class: Main\n");
    EXPECT_TRUE(project.ReadJarManifest(jar));
    // Comparing with a fresh Project shows that reading a manifest resets the fields changed
    // above.
    Project expected;
    expected.AppClass = "Main";
    // Without a Class-Path the separator after the JAR's name remains.
    expected.Classpath = "app.jar;|";
    EXPECT_EQ(project, expected);
}

TEST_F(JarManifest, ReadsKeysWithoutRegardToCase) {
    const std::string jar = MakeJar("lower.jar", "manifest-version: 1.0\nmain-class: a.B  \nclass-path: x.jar\n");
    EXPECT_TRUE(project.ReadJarManifest(jar));
    EXPECT_EQ(project.AppClass, "a.B  ");  // trailing spaces kept
    EXPECT_EQ(project.Classpath, "lower.jar;|x.jar");
}

TEST_F(JarManifest, TwoSpacesGiveAnEmptyEntryAndContinuationLinesAreIgnored) {
    const std::string jar = MakeJar("app.jar",
                                    "Manifest-Version: 1.0\r\nMain-Class: M\r\nClass-Path: a.jar  b.jar\r\n"
                                    " c.jar\r\n");
    EXPECT_TRUE(project.ReadJarManifest(jar));
    // Splitting at each space turns "a.jar  b.jar" into a.jar, an empty entry and b.jar.
    EXPECT_EQ(project.Classpath, "app.jar;|a.jar;|;|b.jar");
}

TEST_F(JarManifest, WithoutAMainClassTheResultIsFalse) {
    const std::string jar = MakeJar("lib.jar", "Manifest-Version: 1.0\nClass-Path: dep.jar\n");
    // False does not mean that nothing was read: the class path is filled all the same.
    EXPECT_FALSE(project.ReadJarManifest(jar));
    EXPECT_EQ(project.AppClass, "");
    EXPECT_EQ(project.Classpath, "lib.jar;|dep.jar");
    const std::string noVersion = MakeJar("noversion.jar", "Main-Class: M\n");
    // A missing Manifest-Version gives false too, even with a main class present.
    EXPECT_FALSE(project.ReadJarManifest(noVersion));
    EXPECT_EQ(project.AppClass, "M");
}

TEST_F(JarManifest, AJarWithoutManifestIsAReadError) {
    const std::string jar = MakeJar("plain.jar", std::nullopt);
    for (const std::string& path : {jar, folder_ / "missing.jar", folder_ / "say \"no\".jar"}) {
        try {
            project.ReadJarManifest(path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const FileReadException& error) {
            EXPECT_EQ(error.path, path);
        }
    }
}

// A small archive can inflate to gigabytes; the reader stops at a size no real
// manifest reaches instead of holding it all.
TEST_F(JarManifest, AManifestLargerThanAnyRealOneIsAReadError) {
    const std::string line(1023, 'x');
    // Each filler line adds 10 + 1023 + 1 = 1034 bytes until the text passes 64 MiB.
    std::string manifest = "Manifest-Version: 1.0\nMain-Class: M\n";
    while (manifest.size() <= (std::size_t{64} << 20)) manifest += "X-Filler: " + line + "\n";
    const std::string jar = MakeJar("inflating.jar", manifest);
    // The repeated filler packs to under 1 MiB, so the archive's own size gives no warning; only
    // the inflated output does.
    ASSERT_LT(fs::file_size(jar), std::uintmax_t{1} << 20);
    try {
        project.ReadJarManifest(jar);
        ADD_FAILURE() << "no exception";
    } catch (const FileReadException& error) {
        EXPECT_EQ(error.path, jar);
    }
}

}  // namespace
}  // namespace corvane
