// How the application ends under a real VM: exit codes of main and of
// System.exit, non-daemon threads, an uncaught exception, a missing class.

#include <algorithm>

#include "tests/runtime/realjvm/RealJvmTest.h"

namespace corvane::test {
namespace {

using ApplicationEndTest = RealJvmTest;

std::string WithoutCarriageReturns(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST_F(ApplicationEndTest, ExitCodeIsMainsOrSystemExits) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out;
    };
    const Case cases[] = {
        {{"print"}, 0, "out line\n"},
        {{"exit", "7"}, 7, ""},
        {{"print", "4"}, 4, "out line\n"},
        // The launcher waits for the thread that outlives main.
        {{"thread"}, 0, "main=done\nthread=done\n"},
        {{"thread", "9"}, 9, "main=done\nthread=done\n"},
        // A daemon thread neither holds the end back nor breaks it.
        {{"daemon"}, 0, "main=done\n"},
        {{"shutdown-hook"}, 0, "hook=ran\n"},
        {{"shutdown-hook", "3"}, 3, "hook=ran\n"},
    };
    std::string exe = Generate(ProbeProject());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        LauncherRun run = Run(exe, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_EQ(WithoutCarriageReturns(run.out), c.out);
    }
}

TEST_F(ApplicationEndTest, UncaughtExceptionMissingClassAndMissingMainEndWithOne) {
    LauncherRun thrown = Run(Generate(ProbeProject()), {"throw"});
    EXPECT_EQ(thrown.exitCode, 1);
    // The VM's stack trace, then the launcher's message with the exception.
    EXPECT_NE(thrown.err.find("boom from main"), std::string::npos) << thrown.err;
    EXPECT_NE(thrown.err.find("Error invoking method: probe.Main.main(String[])\r\n"
                              "java.lang.IllegalStateException: boom from main"),
              std::string::npos)
        << thrown.err;

    struct Case {
        const char* mainClass;
        std::string message;
    };
    const Case cases[] = {
        {"probe.Absent", "Error locating class: probe.Absent\r\njava.lang.NoClassDefFoundError: probe/Absent"},
        {"cp.InSecondJar", "Error locating method: cp.InSecondJar.main(String[])\r\njava.lang.NoSuchMethodError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainClass);
        Project project = ProbeProject(std::string(c.mainClass) + ".exe");
        project.Classpath = "app.jar;second.jar";
        project.AppClass = c.mainClass;
        LauncherRun missing = Run(Generate(project), {"report"});
        EXPECT_EQ(missing.exitCode, 1);
        EXPECT_EQ(missing.out, "");
        EXPECT_NE(missing.err.find(c.message), std::string::npos) << missing.err;
    }
}

}  // namespace
}  // namespace corvane::test
