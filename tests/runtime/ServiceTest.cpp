// Service mode: install, start, stop (by a second main call or by
// System.exit), uninstall, and the service-only launcher.

#include <chrono>
#include <thread>

#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

// Takes launchers through the life of a Windows service under Wine. Each test builds a launcher
// from ServiceSetup, installs or removes it through the launcher's own switches, and starts and
// stops it with Wine's net command. A service has no console to read, so what its Java side did is
// taken from jvm-calls.log, and the tests wait for a log entry before they take the next step that
// depends on it. Service name and case folder are shared by all these steps, and TearDown clears
// up what a failed test leaves behind.
class ServiceTest : public WineTest {
protected:
    void SetUp() override {
        WineTest::SetUp();
        // The test's name makes the service name unique, so a service left by one test cannot be
        // taken for another's.
        name_ = std::string("CorvaneTest") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        jvm_ = InstallTestJvm("jre");
    }
    // Stops before deleting, since a running service is only marked for deletion until it ends.
    // The results are ignored: after a test that uninstalled its service, or never had one, both
    // commands fail as expected.
    void TearDown() override { Wine({"net", "stop", name_}), Wine({"sc", "delete", name_}); }

    LauncherSetup ServiceSetup() {
        LauncherSetup setup;
        setup.settings[1002] = "jre\\bin\\server\\jvm.dll";
        setup.settings[1005] = "0";
        setup.settings[1017] = name_;
        setup.settings[1018] = "Corvane test service";
        // Split like a command line, the quotes keeping "start 2" together: main gets start1 and
        // start 2.
        setup.settings[1019] = "start1 \"start 2\"";
        setup.settings[1020] = "stop";
        setup.SetMainClass("test.Service");
        return setup;
    }
    ProcessResult Wine(std::vector<std::string> args) {
        args.insert(args.begin(), "wine");
        // Turns off Wine's debug output, which would otherwise mix with the output of the tool.
        return RunProgram(args, {{"WINEDEBUG", "-all"}}, caseDir_);
    }
    std::string name_;
    std::string jvm_;
};

TEST_F(ServiceTest, InstallsStartsStopsAndUninstalls) {
    LauncherSetup setup = ServiceSetup();
    setup.settings[1036] = "1";  // arguments after -install customise the service
    std::string exe = Build(setup);
    LauncherRun installed = Run(exe, {"-install", "custom arg"});
    EXPECT_EQ(installed.exitCode, 0) << installed.err;
    EXPECT_EQ(installed.out, "Service installed: " + name_ + "\r\n");
    ProcessResult key = Wine({"reg", "query", "HKLM\\System\\CurrentControlSet\\Services\\" + name_});
    // The argument given after -install is stored in the service's command line, quoted because of
    // its space.
    EXPECT_NE(key.out.find("\"" + WindowsPath(exe) + "\" -startlauncherinservicemode \"custom arg\""),
              std::string::npos)
        << key.out;
    EXPECT_NE(key.out.find("Corvane test service"), std::string::npos);

    // Also shows that the switch is recognised in capitals.
    LauncherRun again = Run(exe, {"-INSTALL"});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.err.find("Service is already installed: " + name_), std::string::npos) << again.err;

    EXPECT_EQ(Wine({"net", "start", name_}).exitCode, 0);
    // The service must have received its arguments before it is told to stop.
    ASSERT_TRUE(WaitForLog("arg=custom arg"));
    EXPECT_EQ(Wine({"net", "stop", name_}).exitCode, 0);
    // Waits for the last entry of the shutdown, so that the log read next is complete.
    ASSERT_TRUE(WaitForLog("destroy=done"));
    std::string log = ReadFile(Path("jvm-calls.log"));
    // The fixed arguments come first, the one from the installation last.
    EXPECT_NE(log.find("argc=3\narg=start1\narg=start 2\narg=custom arg\n"), std::string::npos) << log;
    EXPECT_NE(log.find("argc=1\narg=stop\n"), std::string::npos) << log;
    EXPECT_LT(log.find("arg=stop"), log.find("service=stopped"));
    // Also catches a missing "service=stopped": its position would be npos, which is less than
    // nothing.
    EXPECT_LT(log.find("service=stopped"), log.find("destroy=done"));

    LauncherRun removed = Run(exe, {"-uninstall"});
    EXPECT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_EQ(removed.out, "Service uninstalled: " + name_ + "\r\n");
    // The query fails once the service's key is gone.
    EXPECT_NE(Wine({"reg", "query", "HKLM\\System\\CurrentControlSet\\Services\\" + name_}).exitCode, 0);
}

TEST_F(ServiceTest, StopExitEndsTheServiceThroughSystemExit) {
    LauncherSetup setup = ServiceSetup();
    setup.settings[1021] = "1";
    std::string exe = Build(setup);
    ASSERT_EQ(Run(exe, {"-install"}).exitCode, 0);
    EXPECT_EQ(Wine({"net", "start", name_}).exitCode, 0);
    ASSERT_TRUE(WaitForLog("main=test/Service"));
    EXPECT_EQ(Wine({"net", "stop", name_}).exitCode, 0);
    EXPECT_TRUE(WaitForLog("exit=0"));
    // With 1021 set, stopping must not call main a second time with the stop argument.
    EXPECT_EQ(ReadFile(Path("jvm-calls.log")).find("arg=stop"), std::string::npos);
    EXPECT_EQ(Run(exe, {"-uninstall"}).exitCode, 0);
}

TEST_F(ServiceTest, ServiceOnlyLauncherRefusesAnInteractiveStart) {
    LauncherSetup setup = ServiceSetup();
    setup.settings[1034] = "1";
    LauncherRun run = Run(Build(setup));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("This program can only be run as a service."), std::string::npos) << run.err;
    // The refusal has to come before the application's main is called.
    EXPECT_FALSE(run.Has("main"));
}

TEST_F(ServiceTest, ServiceModeSwitchOutsideTheServiceManagerIsRefused) {
    // This launcher is not limited to service use; it is the switch, passed by hand, that makes
    // the start fail.
    LauncherRun run = Run(Build(ServiceSetup()), {"-startlauncherinservicemode"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(run.Has("main"));
}

TEST_F(ServiceTest, UninstallingAMissingServiceFails) {
    LauncherRun run = Run(Build(ServiceSetup()), {"-uninstall"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("The " + name_ + " service failed to start."), std::string::npos) << run.err;
}

}  // namespace
}  // namespace corvane::test
