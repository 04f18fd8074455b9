#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/project/Project.h"
#include "tests/runtime/support/WineTest.h"

namespace corvane::test {

// What the probe application printed in its "report" mode: "key=value"
// lines, values decoded from the probe's \uXXXX escapes to UTF-8.
struct ProbeReport {
    std::vector<std::pair<std::string, std::string>> lines;

    std::vector<std::string> Values(const std::string& key) const;
    // The only value of a key; "<absent>" when it is missing.
    std::string Value(const std::string& key) const;
    bool Complete() const { return Value("end") == "report"; }

    static ProbeReport Parse(const std::string& text);
};

// The Windows Java runtime folder the cases run against, or why there is
// none: CORVANE_REAL_JVM when set, else the shared folder beside the checkout.
struct RealJvmLocation {
    std::string home;
    std::string missingReason;

    static RealJvmLocation Find();
};

// Base of the real-VM cases: each case folder holds the test applications'
// archives and `jre`, a link to the real runtime; projects are generated
// with the generator itself and run under Wine.
class RealJvmTest : public WineTest {
protected:
    void SetUp() override;

    // A console launcher app.exe: private runtime jre, app.jar, probe.Main,
    // minimum version 1.8.0.
    Project ProbeProject(const std::string& exeName = "app.exe");
    // Generates the project; returns the path of its 64-bit launcher.
    std::string Generate(const Project& project);

    // The Unix path of a Windows path under Wine: Z: is "/", C: the prefix's
    // drive_c.
    static std::string UnixPath(const std::string& windowsPath);

    std::string runtimeHome_;
};

}  // namespace corvane::test
