/*
 * Checks that Save and Load fit together: what one writes the other must read back, and where they
 * deliberately differ the loss must be the expected one. ProjectWithEveryFieldSet supplies a
 * project far from the defaults, and SaveAndLoad sends it through a real file into a new Project.
 * The tests then compare the whole object, or switch off a group or clear texts and check which
 * defaults return. The service and version groups depend on other fields, so a test about their
 * values has to set those fields first.
 */
#include <gtest/gtest.h>

#include "TestFiles.h"
#include "core/project/Project.h"

namespace corvane {
namespace {

// Every field that has a key, set to a value other than its default.
Project ProjectWithEveryFieldSet() {
    // A field that gains a key should be set here too, since a field left at its default would
    // pass the comparison even if Save or Load forgot it.
    Project p;
    p.ApplicationType = ApplicationKind::Console;
    // Needed for the service settings below to be written at all; reading them back also needs the
    // ServiceName.
    p.AllowAsService = 1;
    p.RedirectStdOutType = contract::Redirect::ToFile;
    p.RedirectStdErrType = contract::Redirect::Off;
    p.ProcessPriority = contract::Priority::Idle;
    p.StdOutAppend = 1;
    p.StdErrAppend = 1;
    p.AppIcon = "res\\shop.ico";
    p.TargetExe = "out\\shop.exe";
    p.TargetExe64 = "out\\shop64.exe";
    p.RedirectStdOut = "logs\\out.log";
    p.RedirectStdErr = "logs\\err.log";
    p.JvmSearchOrder = "501";
    p.Classpath = "lib\\shop.jar;lib\\caf\xC3\xA9.jar;lib";
    p.EmbeddedJars = "lib\\embedded.jar;plugins";
    p.JvmDll = "jre\\bin\\server\\jvm.dll";
    // The quotes, semicolon, bar and further equals sign must come back as plain characters of the
    // value.
    p.JvmOptions = "-Xmx512m|-Dshop.mode=\"full; fast\"";
    p.JvmMinVer = "11";
    p.DeleteJars = 1;
    p.ExtractJarsLocal = contract::JarExtraction::AppFolder;
    p.AllPathsRelative = 1;
    p.StayInCurrentDir = 1;
    p.AllowMultipleInstance = 1;
    p.MultiInstanceInvoke = contract::SecondStart::CallMainWithArguments;
    p.AppDir = "..\\work";
    p.AppClass = "com.example.shop.Main|com.example.shop.Alt";
    p.AppOptions = "--open a=b";
    p.StaticAppOptions = "--static";
    p.AppIniFile = "shop.ini";
    p.MultiInstanceInvokeArgs = "--activate";
    p.ServiceName = "ShopService";
    p.ServiceDesc = "Shop back end";
    p.ServiceDependency = "Tcpip|Dnscache";
    p.StartOptions = "-start";
    p.StopOptions = "-stop";
    p.InstallCmd = "-add";
    p.UninstallCmd = "-remove";
    p.StopExit = 1;
    p.ServiceManual = 1;
    p.ServiceInteractWithDesktop = 1;
    p.RunAsServiceOnly = 1;
    p.SvcAllowCustomize = 1;
    p.SplashScreenBitmap = "splash.bmp";
    p.SplashScreenTitle = "Starting the shop...";
    // Zero here and for the timeout, because their defaults are 1 and 5.
    p.SplashScreenWatch = 0;
    p.SplashScreenTimeout = 0;
    p.ManifestFileType = ManifestKind::CustomFile;
    p.ManifestFile = "shop.manifest";
    // Without this Save leaves out VerLang, both version numbers and the wide texts below.
    p.IncludeVersion = 1;
    p.VerLang = 1031;
    // The parts range from -1 to 65535 here and up to the largest 32-bit int below, so none may be
    // cut to 16 bits or lose its sign.
    p.FileVer = {2, 5, -1, 65535};
    p.ProductVer = {3, 0, 0, 2147483647};
    p.CompanyName = u"Brenmoor \u00c4rger GmbH";
    p.FileDescription = u"Shop \u2013 \u0428\u043e\u043f \u5546\u5e97";
    p.FileVersion = u"2.5 \u03b2";
    p.LegalCopyright = u"\u00a9 2024 Brenmoor";
    p.LegalTrademarks = u"Shop\u2122";
    // ProjectLoadTest expects a four-byte UTF-8 sequence to load as empty, so this pair survives
    // only if Save writes it in another form.
    p.InternalName = u"shop\U0001F6D2";  // a surrogate pair
    p.ProductName = u"Stra\u00dfenladen";
    p.ProductVersion = u"3.0 =final=";
    p.Comments = std::u16string(u"lone ") + char16_t(0xD800) + u" surrogate";

    // Starts as a copy of the defaults, so only the two changed messages differ from the built-in
    // texts. Index 20 is the message with key MSG21.
    MessageSet german = p.DefaultMessages;
    german.SetLang = 1031;
    german.Messages[0] = u"Eine Instanz dieses Programms l\u00e4uft bereits.";
    german.Messages[20] = u"Nur als Dienst ausf\u00fchrbar \U0001F6AB";
    MessageSet russian = p.DefaultMessages;
    russian.SetLang = 1049;
    russian.Messages[3] = u"\u041d\u0435 \u043d\u0430\u0439\u0434\u0435\u043d\u0430 Java (min %s).";
    // Replaces the initial set for the system locale, so the file must give back exactly these two
    // sets in this order.
    p.MessageSets = {german, russian};
    return p;
}

class ProjectRoundTripTest : public testing::Test {
protected:
    // Takes a non-const reference because Save stores the path in the project. The result comes
    // from a separate new object, so nothing can survive in memory only.
    Project SaveAndLoad(Project& project) {
        project.Save(path);
        Project loaded;
        loaded.Load(path);
        return loaded;
    }

