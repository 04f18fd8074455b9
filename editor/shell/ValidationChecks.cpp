/*
 * Leads from the project file key a failed check names to the tree node and control where the user
 * can correct it. PlaceOfField goes through one constant table from the top, and a key that is not
 * listed, the empty one included, ends in null. For example, EmbeddedJars gives the control
 * JarFiles on the classpath node.
 */
#include "editor/shell/ValidationChecks.h"

#include <utility>

#include "editor/shell/ProjectTree.h"

namespace corvane::editor {

namespace {

// By project file key; the control of a field has the key as its name, except
// where the page calls it otherwise.
const std::pair<std::string_view, ProblemPlace> places[] = {
    {"TargetExe", {ExecutableNode, "TargetExe"}},
    {"TargetExe64", {ExecutableNode, "TargetExe64"}},
    {"TargetExeArm64", {ExecutableNode, "TargetExeArm64"}},
    {"AppIcon", {ExecutableNode, "AppIcon"}},
    {"RedirectStdOut", {ExecutableNode, "RedirectStdOut"}},
    {"RedirectStdErr", {ExecutableNode, "RedirectStdErr"}},
    {"JvmMinVer", {JavaRuntimeNode, "JvmMinVer"}},
    {"Classpath", {ClasspathNode, "Classpath"}},
    {"EmbeddedJars", {ClasspathNode, "JarFiles"}},
    {"AppClass", {ApplicationNode, "AppClass"}},
    {"MultiInstanceInvokeArgs", {ApplicationNode, "MultiInstanceInvokeArgs"}},
    {"ServiceName", {ServiceNode, "ServiceName"}},
    {"InstallCmd", {ServiceNode, "InstallCmd"}},
    {"SplashScreenTitle", {SplashScreenNode, "SplashScreenTitle"}},
    {"SplashScreenBitmap", {SplashScreenNode, "SplashScreenBitmap"}},
    {"ManifestFile", {ManifestNode, "ManifestFile"}},
};

}  // namespace

const ProblemPlace* PlaceOfField(std::string_view field) {
    // The binding is a reference, so the address returned lies in the static table and stays
    // valid; a copy would be gone on return.
    for (const auto& [key, place] : places)
        if (key == field) return &place;
    return nullptr;
}

}  // namespace corvane::editor
