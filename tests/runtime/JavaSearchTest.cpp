// The Java search: places in the configured order, registry keys of both
// Java eras and of the vendors, both folder layouts, the highest qualifying
// version, and what happens when nothing qualifies.

#include <cctype>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/runtime/support/TestMachine.h"
#include "tests/runtime/support/WineTest.h"
#include "tests/support/CaseName.h"

namespace corvane::test {
namespace {

// Installs test runtimes, describes them to a launcher through the registry, JAVA_HOME or a
// private path, and checks which jvm.dll the launcher loads. The usual course is Runtime to create
// the folder, Key and SetJavaRegistry to announce it, then Launch to build and run a launcher with
// a search order and a minimum version. The test JVM logs its own path as "jvm", so a missing
// entry means that nothing was loaded. The parameterized fixtures derive from this one and add
// tables of versions, places and processors.
class JavaSearchTest : public WineTest {
protected:
    // A runtime folder with the test JVM. `jreLayout` puts the VM below
    // jre\bin (a JDK up to 8), otherwise below bin.
    std::string Runtime(const std::string& folder, const std::string& version, bool jreLayout = false,
                        const std::string& vm = "server") {
        // An empty version leaves the folder without a release file, so the launcher has to take
        // the version from the registry key or do without one.
        return InstallTestJvm(folder, jreLayout ? "jre/bin" : "bin", vm, version);
    }
    // A registry key with a string value, as .reg lines.
    static std::string Key(const std::string& key, const std::string& name, const std::string& value) {
        std::string escaped;
        // Backslash is the escape sign in .reg string values, so C:\jdk has to be written as
        // C:\\jdk. The key path in brackets takes single backslashes.
        for (char c : value) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
        return "[" + key + "]\r\n\"" + name + "\"=\"" + escaped + "\"\r\n\r\n";
    }
    std::string Home(const std::string& folder) { return WindowsPath(Path(folder)); }

