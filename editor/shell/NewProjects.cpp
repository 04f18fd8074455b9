#include "editor/shell/NewProjects.h"

#include "core/project/Errors.h"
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

}  // namespace

void FillFromWizard(const WizardAnswers& answers, corvane::Project& project) {
    project.Reset();
    project.ProjectFile = answers.projectName;
    project.AppIcon = std::string(FileNamePart(answers.iconName));
    project.TargetExe = answers.exeName;
    project.AppClass = answers.mainClass;
    project.ApplicationType = answers.consoleApp ? 0 : 1;  // the stored numbers: 0 console, 1 graphical
    std::string classpath;
    for (const std::string& jar : answers.jarFiles) {
        if (!classpath.empty()) classpath += ";|";
        classpath += FileNamePart(jar);
    }
    project.Classpath = classpath;
}

void CopyWizardFiles(const WizardAnswers& answers, QWidget* owner) {
    const std::string_view projectFolder = FolderPart(answers.projectName);
    const std::string folder(FolderOf(answers.projectName));
    if (!answers.iconName.empty() && FolderPart(answers.iconName) != projectFolder)
        CopyToProjectFolder(answers.iconName, folder, owner);
    for (const std::string& jar : answers.jarFiles)
        if (FolderPart(jar) != projectFolder) CopyToProjectFolder(jar, folder, owner);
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
    project.ProjectFile = WithExtension(jarPath, ".cvp");
    return project;
}

}  // namespace corvane::editor
