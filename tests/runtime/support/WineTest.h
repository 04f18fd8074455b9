#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/runtime/support/LauncherBuilder.h"
#include "tests/runtime/support/Subprocess.h"

namespace corvane::test {

// What a launcher run left: its exit code and streams, and the calls the
// test JVM recorded ("key=value" lines in order).
struct LauncherRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::pair<std::string, std::string>> log;

    std::vector<std::string> Values(const std::string& key) const;
    // The only value of a key; empty when absent.
    std::string Value(const std::string& key) const;
    bool Has(const std::string& key) const { return !Values(key).empty(); }
};

// Base of the tests that run 64-bit launchers under Wine, x64 or ARM64 (see
// TestMachine.h). Each test gets a fresh folder of its own; the Wine prefix
// is shared by the suite and prepared by the ctest fixture. A run whose Wine
// could not be set up skips every test with the reason.
class WineTest : public ::testing::Test {
protected:
    void SetUp() override;

    // A path below the test's folder.
    std::string Path(const std::string& relative) const { return caseDir_ + "/" + relative; }
    // Lays out a runtime with the test JVM: <home>/<bin>/<vm>/jvm.dll and its
    // dependency in <home>/<bin>; a `release` file when `version` is given.
    std::string InstallTestJvm(const std::string& home, const std::string& bin = "bin",
                               const std::string& vm = "server", const std::string& version = "");
    // A setup whose search finds only the private runtime at `jvmDll`.
    static LauncherSetup PrivateJvmSetup(const std::string& jvmDll);
    // Builds the launcher as <name> in the test folder.
    std::string Build(const LauncherSetup& setup, const std::string& name = "app.exe");
    // Runs a launcher under Wine; the test JVM writes to `logName` in the
    // test folder.
    LauncherRun Run(const std::string& exe, const std::vector<std::string>& args = {},
                    const std::map<std::string, std::string>& env = {}, const std::string& folder = {},
                    const std::string& logName = "jvm-calls.log");
    // Waits until the test JVM's log holds `text`; false after a few seconds.
    bool WaitForLog(const std::string& text, const std::string& logName = "jvm-calls.log");
    // Replaces every Java key of the registry with the given .reg lines.
    void SetJavaRegistry(const std::string& regLines);

    // False where windows cannot be shown or watched: under the emulated
    // arm64 Wine only standard streams work.
    static bool WindowsCanShow();
    // The virtual display the fixture started, ":N"; empty without one.
    static std::string DisplayOfTheSuite();
    static std::string WindowsPath(const std::string& unixPath);
    static void WriteFile(const std::string& path, const std::string& content);
    static bool Exists(const std::string& path);
    static std::string ReadFile(const std::string& path);

    std::string caseDir_;
};

}  // namespace corvane::test