    LauncherRun Launch(const std::string& order, const std::string& minimum,
                       const std::map<std::string, std::string>& env = {}, const std::string& jvmDll = "") {
        LauncherSetup setup;
        setup.settings[1005] = order;
        setup.settings[1001] = minimum;
        setup.settings[1002] = jvmDll;
        // The counter gives each launcher of a test its own file name, search1.exe, search2.exe
        // and so on, so a later Build does not write over an earlier executable.
        return Run(Build(setup, "search" + std::to_string(++launches_) + ".exe"), {}, env);
    }
    int launches_ = 0;
};

const std::string hklm = "HKEY_LOCAL_MACHINE\\SOFTWARE\\";
const std::string hkcu = "HKEY_CURRENT_USER\\SOFTWARE\\";

TEST_F(JavaSearchTest, FollowsTheOrderOfPlaces) {
    std::string privateJvm = Runtime("private", "");
    std::string jre = Runtime("jre8", "");
    std::string jdk = Runtime("jdk17", "17");
    SetJavaRegistry(Key(hklm + "JavaSoft\\Java Runtime Environment\\1.8.0_201", "JavaHome", Home("jre8")) +
                    Key(hklm + "JavaSoft\\JDK\\17", "JavaHome", Home("jdk17")));
    std::string privateSetting = WindowsPath(privateJvm);
    // Setting 1005 is read one digit at a time: 0 is the private runtime, 1 the JRE keys, 3 the
    // JDK keys and 5 JAVA_HOME. All three runtimes are acceptable for 1.8, so the first digit
    // decides each of these launches.
    EXPECT_EQ(Launch("0135", "1.8", {}, privateSetting).Value("jvm"), WindowsPath(privateJvm));
    EXPECT_EQ(Launch("1035", "1.8", {}, privateSetting).Value("jvm"), WindowsPath(jre));
    EXPECT_EQ(Launch("3105", "1.8", {}, privateSetting).Value("jvm"), WindowsPath(jdk));
    // Digits that name no place are skipped.
    EXPECT_EQ(Launch("9x3", "1.8").Value("jvm"), WindowsPath(jdk));
}

TEST_F(JavaSearchTest, TakesTheHighestQualifyingVersionOfAPlace) {
    std::string jdk8 = Runtime("jdk8", "", true);
    std::string jdk11 = Runtime("jdk11", "");
    std::string jdk17 = Runtime("jdk17", "");
    SetJavaRegistry(Key(hklm + "JavaSoft\\Java Development Kit\\1.8.0_201", "JavaHome", Home("jdk8")) +
                    Key(hklm + "JavaSoft\\JDK\\11.0.2", "JavaHome", Home("jdk11")) +
                    Key(hkcu + "JavaSoft\\JDK\\17", "JavaHome", Home("jdk17")));
    EXPECT_EQ(Launch("3", "1.5").Value("jvm"), WindowsPath(jdk17));
    // The registry key of 17 stays behind, so this also checks that a key whose folder is gone is
    // passed over. The next best is then 11.0.2, and after that 1.8.0_201.
    std::filesystem::remove_all(Path("jdk17"));
    EXPECT_EQ(Launch("3", "1.5").Value("jvm"), WindowsPath(jdk11));
    std::filesystem::remove_all(Path("jdk11"));
    EXPECT_EQ(Launch("3", "1.5").Value("jvm"), WindowsPath(jdk8));  // jre\bin\server layout
}

struct MinimumCase {
    const char* minimum;
    // "jdk8" says that 1.8.0_201 meets the minimum, not that it wins: with both runtimes present
    // the test expects jdk11 for every non-empty value.
    const char* chosen;  // folder of the runtime expected, empty for none
};

class MinimumVersionTest : public JavaSearchTest, public ::testing::WithParamInterface<MinimumCase> {};

TEST_P(MinimumVersionTest, ComparesDottedNumbers) {
    Runtime("jdk8", "", true);
    Runtime("jdk11", "");
    SetJavaRegistry(Key(hklm + "JavaSoft\\Java Development Kit\\1.8.0_201", "JavaHome", Home("jdk8")) +
                    Key(hklm + "JavaSoft\\JDK\\11.0.2", "JavaHome", Home("jdk11")));
    // Only 1.8 when 11 is absent from disk: makes the lower bound visible.
    std::filesystem::rename(Path("jdk11"), Path("jdk11-off"));
    LauncherRun onlyEight = Launch("3", GetParam().minimum);
    // Both registry keys exist throughout; moving the folder away and back is what switches 11.0.2
    // off and on.
    std::filesystem::rename(Path("jdk11-off"), Path("jdk11"));
    LauncherRun both = Launch("3", GetParam().minimum);

    bool eightQualifies = std::string(GetParam().chosen) == "jdk8";
    EXPECT_EQ(onlyEight.Has("jvm"), eightQualifies) << GetParam().minimum;
    if (std::string(GetParam().chosen).empty()) {
        EXPECT_FALSE(both.Has("jvm"));
        EXPECT_NE(both.err.find(std::string("(min ") + GetParam().minimum + ")"), std::string::npos) << both.err;
        EXPECT_NE(both.exitCode, 0);
    } else {
        EXPECT_EQ(both.Value("jvm"), WindowsPath(Path("jdk11/bin/server/jvm.dll")));
    }
}

// The minimums sit on either side of the two installed versions: 1.8.0_201 is met exactly and
// 1.8.0_202 just missed by the older one, and 11.0.2 and 11.0.3 do the same for the newer.
INSTANTIATE_TEST_SUITE_P(Versions, MinimumVersionTest,
                         ::testing::Values(MinimumCase{"1.8", "jdk8"}, MinimumCase{"1.8.0_201", "jdk8"},
                                           MinimumCase{"1.8.0_202", "jdk11"}, MinimumCase{"9", "jdk11"},
                                           MinimumCase{"11", "jdk11"}, MinimumCase{"11.0.2", "jdk11"},
                                           MinimumCase{"11.0.3", ""}, MinimumCase{"17", ""}),
                         [](const ::testing::TestParamInfo<MinimumCase>& info) {
                             // googletest takes only letters, digits and underscores in a case
                             // name, and the names must differ within the suite.
                             return CaseName(info.index, std::string("min ") + info.param.minimum);
                         });

// A version as a test name: "1.8.0_381" gives "1_8_0_381".
std::string VersionName(const std::string& version) {
    std::string name = version;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// One runtime registered under its version key, against a minimum.
struct RegisteredCase {
    // Becomes the name of the key below JavaSoft\JDK. The runtime has no release file, so this
    // text is the launcher's source for the version.
    const char* registered;
    const char* minimum;
    bool qualifies;
};

class RegisteredVersionTest : public JavaSearchTest, public ::testing::WithParamInterface<RegisteredCase> {};

TEST_P(RegisteredVersionTest, MeetsTheMinimumAsJavaCountsReleases) {
    std::string jdk = Runtime("jdk", "");
    SetJavaRegistry(Key(hklm + "JavaSoft\\JDK\\" + GetParam().registered, "JavaHome", Home("jdk")));
    LauncherRun run = Launch("3", GetParam().minimum);
    if (GetParam().qualifies) {
        EXPECT_EQ(run.Value("jvm"), WindowsPath(jdk)) << run.err;
    } else {
        EXPECT_FALSE(run.Has("jvm"));
        EXPECT_NE(run.err.find(std::string("(min ") + GetParam().minimum + ")"), std::string::npos) << run.err;
    }
}

// The rows treat 1.8.0_381 as 8.0.381, which is above 8.0.0 and below 8.0.400. Parts have to
// compare as numbers, which puts 17.0.10 above 17.0.9 although it sorts lower as text.
INSTANTIATE_TEST_SUITE_P(Versions, RegisteredVersionTest,
                         ::testing::Values(
                             // Java 8 in its old numbering against today's style, the update number next.
                             RegisteredCase{"1.8.0_381", "8", true}, RegisteredCase{"1.8.0_381", "8.0.0", true},
                             RegisteredCase{"1.8.0_381", "1.8.0_400", false},
                             RegisteredCase{"1.8.0_381", "8.0.400", false}, RegisteredCase{"1.8.0_381", "1.7", true},
                             RegisteredCase{"1.8.0_381", "9", false}, RegisteredCase{"8", "1.8.0_381", false},
                             RegisteredCase{"17.0.10", "17.0.9", true}, RegisteredCase{"17.0.9", "17.0.10", false},
                             RegisteredCase{"21", "17.0.2", true},
                             // One version a prefix of the other: the shorter has zeros after it.
                             RegisteredCase{"11", "11.0.2", false}, RegisteredCase{"11.0.2", "11", true},
                             RegisteredCase{"17", "17.0.0", true}),
                         [](const ::testing::TestParamInfo<RegisteredCase>& info) {
                             return VersionName(info.param.registered) + "_for_" + VersionName(info.param.minimum);
                         });

// Two runtimes of one place, the first found under HKEY_CURRENT_USER.
struct HighestCase {
    const char* userKey;
    const char* machineKey;
    // Must be spelled exactly like one of the two keys; the test compares it with userKey as text
    // and takes any other value to mean the machine runtime.
    const char* chosen;
};

class HighestVersionTest : public JavaSearchTest, public ::testing::WithParamInterface<HighestCase> {};

TEST_P(HighestVersionTest, IsChosenWhicheverIsFoundFirst) {
    std::string user = Runtime("user", "");
    std::string machine = Runtime("machine", "");
    SetJavaRegistry(Key(hkcu + "JavaSoft\\JDK\\" + GetParam().userKey, "JavaHome", Home("user")) +
                    Key(hklm + "JavaSoft\\JDK\\" + GetParam().machineKey, "JavaHome", Home("machine")));
    // Turning one side into std::string makes this a comparison of characters; two const char
    // pointers would be compared by address.
    std::string expected = GetParam().chosen == std::string(GetParam().userKey) ? user : machine;
    EXPECT_EQ(Launch("3", "1.5").Value("jvm"), WindowsPath(expected));
}

INSTANTIATE_TEST_SUITE_P(Versions, HighestVersionTest,
                         ::testing::Values(HighestCase{"17", "17.0.2", "17.0.2"}, HighestCase{"17.0.2", "17", "17.0.2"},
                                           HighestCase{"8.0.400", "1.8.0_401", "1.8.0_401"},
                                           HighestCase{"11", "1.8.0_381", "11"}),
                         [](const ::testing::TestParamInfo<HighestCase>& info) {
                             return VersionName(info.param.userKey) + "_and_" + VersionName(info.param.machineKey);
                         });

TEST_F(JavaSearchTest, JreKeysUseRuntimeLibAndTheJreEraKey) {
    std::string jre = Runtime("jre9", "", false, "client");
    // RuntimeLib holds the full path of the jvm.dll, here a client VM, while JavaHome names just
    // the folder. Both values belong to one key; the repeated header adds to it on import.
    SetJavaRegistry(Key(hklm + "JavaSoft\\JRE\\9.0.4", "RuntimeLib", WindowsPath(jre)) +
                    Key(hklm + "JavaSoft\\JRE\\9.0.4", "JavaHome", Home("jre9")));
    EXPECT_EQ(Launch("1", "9").Value("jvm"), WindowsPath(jre));
}

TEST_F(JavaSearchTest, JdkPlacesPickTheirVm) {
    std::string client = Runtime("jdk", "", false, "client");
    std::string server = Runtime("jdk", "", false, "server");
    // One home holds both VMs, so a single key serves the three launches and the digit alone picks
    // the VM: 2 takes client, 3 takes server. With 4 neither is accepted as a substitute and the
    // search fails.
    SetJavaRegistry(Key(hklm + "JavaSoft\\JDK\\11", "JavaHome", Home("jdk")));
    EXPECT_EQ(Launch("2", "1.8").Value("jvm"), WindowsPath(client));
    EXPECT_EQ(Launch("3", "1.8").Value("jvm"), WindowsPath(server));
    LauncherRun classic = Launch("4", "1.8");
    EXPECT_FALSE(classic.Has("jvm"));
    EXPECT_NE(classic.err.find("Unable to locate suitable Java Runtime (min 1.8) on this machine."), std::string::npos)
        << classic.err;
}

TEST_F(JavaSearchTest, FindsVendorRegistryRoots) {
    std::string adoptium = Runtime("temurin", "17.0.2");
    std::string zulu = Runtime("zulu", "11.0.14");
    // The Adoptium value ends in a backslash while the Zulu one does not, so the launcher has to
    // cope with both forms. The Adoptium version stands in the middle of the key path, before
    // hotspot\MSI.
    SetJavaRegistry(Key(hklm + "Eclipse Adoptium\\JDK\\17.0.2.8\\hotspot\\MSI", "Path", Home("temurin") + "\\") +
                    Key(hkcu + "Azul Systems\\Zulu\\zulu-11", "InstallationPath", Home("zulu")));
    EXPECT_EQ(Launch("3", "17").Value("jvm"), WindowsPath(adoptium));
    // Zulu's key says neither JRE nor JDK; without javac it counts as a JRE,
    // its version read from the release file.
    EXPECT_EQ(Launch("1", "11").Value("jvm"), WindowsPath(zulu));
    // 11.0.14 from the release file is one update short.
    EXPECT_FALSE(Launch("1", "11.0.15").Has("jvm"));
}

TEST_F(JavaSearchTest, JavaHomeIsReadWithItsReleaseFile) {
    std::string home = Runtime("javahome", "11.0.2");
    SetJavaRegistry("");
    std::map<std::string, std::string> env = {{"JAVA_HOME", Home("javahome")}};
    EXPECT_EQ(Launch("5", "1.8", env).Value("jvm"), WindowsPath(home));
    LauncherRun tooOld = Launch("5", "17", env);
    EXPECT_FALSE(tooOld.Has("jvm"));
    EXPECT_NE(tooOld.err.find("(min 17)"), std::string::npos);
}

// A runtime whose version cannot be read (no release file, no version in
// its registry keys) offered by one place, against a minimum.
struct UnreadableCase {
    const char* place;
    const char* order;
    const char* minimum;
    bool accepted;
};

class UnreadableVersionTest : public JavaSearchTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableVersionTest, IsAcceptedOnlyWhereNamedExplicitly) {
    std::string jvm = Runtime("rt", "");
    // Neither key name is a version; without javac the first counts as a JRE.
    SetJavaRegistry(Key(hkcu + "Azul Systems\\Zulu\\zulu", "InstallationPath", Home("rt")) +
                    Key(hklm + "Eclipse Adoptium\\JDK\\hotspot\\MSI", "Path", Home("rt")));
    // The same runtime is offered in four ways at once: the private setting, JAVA_HOME and both
    // registry keys. The single digit in order decides which offer is looked at, so a refusal can
    // be laid to that place.
    LauncherRun run = Launch(GetParam().order, GetParam().minimum, {{"JAVA_HOME", Home("rt")}}, WindowsPath(jvm));
    if (GetParam().accepted) {
        EXPECT_EQ(run.Value("jvm"), WindowsPath(jvm)) << run.err;
    } else {
        EXPECT_FALSE(run.Has("jvm"));
        EXPECT_NE(run.err.find(std::string("(min ") + GetParam().minimum + ")"), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnreadableVersionTest,
    ::testing::Values(UnreadableCase{"private", "0", "1.8", true}, UnreadableCase{"JAVA_HOME", "5", "1.8", true},
                      UnreadableCase{"JRE key", "1", "1.8", false}, UnreadableCase{"JDK key", "3", "1.8", false},
                      // No minimum: nothing to compare, any place will do.
                      UnreadableCase{"JRE key without minimum", "1", "", true}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return CaseName(info.index, info.param.place); });

// A jvm.dll of another processor than the launcher's: each run covers the
// machines its launchers are not built for.
struct ForeignImage {
    const char* name;
    unsigned short machine;  // IMAGE_FILE_MACHINE_...
    const char* shownAs;     // how the message names it
};

class ForeignRuntimeTest : public JavaSearchTest, public ::testing::WithParamInterface<ForeignImage> {
protected:
    // A PE header of the case's machine in place of a runtime's jvm.dll.
    void MakeForeign(const std::string& jvmDll) {
        std::string peHeader(0x100, '\0');
        // A PE file starts with "MZ" and holds at 0x3C the offset of its "PE" signature, set to
        // 0x40 here. The two bytes after the four-byte signature, at 0x44, are the machine with
        // the low byte first: x64 is 0x8664, stored as 0x64, 0x86.
        peHeader[0] = 'M', peHeader[1] = 'Z', peHeader[0x3C] = 0x40;
        peHeader[0x40] = 'P', peHeader[0x41] = 'E';
        peHeader[0x44] = static_cast<char>(GetParam().machine & 0xFF);
        peHeader[0x45] = static_cast<char>(GetParam().machine >> 8);
        WriteFile(jvmDll, peHeader);
    }
};

TEST_P(ForeignRuntimeTest, SkipsRuntimesOfAnotherProcessor) {
    if (GetParam().machine == OwnMachine()) GTEST_SKIP() << "the launcher's own machine in this run";
    std::string jdk11 = Runtime("jdk11", "");
    // The foreign runtime has the higher version, so without a processor check 17 would win over
    // 11. Runtime writes the test jvm.dll first and the bare header then replaces it.
    MakeForeign(Runtime("jdk17", ""));
    SetJavaRegistry(Key(hklm + "JavaSoft\\JDK\\11", "JavaHome", Home("jdk11")) +
                    Key(hklm + "JavaSoft\\JDK\\17", "JavaHome", Home("jdk17")));
    EXPECT_EQ(Launch("3", "1.8").Value("jvm"), WindowsPath(jdk11));
    // With nothing else there, the message says why the foreign one was not taken.
    std::filesystem::remove_all(Path("jdk11"));
    LauncherRun onlyForeign = Launch("3", "1.8");
    EXPECT_FALSE(onlyForeign.Has("jvm"));
    EXPECT_EQ(onlyForeign.err,
              "Unable to locate suitable Java Runtime (min 1.8) on this machine.\r\n"
              "Skipped Java runtimes of another bitness (this launcher is " +
                  OwnMachineName() + "): " + WindowsPath(Path("jdk17/bin/server/jvm.dll")) + " (" + GetParam().shownAs +
                  ", 17)\r\n");
    // Too old anyway: bitness is not the reason, so no note.
    EXPECT_EQ(Launch("3", "21").err, "Unable to locate suitable Java Runtime (min 21) on this machine.\r\n");
}

INSTANTIATE_TEST_SUITE_P(Processors, ForeignRuntimeTest,
                         ::testing::Values(ForeignImage{"x86", 0x014C, "32-bit"}, ForeignImage{"x64", 0x8664, "64-bit"},
                                           ForeignImage{"ARM64", 0xAA64, "ARM64"}),
                         [](const ::testing::TestParamInfo<ForeignImage>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(JavaSearchTest, NoJavaStartsTheConfiguredProgram) {
    SetJavaRegistry("");
    // The program to start is another launcher; its test JVM leaves a mark.
    std::string jvm = Runtime("rt", "");
    LauncherSetup helper = PrivateJvmSetup(jvm);
    helper.SetMainClass("test.Helper");
    Build(helper, "helper.exe");
    LauncherSetup setup;
    // JAVA_HOME is the only place asked and this run passes none, so the search finds nothing.
    setup.settings[1005] = "5";
    setup.settings[1001] = "1.6";
    setup.settings[1039] = "0";
    // Names the program to start when no runtime is found, here the executable that was built just
    // above.
    setup.settings[1041] = "helper.exe";
    LauncherRun run = Run(Build(setup));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_EQ(run.err.find("Unable to locate"), std::string::npos) << "JvmErrMsg 0 shows nothing";
    bool started = false;
    // The launcher may end before the helper's JVM has written its log, so the test polls up to 50
    // times with 100 ms between, about 5 seconds.
    for (int i = 0; i < 50 && !started; ++i) {
        started = ReadFile(Path("jvm-calls.log")).find("main=test/Helper") != std::string::npos;
        if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(started);
}

}  // namespace
}  // namespace corvane::test
