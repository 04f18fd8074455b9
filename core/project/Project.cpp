#include "core/project/Project.h"

#include "platform/Locale.h"

namespace corvane {

Project::Project()
    : Modified(false),
      ApplicationType(0),
      AllowAsService(0),
      RedirectStdOutType(0),
      RedirectStdErrType(0),
      ProcessPriority(0),
      JvmErrMsg(0),
      StdOutAppend(0),
      StdErrAppend(0),
      DeleteJars(0),
      ExtractJarsLocal(0),
      AllPathsRelative(0),
      StayInCurrentDir(0),
      AllowMultipleInstance(0),
      MultiInstanceInvoke(0),
      StopExit(0),
      ServiceManual(0),
      ServiceInteractWithDesktop(0),
      RunAsServiceOnly(0),
      SvcAllowCustomize(0),
      SplashScreenWatch(0),
      SplashScreenTimeout(0),
      ManifestFileType(0),
      IncludeVersion(0),
      VerLang(0),
      FileVer{},
      ProductVer{} {
    Reset();
}

void Project::Reset() {
    const int systemLcid = static_cast<int>(platform::SystemDefaultLcid());

    Modified = false;
    ProjectFile.clear();
    ApplicationType = ApplicationKind::Graphical;
    AllowAsService = 0;
    RedirectStdOutType = contract::Redirect::ToMessage;
    RedirectStdErrType = contract::Redirect::ToMessage;
    ProcessPriority = contract::Priority::Normal;
    JvmErrMsg = 1;
    StdOutAppend = 0;
    StdErrAppend = 0;
    AppIcon.clear();
    TargetExe.clear();
    TargetExe64.clear();
    RedirectStdOut = "stdout.log";
    RedirectStdErr = "stderr.log";
    JvmSearchOrder = "012345";
    Classpath.clear();
    EmbeddedJars.clear();
    JvmDll.clear();
    JvmOptions.clear();
    JvmMinVer = "1.2.0";
    DeleteJars = 0;
    ExtractJarsLocal = contract::JarExtraction::SystemTempFolder;
    AllPathsRelative = 0;
    StayInCurrentDir = 0;
    AllowMultipleInstance = 0;
    MultiInstanceInvoke = 0;
    AppDir.clear();
    AppClass.clear();
    AppOptions.clear();
    StaticAppOptions.clear();
    AppIniFile.clear();
    MultiInstanceInvokeArgs.clear();
    ServiceName.clear();
    ServiceDesc.clear();
    ServiceDependency.clear();
    StartOptions.clear();
    StopOptions.clear();
    InstallCmd = "-install";
    UninstallCmd = "-uninstall";
    StopExit = 0;
    ServiceManual = 0;
    ServiceInteractWithDesktop = 0;
    RunAsServiceOnly = 0;
    SvcAllowCustomize = 0;
    ServiceModeSwitch = contract::ServiceModeSwitchText;
    SplashScreenBitmap.clear();
    SplashScreenTitle = "Loading application...";
    SplashScreenWatch = 1;
    SplashScreenTimeout = 5;
    ManifestFileType = ManifestKind::VisualStyle;
    ManifestFile.clear();
    IncludeVersion = 0;
    VerLang = systemLcid;
    FileVer = {1, 0, 0, 0};
    ProductVer = {1, 0, 0, 0};
    CompanyName.clear();
    FileDescription.clear();
    FileVersion.clear();
    LegalCopyright.clear();
    LegalTrademarks.clear();
    InternalName.clear();
    ProductName.clear();
    ProductVersion.clear();
    Comments.clear();

    DefaultMessages.SetLang = systemLcid;
    for (int n = 1; n <= MessageSet::MessageCount; ++n)
        DefaultMessages.Messages[static_cast<std::size_t>(n - 1)] = BuiltInMessage(n);
    MessageSets.assign(1, DefaultMessages);
    // JvmErrUrl and JvmErrExe deliberately survive a reset.
}

}  // namespace corvane
