#include "editor/shell/ValidationChecks.h"

#include <algorithm>

#include "core/project/ProjectEnums.h"
#include "editor/pages/AppDetailsPage.h"
#include "editor/pages/EditedValues.h"
#include "editor/pages/ValidationRules.h"
#include "editor/shell/ProjectTree.h"

namespace corvane::editor {

namespace {

using V = EditedValues;

bool IsCustomManifest(const V& v) { return v.ManifestFileType == ManifestKind::CustomFile; }

// Checks of "redirection file", "instance arguments" and "splash title" look at
// the untrimmed text: a field of spaces passes them.
const ValidationCheck checks[] = {
    {1, "The project needs an executable filename.", ExecutableNode, "TargetExe",
     [](const V& v) { return Trimmed(v.TargetExe).empty(); }},
    {1, "The 32-bit and 64-bit executable filename cannot be the same.", ExecutableNode, "TargetExe64",
     [](const V& v) { return Trimmed(v.TargetExe) == Trimmed(v.TargetExe64); }},
    {16, "The executable icon file is missing.", ExecutableNode, "AppIcon", [](const V& v) { return !v.IconPresent; }},
    {2, "The redirection file for stdout is not specified.", ExecutableNode, "RedirectStdOut",
     [](const V& v) { return v.StdoutFile && v.RedirectStdOut.empty(); }},
    {3, "The redirection file for stderr is not specified.", ExecutableNode, "RedirectStdErr",
     [](const V& v) { return v.StderrFile && v.RedirectStdErr.empty(); }},
    {4, "The minimum JVM version string is invalid.", JavaRuntimeNode, "JvmMinVer",
     [](const V& v) { return !IsValidMinVersion(v.JvmMinVer); }},
    {6, "The project needs a valid classpath.", ClasspathNode, "Classpath",
     [](const V& v) { return Trimmed(v.Classpath).empty() && Trimmed(v.JarFiles).empty(); }},
    {6, "Classpath is invalid. Please check that the entries are delimited by semi-colons.", ClasspathNode, "Classpath",
     [](const V& v) { return !IsValidPathList(v.Classpath); }},
    {7,
     "Classpath specified for embedded JAR files is invalid. Please check that the entries are delimited by "
     "semi-colons.",
     ClasspathNode, "JarFiles", [](const V& v) { return !IsValidPathList(v.JarFiles); }},
    {8, "The project needs a main application class.", ApplicationNode, "AppClass",
     [](const V& v) { return Trimmed(v.AppClass).empty(); }},
    {9, "Arguments for multiple instance invocation needs to be provided.", ApplicationNode, "MultiInstanceInvokeArgs",
     [](const V& v) {
         return !v.AllowMultInstYes && v.MultiInstanceInvoke == MultiInstanceChoice::CallMainWithArguments &&
                v.MultiInstanceInvokeArgs.empty();
     }},
    {11, "The project needs a service name.", ServiceNode, "ServiceName",
     [](const V& v) { return v.AllowAsServiceYes && Trimmed(v.ServiceName).empty(); }},
    {12, "The service install command cannot be identical to the service uninstall command.", ServiceNode, "InstallCmd",
     [](const V& v) { return v.AllowAsServiceYes && Trimmed(v.InstallCmd) == Trimmed(v.UninstallCmd); }},
    {10, "The project needs a title for the splash screen.", SplashScreenNode, "SplashScreenTitle",
     [](const V& v) { return v.GraphicalApp && !v.SplashScreenBitmap.empty() && v.SplashScreenTitle.empty(); }},
    // Console projects too: a bitmap left in the field still has to exist.
    {17, "The splash screen bitmap file is missing.", SplashScreenNode, "SplashScreenBitmap",
     [](const V& v) { return !v.SplashPresent; }},
    {13, "The project needs a custom manifest file.", ManifestNode, "ManifestFile",
     [](const V& v) { return IsCustomManifest(v) && Trimmed(v.ManifestFile).empty(); }},
    {14, "The custom manifest file is missing.", ManifestNode, "ManifestFile",
     [](const V& v) { return IsCustomManifest(v) && !v.ManifestPresent; }},
    {15, "This project needs to be saved to disk before it can be generated.", ProjectNode, nullptr,
     [](const V& v) { return v.ProjectFile.empty(); }},
};

}  // namespace

std::span<const ValidationCheck> ValidationChecks() { return checks; }

const ValidationCheck* FirstFailedCheck(const EditedValues& values) {
    const auto failed = std::find_if(std::begin(checks), std::end(checks),
                                     [&](const ValidationCheck& check) { return check.fails(values); });
    return failed == std::end(checks) ? nullptr : &*failed;
}

}  // namespace corvane::editor
