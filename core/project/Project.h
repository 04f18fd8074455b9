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

    bool Modified;
    std::string ProjectFile;
    int ApplicationType;  // ApplicationKind
    int AllowAsService;
    int RedirectStdOutType;  // contract::Redirect
    int RedirectStdErrType;  // contract::Redirect
    int ProcessPriority;     // contract::Priority
    int JvmErrMsg;
    int StdOutAppend;
    int StdErrAppend;
    std::string AppIcon;
    std::string TargetExe;
    std::string TargetExe64;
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
    int DeleteJars;
    int ExtractJarsLocal;  // contract::JarExtraction
    int AllPathsRelative;
    int StayInCurrentDir;
    int AllowMultipleInstance;
    int MultiInstanceInvoke;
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
    int StopExit;
    int ServiceManual;
    int ServiceInteractWithDesktop;
    int RunAsServiceOnly;
    int SvcAllowCustomize;
    std::string ServiceModeSwitch;
    std::string SplashScreenBitmap;
    std::string SplashScreenTitle;
    int SplashScreenWatch;
    int SplashScreenTimeout;
    int ManifestFileType;  // ManifestKind
    std::string ManifestFile;
    int IncludeVersion;
    int VerLang;
    std::array<int, 4> FileVer;
    std::array<int, 4> ProductVer;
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

    // A bare file name is taken from the project's folder; anything with a
    // folder part is expanded against the current directory.
    std::string ResolvePath(const std::string& name) const;

    // Launcher generation.
    void Generate(ConsoleInterface* console) const;
    bool GenerateJars(const std::string& dataFile, ConsoleInterface* console) const;
    std::string TranslateJvmOptions(const std::string& options) const;
    void BuildExecutable(const std::string& platform, const std::string& scriptPath, const std::string& objectPath,
                         const std::string& target) const;
    // The same, with the tools' digests taken from checks that may have begun ahead.
    void BuildExecutable(const std::string& platform, const std::string& scriptPath, const std::string& objectPath,
                         const std::string& target, ToolDigestChecks& digests) const;
    bool CheckToolDigest(const std::string& path, const std::string& expectedDigest) const;

    // Replaces this project by one made from an executable JAR's manifest.
    bool ReadJarManifest(const std::string& jarPath);
};

}  // namespace corvane
