// One instance per launcher: a second one is refused, or asks the running
// one to call main again (MultiInstanceInvoke).

#include <future>

#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

// Runs one launcher executable twice at the same time and checks what becomes of the second start:
// refused, run on its own, or turned into another call of main in the first. StartFirst runs the
// first launcher on a thread and waits until its main is logged, so that the second start comes
// while the first is running. The two runs write to separate logs, which keeps their entries
// apart.
class InstanceTest : public WineTest {
protected:
    void SetUp() override {
        WineTest::SetUp();
        jvm_ = InstallTestJvm("jre");
    }
    // Starts `exe` in the background and waits until its main runs.
    std::future<LauncherRun> StartFirst(const std::string& exe) {
        // The future of std::async waits in its destructor, so the launcher has ended before the
        // fixture is torn down even if a test returns early.
        auto first = std::async(std::launch::async, [this, exe] { return Run(exe, {}, {}, {}, "first.log"); });
        EXPECT_TRUE(WaitForLog("main=", "first.log"));
        return first;
    }
    std::string jvm_;
};

TEST_F(InstanceTest, SecondInstanceIsRefused) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Sleep3000");
    std::string exe = Build(setup);
    auto first = StartFirst(exe);
    LauncherRun second = Run(exe, {}, {}, {}, "second.log");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("An instance of this program is already running."), std::string::npos) << second.err;
    EXPECT_FALSE(second.Has("main"));
    EXPECT_EQ(first.get().exitCode, 0);
}

TEST_F(InstanceTest, SecondInstanceRunsWhenAllowed) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Sleep3000");
    setup.settings[1029] = "1";
    std::string exe = Build(setup);
    auto first = StartFirst(exe);
    LauncherRun second = Run(exe, {}, {}, {}, "second.log");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_TRUE(second.Has("main"));
    first.get();
}

TEST_F(InstanceTest, SecondInstanceMakesTheFirstCallMainAgain) {
    LauncherSetup setup = PrivateJvmSetup(jvm_);
    setup.SetMainClass("test.Service");  // runs until main gets "stop"
    setup.settings[1037] = "1";
    setup.settings[1038] = "stop \"from second\"";
    std::string exe = Build(setup);
    auto first = StartFirst(exe);
    LauncherRun second = Run(exe, {"ignored"}, {}, {}, "second.log");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_FALSE(second.Has("main"));
    LauncherRun firstRun = first.get();
    EXPECT_EQ(firstRun.exitCode, 0);
    // The first start had no arguments, so both entries come from the second call of main. Setting
    // 1038 supplies them, and the second launcher's own "ignored" is dropped.
    EXPECT_EQ(firstRun.Values("arg"), (std::vector<std::string>{"stop", "from second"}));
    EXPECT_EQ(firstRun.Value("service"), "stopped");
}

}  // namespace
}  // namespace corvane::test
