#pragma once

#include <string>

namespace corvane::editor {

// The values of the page controls that the validation checks read, as the
// pages show them: texts untrimmed, lists with their line breaks. Each page
// fills its own fields; the window adds the project file and whether the
// files the pages name are present.
struct EditedValues {
    // Executable
    bool GraphicalApp = false;
    bool AllowAsServiceYes = false;
    std::string TargetExe;
    std::string TargetExe64;
    std::string AppIcon;
    bool StdoutFile = false;
    std::string RedirectStdOut;
    bool StderrFile = false;
    std::string RedirectStdErr;

    // Java Runtime
    std::string JvmMinVer;

    // Classpath
    std::string Classpath;
    std::string JarFiles;

    // Application
    std::string AppClass;
    bool AllowMultInstYes = false;
    int MultiInstanceInvoke = 0;
    std::string MultiInstanceInvokeArgs;

    // Service
    std::string ServiceName;
    std::string InstallCmd;
    std::string UninstallCmd;

    // Splash Screen
    std::string SplashScreenBitmap;
    std::string SplashScreenTitle;

    // Manifest
    int ManifestFileType = 0;
    std::string ManifestFile;

    // The window's part
    std::string ProjectFile;
    bool IconPresent = true;
    bool SplashPresent = true;
    bool ManifestPresent = true;
};

}  // namespace corvane::editor
