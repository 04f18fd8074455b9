// The splash screen on the suite's virtual display: shown before the VM is
// created, closed by its timeout or when the application shows a window.

#include <algorithm>
#include <cstdint>

#include "tests/runtime/support/WineTest.h"

namespace corvane::test {
namespace {

// A 24-bit bitmap file of one colour.
std::string BitmapFile(int width, int height) {
    // Bitmap rows are padded to a multiple of 4 bytes: a width of 120 needs 360 and no padding, a
    // width of 121 needs 363 and gets 364.
    int row = (width * 3 + 3) & ~3;
    std::string pixels(static_cast<size_t>(row * height), '\x80');
    // Writes a number low byte first, as the format wants it: le(54, 4) gives 0x36 and three zero
    // bytes.
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
        return out;
    };
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
    std::string header = "BM" + le(static_cast<std::uint32_t>(54 + pixels.size()), 4) + le(0, 4) + le(54, 4);
    header += le(40, 4) + le(static_cast<std::uint32_t>(width), 4) + le(static_cast<std::uint32_t>(height), 4) +
              le(1, 2) + le(24, 2) + le(0, 4) + le(static_cast<std::uint32_t>(pixels.size()), 4) +
              std::string(16, '\0');
    return header + pixels;
}

class SplashTest : public WineTest {
protected:
    void SetUp() override {
        WineTest::SetUp();
        // Skipping in SetUp also keeps the test body from running.
        if (DisplayOfTheSuite().empty()) GTEST_SKIP() << "no virtual display (Xvfb)";
        jvm_ = InstallTestJvm("jre");
        WriteFile(Path("splash.bmp"), BitmapFile(120, 60));
    }
    LauncherSetup SplashSetup(const std::string& mainClass, bool watch, int timeout) {
        LauncherSetup setup = PrivateJvmSetup(jvm_);
        setup.console = false;
        setup.SetMainClass(mainClass);
        setup.splashBitmap = Path("splash.bmp");
        setup.settings[1030] = "Loading the shop...";
        setup.settings[1031] = watch ? "1" : "0";
        setup.settings[1032] = std::to_string(timeout);
        return setup;
    }
    LauncherRun RunWithWindows(const std::string& exe) { return Run(exe, {}, {{"CORVANE_TESTJVM_WINDOWS", "1"}}); }
    std::string jvm_;
};

TEST_F(SplashTest, ShowsUntilTheApplicationShowsAWindow) {
    // A timeout of 0 leaves the application's window as the only thing that can close the splash.
    LauncherRun run = RunWithWindows(Build(SplashSetup("test.Window", true, 0)));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compares the full list, so a second window at this point would fail as well.
    EXPECT_EQ(run.Values("window@create"), std::vector<std::string>{"Loading the shop..."});
    EXPECT_EQ(run.Values("window@end"), std::vector<std::string>{"Application window"});
}

TEST_F(SplashTest, ClosesAfterItsTimeout) {
    // Watching is off, so only the timeout can close the splash, and the application must run
    // longer than that.
    LauncherRun run = RunWithWindows(Build(SplashSetup("test.Sleep2500", false, 1)));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.Values("window@create"), std::vector<std::string>{"Loading the shop..."});
    EXPECT_TRUE(run.Values("window@destroy").empty());
}

TEST_F(SplashTest, UnwatchedSplashStaysWhileTheApplicationRuns) {
    LauncherRun run = RunWithWindows(Build(SplashSetup("test.Window", false, 0)));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> atEnd = run.Values("window@end");
    // Searches the list because the application's own window may be in it too.
    EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), "Loading the shop..."), atEnd.end());
}

TEST_F(SplashTest, NoBitmapNoSplash) {
    LauncherSetup setup = SplashSetup("test.Main", true, 5);
    // Text, watching and timeout stay set, which shows that the splash depends on the bitmap.
    setup.splashBitmap.clear();
    LauncherRun run = RunWithWindows(Build(setup));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.Has("window@create"));
}

}  // namespace
}  // namespace corvane::test