    test::ScratchFolder folder;
    std::string path = folder / "project.cvp";
};

TEST_F(ProjectRoundTripTest, EveryFieldSurvivesSaveAndLoad) {
    Project project = ProjectWithEveryFieldSet();
    const Project loaded = SaveAndLoad(project);
    // Needs no adjustment for the path: Save has set ProjectFile in the original just as Load has
    // in the copy.
    EXPECT_EQ(loaded, project);
    EXPECT_EQ(loaded.ProjectFile, path);
    EXPECT_FALSE(loaded.Modified);
}

TEST_F(ProjectRoundTripTest, FieldsWithoutKeysTakeTheValuesOfReset) {
    Project project = ProjectWithEveryFieldSet();
    project.Modified = true;
    project.JvmErrMsg = 0;
    project.JvmErrUrl = "https://example.com/java";
    project.JvmErrExe = "get-java.exe";
    project.ServiceModeSwitch = "-other";
    // The message sets were copied from the defaults earlier, so this change does not reach them.
    project.DefaultMessages.Messages[0] = u"changed";
    Project loaded = SaveAndLoad(project);

    // Built anew rather than copied from project, whose keyless fields were changed above and must
    // not come back.
    Project expected = ProjectWithEveryFieldSet();
    expected.ProjectFile = path;
    EXPECT_EQ(loaded, expected);
}

TEST_F(ProjectRoundTripTest, ClearedTextsLoadAsTheirDefaults) {
    Project project;
    project.RedirectStdOut.clear();
    project.RedirectStdErr.clear();
    project.SplashScreenTitle.clear();
    project.JvmSearchOrder.clear();
    project.JvmMinVer.clear();
    // The switch and the name are both required here; otherwise the two commands would fall back
    // to their defaults for lack of the group, not because they are empty.
    project.AllowAsService = 1;
    project.ServiceName = "Svc";
    project.InstallCmd.clear();
    project.UninstallCmd.clear();
    // This one is written, as an empty MSG5 key, and it is Load that turns the empty value into
    // the built-in text. The cleared texts above, except JvmMinVer, are missing from the file.
    project.MessageSets[0].Messages[4] = u"";

    const Project loaded = SaveAndLoad(project);
    EXPECT_EQ(loaded.RedirectStdOut, "stdout.log");
    EXPECT_EQ(loaded.RedirectStdErr, "stderr.log");
    EXPECT_EQ(loaded.SplashScreenTitle, "Loading application...");
    EXPECT_EQ(loaded.JvmSearchOrder, "012345");
    EXPECT_EQ(loaded.InstallCmd, "-install");
    EXPECT_EQ(loaded.UninstallCmd, "-uninstall");
    EXPECT_EQ(loaded.JvmMinVer, "") << "JvmMinVer is written empty and stays empty";
    EXPECT_EQ(loaded.MessageSets[0].Messages[4], BuiltInMessage(5));
}

TEST_F(ProjectRoundTripTest, ServiceSettingsNeedTheServiceSwitchAndAName) {
    Project unnamed;
    // With the switch on, Save writes the group even without a name; it is Load that then skips
    // it.
    unnamed.AllowAsService = 1;
    unnamed.StopExit = 1;
    unnamed.StartOptions = "-start";
    const Project loadedUnnamed = SaveAndLoad(unnamed);
    EXPECT_EQ(loadedUnnamed.AllowAsService, 1);
    EXPECT_EQ(loadedUnnamed.StopExit, 0) << "written but not read without a name";
    EXPECT_EQ(loadedUnnamed.StartOptions, "");

    // The opposite case: the name is set, but with the switch off Save leaves out the group
    // including ServiceName, so Load finds nothing to read.
    Project switchedOff = ProjectWithEveryFieldSet();
    switchedOff.AllowAsService = 0;
    const Project loadedOff = SaveAndLoad(switchedOff);
    const Project defaults;
    EXPECT_EQ(loadedOff.ServiceName, "");
    EXPECT_EQ(loadedOff.ServiceDesc, defaults.ServiceDesc);
    EXPECT_EQ(loadedOff.InstallCmd, defaults.InstallCmd);
    EXPECT_EQ(loadedOff.StopExit, defaults.StopExit);
}

TEST_F(ProjectRoundTripTest, VersionSettingsNeedIncludeVersion) {
    // The version fields keep their unusual values in memory, so any that leaked into the file
    // would differ from the defaults compared below.
    Project project = ProjectWithEveryFieldSet();
    project.IncludeVersion = 0;
    const Project loaded = SaveAndLoad(project);
    const Project defaults;
    EXPECT_EQ(loaded.VerLang, defaults.VerLang);
    EXPECT_EQ(loaded.FileVer, defaults.FileVer);
    EXPECT_EQ(loaded.ProductVer, defaults.ProductVer);
    EXPECT_EQ(loaded.CompanyName, u"");
    EXPECT_EQ(loaded.Comments, u"");
}

TEST_F(ProjectRoundTripTest, AMegabyteClassPathSurvives) {
    Project project;
    // The running number makes each entry different, so a lost or repeated piece of the value
    // changes the result.
    for (int i = 0; project.Classpath.size() < 1024 * 1024; ++i)
        project.Classpath += "lib\\module" + std::to_string(i) + ".jar;";
    project.Classpath += "last.jar";
    project.AppClass = "after.the.long.Line";
    const Project loaded = SaveAndLoad(project);
    // Compares inside EXPECT_TRUE so that a failure does not print two strings of a megabyte each.
    EXPECT_TRUE(loaded.Classpath == project.Classpath);
    EXPECT_EQ(loaded.AppClass, "after.the.long.Line");
}

TEST_F(ProjectRoundTripTest, ASavedFileSavesAgainUnchanged) {
    // The second save comes from the loaded project, so equal bytes show that key order, set order
    // and number format do not depend on how the project was filled.
    Project project = ProjectWithEveryFieldSet();
    project.Save(path);
    const std::string first = test::ReadBytes(path);
    Project loaded;
    loaded.Load(path);
    loaded.Save(path);
    EXPECT_EQ(test::ReadBytes(path), first);
}

}  // namespace
}  // namespace corvane
