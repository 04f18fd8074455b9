#pragma once

#include <array>
#include <string>
#include <vector>

#include "contract/LauncherContract.h"
#include "core/project/ConsoleInterface.h"
#include "core/project/MessageSet.h"
#include "core/project/ProjectEnums.h"

namespace corvane {

class ToolDigestChecks;

// Everything needed to generate one launcher. A plain value: copies are deep.
// 8-bit fields hold bytes in the system code page (UTF-8 on POSIX); UTF-16
// fields hold version-resource and message texts.
class Project {
public:
    Project();

    // The settings, named after their project file keys; core/project/
    // ProjectSettings.cpp declares each one's key, default and launcher id.
    bool Modified = false;
    std::string ProjectFile;
    ApplicationKind::type ApplicationType{};
    int AllowAsService = 0;
    contract::Redirect::type RedirectStdOutType{};
    contract::Redirect::type RedirectStdErrType{};
    contract::Priority::type ProcessPriority{};
    int JvmErrMsg = 0;
    int StdOutAppend = 0;
    int StdErrAppend = 0;
    std::string AppIcon;
    std::string TargetExe;
    std::string TargetExe64;
    std::string TargetExeArm64;  // empty: no ARM64 launcher
    std::string RedirectStdOut;
    std::string RedirectStdErr;
    std::string JvmSearchOrder;  // digits of contract::JavaPlace
    std::string Classpath;
    std::string EmbeddedJars;
    std::string JvmDll;
    std::string JvmOptions;
    std::string JvmMinVer;
    std::string JvmErrUrl;
    std::string JvmErrExe;
    int DeleteJars = 0;
    contract::JarExtraction::type ExtractJarsLocal{};
    int AllPathsRelative = 0;
    int StayInCurrentDir = 0;
    int AllowMultipleInstance = 0;
    contract::SecondStart::type MultiInstanceInvoke{};
    std::string AppDir;
    std::string AppClass;
    std::string AppOptions;
    std::string StaticAppOptions;
    std::string AppIniFile;
    std::string MultiInstanceInvokeArgs;
    std::string ServiceName;
    std::string ServiceDesc;
    std::string ServiceDependency;
    std::string StartOptions;
    std::string StopOptions;
    std::string InstallCmd;
    std::string UninstallCmd;
    int StopExit = 0;
    int ServiceManual = 0;
    int ServiceInteractWithDesktop = 0;
    int RunAsServiceOnly = 0;
    int SvcAllowCustomize = 0;
    std::string ServiceModeSwitch;
    std::string SplashScreenBitmap;
    std::string SplashScreenTitle;
    int SplashScreenWatch = 0;
    int SplashScreenTimeout = 0;
    ManifestKind::type ManifestFileType{};
    std::string ManifestFile;
    int IncludeVersion = 0;
    int VerLang = 0;
    std::array<int, 4> FileVer{};
    std::array<int, 4> ProductVer{};
    std::u16string CompanyName;
    std::u16string FileDescription;
    std::u16string FileVersion;
    std::u16string LegalCopyright;
    std::u16string LegalTrademarks;
    std::u16string InternalName;
    std::u16string ProductName;
    std::u16string ProductVersion;
    std::u16string Comments;
    MessageSet DefaultMessages;
    std::vector<MessageSet> MessageSets;

    bool operator==(const Project&) const = default;

    // Defaults of a new project; JvmErrUrl and JvmErrExe are left alone.
    void Reset();

    // Project file (.cvp). Load throws FileReadException, Save FileWriteException.
    void Load(const std::string& path);
    void Save(const std::string& path);

    // The full path of a file the project names: a relative name is taken in
    // the project's folder, whatever the process's current directory; before
    // the project has a file, in the current directory.
    std::string ResolvePath(const std::string& name) const;

    // Launcher generation.
    void Generate(ConsoleInterface* console) const;
    bool GenerateJars(const std::string& dataFile, ConsoleInterface* console) const;
    void BuildExecutable(const std::string& platform, const std::string& scriptPath, const std::string& objectPath,
                         const std::string& target) const;
    // The same, with the tools' digests taken from checks that may have begun ahead.
    void BuildExecutable(const std::string& platform, const std::string& scriptPath, const std::string& objectPath,
                         const std::string& target, ToolDigestChecks& digests) const;

    // Replaces this project by one made from an executable JAR's manifest.
    bool ReadJarManifest(const std::string& jarPath);
};

}  // namespace corvane
