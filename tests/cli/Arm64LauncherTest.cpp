// The ARM64 launcher as corvanec users get it: built by the a64 tools from
// the script of the other launchers, it carries their resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "core/generate/Paths.h"
#include "tests/cli/CorvanecFixture.h"
#include "tests/support/PeFile.h"
#include "tests/support/ResourceFile.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::Corvanec;
using test::Resource;
using test::Result;

constexpr std::uint16_t MachineArm64 = 0xAA64;
constexpr std::uint32_t DialogType = 5;

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every kind of resource a launcher can carry, for both 64-bit launchers.
std::string ProjectWithEveryResource(const std::string& keys = {}) {
    return "TargetExe64=app64.exe\r\nTargetExeArm64=app-arm64.exe\r\nClasspath=lib\\app.jar\r\n"
           "AppClass=com.example.Main\r\nEmbeddedJars=app.jar\r\nManifestFileType=3\r\n"
           "AllowAsService=1\r\nServiceName=AppService\r\nJvmMinVer=17\r\n"
           "IncludeVersion=1\r\nVerLang=1031\r\nFileVer0=3\r\nFileVer3=7\r\nCompanyName=Läden GmbH\r\n"
           "FileDescription=Kasse\r\nProductName=Kasse\r\n" +
           keys +
           "[MSGS1033]\r\nSetLang=1033\r\n[MSGS1031]\r\nSetLang=1031\r\nMSG1=Läuft bereits.\r\n"
           "MSG4=Keine Java-Laufzeit (mindestens %s) gefunden.\r\n";
}

// A string table's texts as the launcher reads them: up to the first zero.
// GNU windres keeps the zero the script writes at the end of a message,
// llvm-windres drops it.
std::map<int, std::u16string> TextsAsRead(const std::vector<Resource>& resources, std::uint16_t language) {
    std::map<int, std::u16string> texts = test::StringTable(resources, language);
    for (auto& [id, text] : texts) text = text.substr(0, text.find(u'\0'));
    return texts;
}

using ResourceKey = std::tuple<std::uint32_t, std::u16string, std::uint32_t, std::u16string, std::uint16_t>;
ResourceKey KeyOf(const Resource& resource) {
    return {resource.type, resource.typeName, resource.id, resource.name, resource.language};
}

class Arm64Launcher : public Corvanec {
protected:
    void SetUp() override {
        for (const char* platform : {"w64", "a64"})
            if (!fs::exists(ToolFilePath(platform, "libruntime.a")))
                GTEST_SKIP() << "launcher runtime not built in " << ToolFilePath(platform, "");
        std::ofstream(folder_ / "app.jar", std::ios::binary) << "PK\x05\x06" << std::string(18, '\0');
        fs::last_write_time(folder_ / "app.jar", fs::file_time_type{});
    }

    std::string Arm64Target() const { return folder_ / "app-arm64.exe"; }
};

TEST_F(Arm64Launcher, IsAnArm64ProgramWithTheResourcesOfThe64BitLauncher) {
    WriteProject("p.cvp", ProjectWithEveryResource());
    const Result result = Run("-v p.cvp");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_NE(
        result.output.find("Corvane executable generated: " + std::string(folder_ / "app64.exe") +
                           "\nGenerating ARM64 executable ...\nCorvane executable generated: " + Arm64Target() + "\n"),
        std::string::npos)
        << result.output;

    const auto header = test::ReadPeHeader(Arm64Target());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->machine, MachineArm64);
    EXPECT_TRUE(header->pe32Plus);
    EXPECT_EQ(header->subsystem, test::SubsystemGui);

    const std::vector<Resource> x64 = test::ReadPeResources(folder_ / "app64.exe");
    const std::vector<Resource> arm64 = test::ReadPeResources(Arm64Target());
    std::map<ResourceKey, std::string> arm64Data;
    for (const Resource& resource : arm64) arm64Data[KeyOf(resource)] = resource.data;
    ASSERT_EQ(arm64Data.size(), x64.size());
    for (const Resource& resource : x64) {
        SCOPED_TRACE("type " + std::to_string(resource.type) + " id " + std::to_string(resource.id) + " language " +
                     std::to_string(resource.language));
        ASSERT_EQ(arm64Data.count(KeyOf(resource)), 1u);
        // The error dialog's controls differ in style bits the runtime does
        // not use (llvm-windres groups static texts); the string tables are
        // compared as read below.
        if (resource.type == DialogType || resource.type == test::StringTableType) continue;
        EXPECT_EQ(arm64Data[KeyOf(resource)], resource.data);
    }
    for (std::uint16_t language : {0, 1031, 1033}) {
        SCOPED_TRACE(language);
        const auto texts = TextsAsRead(x64, language);
        EXPECT_FALSE(texts.empty());
        EXPECT_EQ(TextsAsRead(arm64, language), texts);
    }
}

// Like the other launchers: the same project gives the same bytes, and the
// PE header holds SOURCE_DATE_EPOCH as the link time.
TEST_F(Arm64Launcher, IsReproducibleWithSourceDateEpoch) {
    test::ScopedEnvironment fixedTime("SOURCE_DATE_EPOCH", "1700000000");
    WriteProject("p.cvp", ProjectWithEveryResource("ApplicationType=0\r\n"));
    ASSERT_EQ(Run("p.cvp").status, 0);
    const std::string first = FileBytes(Arm64Target());
    const auto header = test::ReadPeHeader(Arm64Target());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->subsystem, test::SubsystemConsole);
    EXPECT_EQ(header->timeDateStamp, 1700000000u);

    fs::remove(Arm64Target());
    const Result again = Run("p.cvp");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(FileBytes(Arm64Target()), first);
}

}  // namespace
}  // namespace corvane
