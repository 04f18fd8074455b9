/*
 * Loads project files from the source tree through Project and checks the fields that come out.
 * One test also saves the shop example and compares the bytes, one asks of the fuzz corpus just
 * that Load does not throw, and one checks the values a legacy seed turns into. The save goes to a
 * scratch folder, so the files in the source tree stay as they are.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/project/Project.h"

namespace corvane {
namespace {

const std::filesystem::path sourceDir = CORVANE_SOURCE_DIR;

TEST(SampleFiles, ShopExampleLoadsAndSavesUnchanged) {
    const std::string example = (sourceDir / "examples/shop/shop.cvp").string();
    Project project;
    project.Load(example);
    EXPECT_EQ(project.ApplicationType, 1);
    EXPECT_EQ(project.TargetExe, "shop.exe");
    EXPECT_EQ(project.TargetExe64, "shop64.exe");
    EXPECT_EQ(project.AppClass, "com.example.shop.ShopApplication");
    EXPECT_EQ(project.Classpath, "lib\\shop.jar;lib\\shop-ui.jar;lib\\commons-lang3.jar;lib\\h2.jar");
    EXPECT_EQ(project.JvmMinVer, "11.0.0");
    EXPECT_EQ(project.LegalCopyright, u"\u00a9 2024 Beispielladen GmbH, M\u00fcnchen");
    // Stops the test on a wrong count, since the lines below index into both sets.
    ASSERT_EQ(project.MessageSets.size(), 2u);
    EXPECT_EQ(project.MessageSets[0].SetLang, 1033);
    EXPECT_EQ(project.MessageSets[0].Messages, project.DefaultMessages.Messages);
    EXPECT_EQ(project.MessageSets[1].SetLang, 1031);
    EXPECT_EQ(project.MessageSets[1].Messages[0], u"Eine Instanz dieses Programms l\u00e4uft bereits.");
    // BuiltInMessage counts one ahead of the array: index 5 holds message 6.
    EXPECT_EQ(project.MessageSets[1].Messages[5], BuiltInMessage(6));

    // The example is written exactly as Save writes it.
    test::ScratchFolder folder;
    project.Save(folder / "shop.cvp");
    EXPECT_EQ(test::ReadBytes(folder / "shop.cvp"), test::ReadBytes(example));
}

TEST(SampleFiles, FuzzSeedsAreProjectFiles) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourceDir / "fuzz/corpus/project_load")) {
        Project project;
        EXPECT_NO_THROW(project.Load(entry.path().string())) << entry.path();
        ++seeds;
    }
    // An empty folder would pass the loop without a single check, so the count sets a floor.
    EXPECT_GE(seeds, 4);
}

TEST(SampleFiles, LegacySeedConverts) {
    Project project;
    project.Load((sourceDir / "fuzz/corpus/project_load/legacy.cvp").string());
    EXPECT_EQ(project.JvmMinVer, "1.5.0");
    EXPECT_EQ(project.JvmSearchOrder, "12340");
    EXPECT_EQ(project.AppClass, "org.example.old.Gui");
    EXPECT_EQ(project.AppOptions, "-console");
    EXPECT_EQ(project.MessageSets[0].Messages[3], u"No Java (min %s) found.");
}

}  // namespace
}  // namespace corvane
