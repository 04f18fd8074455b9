/*
 * Checks what Save writes and how it behaves when it cannot write. The fixture saves to a scratch
 * file and looks at the result in two ways: as raw bytes, for line format and order, and as key
 * names read through TUtf8IniFile, for which settings are present. The failure tests expect
 * FileWriteException with the requested path, and an existing file must stay as it was.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "core/project/Utf8IniFile.h"

namespace corvane {
namespace {

using test::ProjectFileBytes;
using test::ReadBytes;
using Names = std::vector<std::string>;

// Both helpers save again on each call, so they show the project as it is at that moment and
// replace what an earlier call wrote.
class ProjectSaveTest : public testing::Test {
protected:
    // The saved file's text and, through the store, its structure.
    std::string SavedBytes(Project& project) {
        project.Save(path);
        return ReadBytes(path);
    }
    Names SavedMainKeys(Project& project) {
        project.Save(path);
        // Returns the key names only; a test that needs a value or the line ends has to look at
        // the bytes.
        return TUtf8IniFile(path).ReadSection("Corvane Project Definition");
    }

    test::ScratchFolder folder;
    std::string path = folder / "project.cvp";
};

TEST_F(ProjectSaveTest, DefaultProjectIsSavedByteForByte) {
    Project project;
    // Key order is part of the expectation. The message section holds nothing but SetLang because
    // the default set has only built-in texts, and its number is the locale the tests run under.
    EXPECT_EQ(SavedBytes(project), ProjectFileBytes({
                                       "[Corvane Project Definition]",
                                       "ApplicationType=1",
                                       "AllowAsService=0",
                                       "RedirectStdOutType=2",
                                       "RedirectStdErrType=2",
                                       "RedirectStdOut=stdout.log",
                                       "RedirectStdErr=stderr.log",
                                       "StdOutAppend=0",
                                       "StdErrAppend=0",
                                       "ProcessPriority=3",
                                       "JvmMinVer=1.2.0",
                                       "JvmSearchOrder=012345",
                                       "DeleteJars=0",
                                       "ExtractJarsLocal=2",
                                       "AllPathsRelative=0",
                                       "StayInCurrentDir=0",
                                       "AllowMultipleInstance=0",
                                       "MultiInstanceInvoke=0",
                                       "SplashScreenTitle=Loading application...",
                                       "SplashScreenWatch=1",
                                       "SplashScreenTimeout=5",
                                       "IncludeVersion=0",
                                       "ManifestFileType=1",
                                       "[MSGS1033]",
                                       "SetLang=1033",
                                   }));
}

TEST_F(ProjectSaveTest, EmptyTextsAreLeftOutExceptJvmMinVer) {
    Project project;
    project.RedirectStdOut.clear();
    project.RedirectStdErr.clear();
    project.JvmSearchOrder.clear();
    project.SplashScreenTitle.clear();
    project.JvmMinVer.clear();
    // The full key list is compared, so this also shows that numbers are written when they are 0,
    // as with DeleteJars.
    EXPECT_EQ(SavedMainKeys(project),
              (Names{"ApplicationType", "AllowAsService", "RedirectStdOutType", "RedirectStdErrType", "StdOutAppend",
                     "StdErrAppend", "ProcessPriority", "JvmMinVer", "DeleteJars", "ExtractJarsLocal",
                     "AllPathsRelative", "StayInCurrentDir", "AllowMultipleInstance", "MultiInstanceInvoke",
                     "SplashScreenWatch", "SplashScreenTimeout", "IncludeVersion", "ManifestFileType"}));
    // The line ends on both sides make sure the whole line is matched. The empty key matters
    // because Load would turn a missing one into "1.2.0".
    EXPECT_NE(ReadBytes(path).find("\r\nJvmMinVer=\r\n"), std::string::npos);
}

TEST_F(ProjectSaveTest, ServiceAndVersionGroupsFollowTheirSwitches) {
    Project project;
    // ServiceName is left empty, so it is absent from the expected keys although the rest of its
    // group is written. CompanyName is the only version text that is set, so it is the only one
    // listed.
    project.AllowAsService = 1;
    project.IncludeVersion = 1;
    project.VerLang = 1031;
    project.CompanyName = u"Brenmoor";
    const Names keys = SavedMainKeys(project);
    // clang-format off
    const Names expectedTail = {"SplashScreenTitle", "SplashScreenWatch", "SplashScreenTimeout", "StopExit",
                                "ServiceManual", "InstallCmd", "UninstallCmd", "ServiceInteractWithDesktop",
                                "RunAsServiceOnly", "SvcAllowCustomize", "IncludeVersion", "VerLang", "FileVer0",
                                "FileVer1", "FileVer2", "FileVer3", "ProductVer0", "ProductVer1", "ProductVer2",
                                "ProductVer3", "CompanyName", "ManifestFileType"};
    // clang-format on
    ASSERT_GE(keys.size(), expectedTail.size());
    // Compares just the last 22 keys, from SplashScreenTitle on. The ASSERT before it keeps the
    // iterator from moving in front of the first key when the list is too short.
    EXPECT_EQ(Names(keys.end() - static_cast<std::ptrdiff_t>(expectedTail.size()), keys.end()), expectedTail);

    project.AllowAsService = 0;
    project.IncludeVersion = 0;
    // Set only now, with the switch already off, to show that a name alone does not bring the
    // service group into the file. VerLang and CompanyName also still hold values.
    project.ServiceName = "ShopService";
    const Names without = SavedMainKeys(project);
    for (const char* key : {"ServiceName", "StopExit", "InstallCmd", "VerLang", "FileVer0", "CompanyName"})
        EXPECT_EQ(std::count(without.begin(), without.end(), key), 0) << key;
}

TEST_F(ProjectSaveTest, OnlyMessagesThatDifferFromTheBuiltInTextsAreWritten) {
    Project project;
    project.MessageSets[0].SetLang = 1031;
    project.MessageSets[0].Messages[1] = u"Fehler beim Zugriff auf Datei/Verzeichnis: %s";
    // An empty text differs from the built-in one, so it is written as an empty MSG21 key.
    project.MessageSets[0].Messages[20] = u"";
    // An unchanged copy must still get its section with SetLang, or the locale would be lost on
    // loading.
    MessageSet english = project.DefaultMessages;
    english.SetLang = 1033;
    project.MessageSets.push_back(english);

    const std::string bytes = SavedBytes(project);
    const std::string expectedSets =
        "[MSGS1031]\r\nSetLang=1031\r\n"
        "MSG2=Fehler beim Zugriff auf Datei/Verzeichnis: %s\r\n"
        "MSG21=\r\n"
        "[MSGS1033]\r\nSetLang=1033\r\n";
    ASSERT_GE(bytes.size(), expectedSets.size());
    // Comparing the end of the file also shows that the message sections come last, in the order
    // of the sets. Without the size check above, the unsigned subtraction could wrap around.
    EXPECT_EQ(bytes.substr(bytes.size() - expectedSets.size()), expectedSets);
}

TEST_F(ProjectSaveTest, SaveReplacesTheWholeFile) {
    // A well-formed file with a key and a section the project does not know: Save must not merge
    // its output into what is already there.
    test::WriteBytes(path, "[Corvane Project Definition]\r\nUnknownKey=1\r\n[Other]\r\nX=1\r\n");
    Project project;
    const std::string bytes = SavedBytes(project);
    EXPECT_EQ(bytes.find("UnknownKey"), std::string::npos);
    EXPECT_EQ(bytes.find("[Other]"), std::string::npos);
}

TEST_F(ProjectSaveTest, PathChoosesTheFileAndBecomesProjectFile) {
    Project project;
    project.Modified = true;
    project.Save(path);
    EXPECT_EQ(project.ProjectFile, path);
    EXPECT_TRUE(project.Modified) << "the editor clears Modified itself";

    // With the file gone, the text found below can only come from the second save.
    std::filesystem::remove(path);
    project.TargetExe = "again.exe";
    // An empty path means the file remembered in ProjectFile, which the first save has set.
    project.Save("");
    EXPECT_NE(ReadBytes(path).find("TargetExe=again.exe"), std::string::npos);
}

TEST_F(ProjectSaveTest, SaveWithoutAnyPathFailsWithTheWriteError) {
    Project project;
    // A new project has no ProjectFile to fall back on, so there is no target at all.
    EXPECT_THROW(project.Save(""), FileWriteException);
}

TEST_F(ProjectSaveTest, FailedSaveKeepsTheOldFileAndReportsTheWriteError) {
    Project project;
    project.Save(path);
    const std::string old = ReadBytes(path);

    // 256 KiB of class path is far more than the size limit below allows, as the default project
    // takes less than a kilobyte.
    project.Classpath = std::string(256 * 1024, 'c');
    try {
        // Declared inside the try block so that its destructor runs before the catch block and
        // before the file is read again.
        test::FileSizeLimit limit(old.size() + 100);
        project.Save(path);
        FAIL() << "a failed save was reported as success";
    } catch (const FileWriteException& error) {
        EXPECT_EQ(error.path, path);
    }
    // The old content must be intact byte for byte, so Save may not truncate or overwrite the file
    // before the new content has been written successfully.
    EXPECT_EQ(ReadBytes(path), old);
}

TEST_F(ProjectSaveTest, SaveIntoAMissingFolderReportsTheWriteError) {
    Project project;
    // Only the folder is missing. Save must neither create it nor report a path other than the
    // requested one.
    const std::string target = folder / "no such folder/project.cvp";
    try {
        project.Save(target);
        FAIL() << "saving into a missing folder was reported as success";
    } catch (const FileWriteException& error) {
        EXPECT_EQ(error.path, target);
    }
}

}  // namespace
}  // namespace corvane
