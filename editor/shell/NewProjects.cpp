#include "editor/shell/NewProjects.h"

#include "core/project/Errors.h"
#include "core/project/ProjectEnums.h"
#include "core/project/ReportError.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/TWizardForm.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/shell/ProjectFileCopy.h"

namespace corvane::editor {

namespace {

// "app.jar" -> "app" + extension; a name without one just gets it.
std::string WithExtension(const std::string& path, const std::string& extension) {
    const std::size_t nameStart = path.size() - FileNamePart(path).size();
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

// Whether `path` lies in the project's folder or below it.
bool BelowProjectFolder(const std::string& projectFile, const std::string& path) {
    return MakeRelativeToProject(projectFile, path) != path;
}

// How the project names a chosen file: relative to its folder when the file
// is below it, else by file name, as it is copied there.
std::string NameInProject(const std::string& projectFile, const std::string& path) {
    if (path.empty()) return {};
    if (BelowProjectFolder(projectFile, path)) return MakeRelativeToProject(projectFile, path);
    return std::string(FileNamePart(path));
}

}  // namespace

void FillFromWizard(const WizardAnswers& answers, corvane::Project& project) {
    project.Reset();
    project.ProjectFile = answers.projectName;
    project.AppIcon = NameInProject(answers.projectName, answers.iconName);
    project.TargetExe = answers.exeName;
    project.TargetExe64 = answers.exeName64;
    project.AppClass = answers.mainClass;
    project.ApplicationType = answers.consoleApp ? ApplicationKind::Console : ApplicationKind::Graphical;
    std::string classpath;
    for (const std::string& jar : answers.jarFiles) {
        if (!classpath.empty()) classpath += ";|";
        classpath += NameInProject(answers.projectName, jar);
    }
    project.Classpath = classpath;
}

void CopyWizardFiles(const WizardAnswers& answers, QWidget* owner) {
    const std::string folder(FolderOf(answers.projectName));
    if (!answers.iconName.empty() && !BelowProjectFolder(answers.projectName, answers.iconName))
        CopyToProjectFolder(answers.iconName, folder, owner);
    for (const std::string& jar : answers.jarFiles)
        if (!BelowProjectFolder(answers.projectName, jar)) CopyToProjectFolder(jar, folder, owner);
}

std::optional<corvane::Project> ProjectFromExecutableJar(const std::string& jarPath, QWidget* owner) {
    corvane::Project project;
    try {
        if (!project.ReadJarManifest(jarPath)) {
            ShowError(owner, QStringLiteral("Unable to parse executable JAR file."));
            return std::nullopt;
        }
    } catch (const CppException& error) {
        ReportError(error, nullptr);
        return std::nullopt;
    }
    project.TargetExe = WithExtension(std::string(FileNamePart(jarPath)), ".exe");
    project.TargetExe64 = WithExtension(std::string(FileNamePart(jarPath)), "64.exe");
    project.ProjectFile = WithExtension(jarPath, ".cvp");
    return project;
}

}  // namespace corvane::editor
