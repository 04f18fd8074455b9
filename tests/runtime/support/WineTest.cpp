/*
 * Gives launcher tests a folder per test, builds launchers and test runtimes in it, runs them
 * under Wine and reads back what the test JVM logged. The steps chain: InstallTestJvm returns a
 * DLL path that PrivateJvmSetup turns into a setup, Build makes an exe from it and Run starts
 * that. The log file links the two sides: Run names it in CORVANE_TESTJVM_LOG and parses it after
 * the process ends, while WaitForLog can poll it meanwhile.
 */
#include "tests/runtime/support/WineTest.h"

#include "tests/runtime/support/TestMachine.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <fstream>
#include <sstream>

namespace corvane::test {

namespace fs = std::filesystem;

std::vector<std::string> LauncherRun::Values(const std::string& key) const {
    std::vector<std::string> values;
    for (const auto& [name, value] : log)
        if (name == key) values.push_back(value);
    return values;
}

// When a key was logged more than once, this is the first value.
std::string LauncherRun::Value(const std::string& key) const {
    auto values = Values(key);
    return values.empty() ? std::string() : values.front();
}

std::string WineTest::DisplayOfTheSuite() {
    const char* prefix = std::getenv("WINEPREFIX");
    if (!prefix) return {};
    // The number lies in a file beside the prefix folder, named after it with "-display" added. A
    // missing file reads as empty and so means no display; the text "99" with a newline becomes
    // ":99".
    std::string number = ReadFile(std::string(prefix) + "-display");
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    return number.empty() ? std::string() : ":" + number;
}

void WineTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    caseDir_ = WorkFolder() + "/" + info->test_suite_name() + "." + info->name();
    // Files of an earlier run of the same test must not be taken for this one's.
    fs::remove_all(caseDir_);
    fs::create_directories(caseDir_);
    const std::string unavailable = WineUnavailableReason();
    // Skipping in SetUp keeps the test body from running.
    if (!unavailable.empty()) GTEST_SKIP() << unavailable;
}

bool WineTest::WindowsCanShow() { return MachineOfTheRun() != TestMachine::Arm64; }

std::string WineTest::InstallTestJvm(const std::string& home, const std::string& bin, const std::string& vm,
                                     const std::string& version) {
    fs::path binDir = fs::path(Path(home)) / bin;
    fs::create_directories(binDir / vm);
    const fs::path jvmFolder = TestJvmFolder();
    fs::copy_file(jvmFolder / "jvm.dll", binDir / vm / "jvm.dll", fs::copy_options::overwrite_existing);
    fs::copy_file(jvmFolder / "testdep.dll", binDir / "testdep.dll", fs::copy_options::overwrite_existing);
    if (!version.empty())
        WriteFile(Path(home) + "/release", "IMPLEMENTOR=\"Test\"\nJAVA_VERSION=\"" + version + "\"\n");
    return (binDir / vm / "jvm.dll").string();
}

LauncherSetup WineTest::PrivateJvmSetup(const std::string& jvmDll) {
    LauncherSetup setup;
    setup.settings[1002] = WindowsPath(jvmDll);
    setup.settings[1005] = "0";
    return setup;
}

std::string WineTest::Build(const LauncherSetup& setup, const std::string& name) {
    std::string exe = Path(name);
    std::string work = Path("build-" + name);
    fs::create_directories(work);
    // The copy leaves the caller's setup as it was. arm64 is derived here, so a value the caller
    // gave it is overwritten, and a 32-bit setup does not become ARM64.
    LauncherSetup forTheRun = setup;
    forTheRun.arm64 = setup.target64 && MachineOfTheRun() == TestMachine::Arm64;
    std::string error = BuildLauncher(forTheRun, work, exe);
    // A failed build is recorded without stopping the test; the path comes back either way.
    EXPECT_EQ(error, "");
    return exe;
}

LauncherRun WineTest::Run(const std::string& exe, const std::vector<std::string>& args,
                          const std::map<std::string, std::string>& env, const std::string& folder,
                          const std::string& logName) {
    std::string logFile = Path(logName);
    // The test JVM appends to its log, so lines of a former run would mix with this one's.
    fs::remove(logFile);
    std::map<std::string, std::string> environment = {{"WINEDEBUG", "-all"},
                                                      {"CORVANE_TESTJVM_LOG", WindowsPath(logFile)},
                                                      {"JAVA_HOME", ""},
                                                      {"CORVANE_NO_DIALOGS", "1"}};
    std::string display = DisplayOfTheSuite();
    if (!display.empty()) environment["DISPLAY"] = display;
    // Applied after the defaults, so a test can override them, e.g. JAVA_HOME, which is emptied
    // above to hide the host's value.
    for (const auto& [name, value] : env) environment[name] = value;
    std::vector<std::string> argv = WineCommand();
    argv.push_back(exe);
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult result = RunProgram(argv, environment, folder.empty() ? caseDir_ : folder);
    LauncherRun run{result.exitCode, result.out, result.err, {}};
    std::istringstream lines(ReadFile(logFile));
    std::string line;
    while (std::getline(lines, line)) {
        // Splits at the first '=', so values may hold more of them: "option=-Da=b" becomes
        // "option" and "-Da=b". Lines without one are dropped.
        auto equals = line.find('=');
        if (equals != std::string::npos) run.log.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return run;
}

bool WineTest::WaitForLog(const std::string& text, const std::string& logName) {
    // 100 tries, 100 ms apart, give about 10 seconds.
    for (int i = 0; i < 100; ++i) {
        if (ReadFile(Path(logName)).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

void WineTest::SetJavaRegistry(const std::string& regLines) {
    std::string text = "REGEDIT4\r\n\r\n";
    // A minus before a key in a .reg file deletes it with its subkeys. The deletions precede the
    // test's own lines, so what those add survives.
    for (const char* hive : {"HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER"}) {
        for (const char* root : {"JavaSoft", "Eclipse Adoptium", "Eclipse Foundation", "AdoptOpenJDK",
                                 "Amazon Corretto", "Microsoft\\JDK", "Azul Systems", "BellSoft"})
            text += std::string("[-") + hive + "\\SOFTWARE\\" + root + "]\r\n\r\n";
    }
    text += regLines;
    std::string regFile = Path("java.reg");
    WriteFile(regFile, text);
    std::vector<std::string> argv = WineCommand();
    argv.insert(argv.end(), {"regedit", "/S", WindowsPath(regFile)});
    ProcessResult result = RunProgram(argv, {{"WINEDEBUG", "-all"}});
    // A fatal assertion needs a void function; it leaves this function but does not by itself end
    // the calling test body.
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

std::string WineTest::WindowsPath(const std::string& unixPath) { return WindowsFormOf(unixPath); }

void WineTest::WriteFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

bool WineTest::Exists(const std::string& path) { return fs::exists(path); }

std::string WineTest::ReadFile(const std::string& path) {
    // A file that cannot be opened yields an empty string, which lets WaitForLog poll before the
    // log exists.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace corvane::test
