// What the application receives from a real VM: its arguments, its class
// path and the JVM options of the project and of the options file.

#include <filesystem>

#include "tests/runtime/realjvm/RealJvmTest.h"

namespace corvane::test {
namespace {

namespace fs = std::filesystem;

using ArgumentsAndClassPathTest = RealJvmTest;

TEST_F(ArgumentsAndClassPathTest, ArgumentsArriveAsGiven) {
    Project project = ProbeProject();
    project.StaticAppOptions = "report \"static one\"";
    project.AppOptions = "\"default one\" default\\two";
    std::string exe = Generate(project);

    const std::vector<std::string> given = {"plain",
                                            "with space",
                                            "  two  spaces  ",
                                            "\"quoted\"",
                                            "in\"side",
                                            "back\\slash",
                                            "trailing\\",
                                            "\\\\server\\share\\",
                                            "ends with \\\"",
                                            "",
                                            "Ελληνικά",
                                            "日本語 中文",
                                            "\xF0\x9F\x98\x80",  // outside the BMP: a surrogate pair in Java
                                            "%PATH%",
                                            "-Dnot.an.option=1"};
    ProbeReport withArguments = ProbeReport::Parse(Run(exe, given).out);
    ASSERT_TRUE(withArguments.Complete()) << "no report";
    std::vector<std::string> expected = {"static one"};
    expected.insert(expected.end(), given.begin(), given.end());
    std::vector<std::string> received = withArguments.Values("arg");
    ASSERT_EQ(received.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(received[i], expected[i]) << "argument " << i;

    // Without arguments of its own the launcher passes the default ones.
    ProbeReport withDefaults = ProbeReport::Parse(Run(exe).out);
    EXPECT_EQ(withDefaults.Values("arg"), (std::vector<std::string>{"static one", "default one", "default\\two"}));
}

TEST_F(ArgumentsAndClassPathTest, ClassPathAndJvmOptionsReachTheApplication) {
    // A folder name outside the ANSI code page: the VM gets the short form.
    fs::create_directories(Path("Ωμέγα"));
    fs::rename(Path("second.jar"), Path("Ωμέγα/second.jar"));
    Project project = ProbeProject();
    project.Classpath = "app.jar;|Ωμέγα\\second.jar;folder;|star\\*";
    project.JvmOptions = "-Dt.plain=1|\"-Dt.quoted=a b\"|-Dt.value=\"c d\"|-Dt.env=%PROBE_ENV%";
    project.AppIniFile = "app.options";
    WriteFile(Path("app.options"),
              "-Dt.ini=1\r\n"
              "\"-Dt.ini.quoted=e f\"\r\n"
              "-Dt.ini.value=\"g h\" -Dt.ini.second=2\r\n"
              "# -Dt.comment=1\r\n"
              "\r\n");
    LauncherRun run = Run(Generate(project), {"report"}, {{"PROBE_ENV", "from the environment"}});
    ProbeReport report = ProbeReport::Parse(run.out);
    ASSERT_TRUE(report.Complete()) << run.err;

    const std::pair<const char*, const char*> classes[] = {
        {"cp.InSecondJar", "yes"},  {"cp.InFolder", "yes"},       {"cp.InSubfolder", "yes"},
        {"cp.InStarFolder", "yes"}, {"cp.BelowStarFolder", "no"}, {"cp.Embedded", "no"},
    };
    for (const auto& [name, loads] : classes) EXPECT_EQ(report.Value(std::string("class.") + name), loads) << name;
    for (const std::string& entry : report.Values("cp")) EXPECT_EQ(entry.find("(missing)"), std::string::npos) << entry;

    const std::pair<const char*, const char*> properties[] = {
        {"t.plain", "1"},
        {"t.quoted", "a b"},
        {"t.value", "c d"},
        {"t.env", "from the environment"},
        {"t.ini", "1"},
        {"t.ini.quoted", "e f"},
        {"t.ini.value", "g h"},
        {"t.ini.second", "2"},
        {"t.comment", "<absent>"},
    };
    for (const auto& [name, value] : properties) EXPECT_EQ(report.Value(std::string("prop.") + name), value) << name;
}

// Whitespace inside a quoted option value is the user's: it must not be
// folded, whether the quotes hold the whole option or only its value.
TEST_F(ArgumentsAndClassPathTest, QuotedOptionKeepsItsWhitespace) {
    Project project = ProbeProject();
    project.JvmOptions = "-Dt.spaces=\"a b  c\"|\"-Dt.tab=d\te\" -Dt.path=\"C:\\My  Files\\x\" -Dt.inner=\"f\tg\"";
    ProbeReport report = ProbeReport::Parse(Run(Generate(project), {"report"}).out);
    EXPECT_EQ(report.Value("prop.t.spaces"), "a b  c");
    EXPECT_EQ(report.Value("prop.t.tab"), "d\te");
    EXPECT_EQ(report.Value("prop.t.path"), "C:\\My  Files\\x");
    EXPECT_EQ(report.Value("prop.t.inner"), "f\tg");
}

}  // namespace
}  // namespace corvane::test
