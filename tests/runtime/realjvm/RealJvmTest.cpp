/*
 * Prepares the case folder for tests under a real Java VM and turns the output of the probe
 * application back into data. SetUp looks for a Windows runtime, skips the test if there is none,
 * and links the one found into the case folder as `jre`. A test then takes a project from
 * ProbeProject, changes what it is about, has Generate build the launcher and passes the output of
 * its run to ProbeReport::Parse. The paths in ProbeProject count on the folder that SetUp laid
 * out.
 */
#include "tests/runtime/realjvm/RealJvmTest.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace corvane::test {

namespace fs = std::filesystem;

namespace {

// Picks the shortest UTF-8 form by range, with the lead byte taking the top bits and each further
// byte six more. U+20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The probe escapes UTF-16 units; surrogate pairs are joined again here.
std::string Unescape(const std::string& text) {
    std::string out;
    char32_t highSurrogate = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that does not start a whole six-character escape is copied as it stands,
        // also when the text ends in the middle of one.
        if (text.compare(i, 2, "\\u") != 0 || i + 6 > text.size()) {
            out += text[i];
            continue;
        }
        char32_t unit = static_cast<char32_t>(std::stoul(text.substr(i + 2, 4), nullptr, 16));
        // Together with the loop's own increment this steps over the six characters of the escape.
        i += 5;
        if (unit >= 0xD800 && unit < 0xDC00) {
            highSurrogate = unit;
        } else if (unit >= 0xDC00 && unit < 0xE000 && highSurrogate) {
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            AppendUtf8(out, 0x10000 + ((highSurrogate - 0xD800) << 10) + (unit - 0xDC00));
            highSurrogate = 0;
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

// Asks for the same file that ProbeProject names below `jre`, so a folder accepted here has the
// DLL the launchers will load.
bool IsRuntimeFolder(const std::string& home) {
    return !home.empty() && fs::exists(fs::path(home) / "bin" / "server" / "jvm.dll");
}

}  // namespace

// Keeps the order in which the probe printed the lines; tests compare arguments and class path
// entries by position.
std::vector<std::string> ProbeReport::Values(const std::string& key) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : lines)
        if (name == key) values.push_back(value);
    return values;
}

// A repeated key yields a marker instead of its first value, so a comparison fails visibly. A key
// printed with nothing after the "=" gives an empty string, not "<absent>".
std::string ProbeReport::Value(const std::string& key) const {
    std::vector<std::string> values = Values(key);
    return values.size() == 1 ? values.front() : values.empty() ? "<absent>" : "<repeated>";
}

ProbeReport ProbeReport::Parse(const std::string& text) {
    ProbeReport report;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only the first "=" separates, so "prop.x=a=b" has the value "a=b"; lines without one,
        // such as other output of the VM, are passed over.
        auto equals = line.find('=');
        if (equals != std::string::npos)
            report.lines.emplace_back(line.substr(0, equals), Unescape(line.substr(equals + 1)));
    }
    return report;
}

RealJvmLocation RealJvmLocation::Find() {
    const char* chosen = std::getenv("CORVANE_REAL_JVM");
    if (chosen && *chosen) {
        // A variable that is set but wrong ends the search with a reason; falling back to a
        // default would hide the mistake. An empty variable counts as not set.
        if (IsRuntimeFolder(chosen)) return {chosen, {}};
        return {{},
                std::string("CORVANE_REAL_JVM names no Java runtime folder (no bin/server/jvm.dll in ") + chosen + ")"};
    }
    std::string tried;
    std::istringstream defaults(CORVANE_TEST_REAL_JVM_DEFAULTS);
    std::string candidate;
    while (std::getline(defaults, candidate, '|')) {
        if (IsRuntimeFolder(candidate)) return {candidate, {}};
        tried += (tried.empty() ? "" : ", ") + candidate;
    }
    return {{}, "no real Java VM: CORVANE_REAL_JVM is not set and no runtime folder is at " + tried};
}

void RealJvmTest::SetUp() {
    // Both skips return before the base class sets anything up, and the copying comes after it
    // because it needs the case folder.
    if (std::string(CORVANE_TEST_JAVA_APPS).empty())
        GTEST_SKIP() << "javac or jar was not found when the build was configured: no test applications";
    RealJvmLocation location = RealJvmLocation::Find();
    if (location.home.empty()) GTEST_SKIP() << location.missingReason;
    runtimeHome_ = location.home;
    WineTest::SetUp();
    fs::copy(CORVANE_TEST_JAVA_APPS, caseDir_, fs::copy_options::recursive);
    fs::remove_all(Path("classes"));
    // The target is made absolute because a relative one would be resolved from the link's own
    // folder.
    fs::create_directory_symlink(fs::absolute(runtimeHome_), Path("jre"));
}

Project RealJvmTest::ProbeProject(const std::string& exeName) {
    Project project;
    project.ProjectFile = Path("app.cvp");
    project.ApplicationType = ApplicationKind::Console;
    // The project names two launchers for one folder, so the 32-bit one gets a prefix to keep it
    // from replacing the other.
    project.TargetExe = "32-" + exeName;
    project.TargetExe64 = exeName;
    project.JvmDll = "jre\\bin\\server\\jvm.dll";
    project.JvmSearchOrder = "0";
    project.JvmMinVer = "1.8.0";
    project.Classpath = "app.jar";
    project.AppClass = "probe.Main";
    // With redirection off, the probe's output reaches the streams that Run captures.
    project.RedirectStdOutType = contract::Redirect::Off;
    project.RedirectStdErrType = contract::Redirect::Off;
    return project;
}

std::string RealJvmTest::Generate(const Project& project) {
    project.Generate(nullptr);
    return project.ResolvePath(project.TargetExe64);
}

std::string RealJvmTest::UnixPath(const std::string& windowsPath) {
    // Anything without a drive letter is returned unchanged. Otherwise "Z:\tmp\a.jar" becomes
    // "/tmp/a.jar", and "C:\x" becomes "/drive_c/x" below WINEPREFIX.
    if (windowsPath.size() < 3 || windowsPath[1] != ':') return windowsPath;
    char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
    const char* prefix = std::getenv("WINEPREFIX");
    std::string root = drive == 'z' ? "" : drive == 'c' && prefix ? std::string(prefix) + "/drive_c" : "?";
    std::string rest = windowsPath.substr(2);
    std::replace(rest.begin(), rest.end(), '\\', '/');
    return root + rest;
}

}  // namespace corvane::test
