/*
 * Starts new projects along two routes. For the wizard, FillFromWizard writes the answers into a
 * project and CopyWizardFiles brings in the files from elsewhere; both ask BelowProjectFolder, so
 * the names stored and the files copied agree. For an executable JAR, ProjectFromExecutableJar
 * reads the manifest, ProposedProjectFile and ChooseJarProjectFile settle where the project file
 * goes, and MoveJarProject renames the class path to suit. That move expects entries still named
 * from the JAR's folder, so it belongs once after the manifest is read.
 */
#include "editor/shell/NewProjects.h"

#include <array>
#include <memory>
#include <string_view>

#include <QDir>

#include "core/project/Errors.h"
#include "core/project/ProjectEnums.h"
#include "core/project/ReportError.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/TWizardForm.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/shell/ProjectFileCopy.h"

namespace corvane::editor {

namespace {

// "app.jar" -> "app" + extension; a name without one just gets it.
std::string WithExtension(const std::string& path, const std::string& extension) {
    const std::size_t nameStart = path.size() - FileNamePart(path).size();
    // The last dot counts only inside the file name: in "/a.b/app" it lies at 2, before the name's
    // start at 5, so the extension is appended and the folder stays whole.
    const std::size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= nameStart;
    return (hasExtension ? path.substr(0, dot) : path) + extension;
}

// Whether `path` lies in the project's folder or below it.
bool BelowProjectFolder(const std::string& projectFile, const std::string& path) {
    // An unchanged path is the sign that the file lies outside the folder.
    return MakeRelativeToProject(projectFile, path) != path;
}

// How the project names a chosen file: relative to its folder when the file
// is below it, else by file name, as it is copied there.
std::string NameInProject(const std::string& projectFile, const std::string& path) {
    if (path.empty()) return {};
    if (BelowProjectFolder(projectFile, path)) return MakeRelativeToProject(projectFile, path);
    return std::string(FileNamePart(path));
}

// The folders Maven and Gradle write their output to and clean.
constexpr std::array<std::string_view, 2> BuildOutputNames = {"target", "build"};

bool IsBuildOutputName(std::string_view name) {
    for (std::string_view output : BuildOutputNames)
        if (name == output) return true;
    return false;
}

// The JAR's folder joined with a class path entry named from it; an entry
// rooted elsewhere stays as it is.
std::string FromProjectFolder(const std::string& projectFile, std::string_view jarFolder, std::string_view entry) {
    // An empty line must stay empty; joined, it would turn into the JAR's folder.
    if (entry.empty() || platform::IsRootedPath(entry)) return std::string(entry);
    const std::string joined = std::string(jarFolder) + "/" + std::string(entry);
    // "lib/a.jar" of a JAR in "/p/target" is joined to "/p/target/lib/a.jar" and then named from
    // the project; where no such name results, the joined path stands.
    return PathFromProjectFolder(projectFile, joined).value_or(joined);
}

}  // namespace

void FillFromWizard(const WizardAnswers& answers, corvane::Project& project) {
    // Clears what the project held before, so fields the wizard does not ask about have their
    // defaults.
    project.Reset();
    project.ProjectFile = answers.projectName;
    project.AppIcon = NameInProject(answers.projectName, answers.iconName);
    project.TargetExe = answers.exeName;
    project.TargetExe64 = answers.exeName64;
    project.TargetExeArm64 = answers.exeNameArm64;
    project.AppClass = answers.mainClass;
    project.ApplicationType = answers.consoleApp ? ApplicationKind::Console : ApplicationKind::Graphical;
    std::string classpath;
    for (const std::string& jar : answers.jarFiles) {
        // The separator goes between entries only: two JARs give "a.jar;|b.jar", the last without
        // a semicolon.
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
    // A manifest that cannot be used shows up as false or as an exception; both end in a message
    // and no project.
    try {
        if (!project.ReadJarManifest(jarPath)) {
            ShowError(owner, QStringLiteral("Unable to parse executable JAR file."));
            return std::nullopt;
        }
    } catch (const CppException& error) {
        ReportError(error, nullptr);
        return std::nullopt;
    }
    // "/p/target/app.jar" gives "app.exe" and "app64.exe" as bare names, but "/p/target/app.cvp"
    // with its folder.
    project.TargetExe = WithExtension(std::string(FileNamePart(jarPath)), ".exe");
    project.TargetExe64 = WithExtension(std::string(FileNamePart(jarPath)), "64.exe");
    project.ProjectFile = WithExtension(jarPath, ".cvp");
    return project;
}

std::string BuildOutputFolder(const std::string& path) {
    // Maven's JAR lies in target/, Gradle's in build/libs/.
    std::string_view folder = path;
    // Looks at the folder itself and its parent, no higher: "/p/build/libs" yields "/p/build",
    // while "/p/target/a/b" yields nothing. A project that merely lives somewhere below a folder
    // called "build" is thus not taken for build output.
    for (int level = 0; level < 2 && !folder.empty(); ++level) {
        if (IsBuildOutputName(FileNamePart(folder))) return std::string(folder);
        const std::string_view parent = FolderOf(folder);
        // The parent of a root is no shorter than the root, so climbing ends here.
        if (parent.size() >= folder.size()) break;  // a root
        folder = parent;
    }
    return {};
}

std::string ProposedProjectFile(const std::string& jarPath) {
    const std::string output = BuildOutputFolder(std::string(FolderOf(jarPath)));
    const std::string name = WithExtension(std::string(FileNamePart(jarPath)), ".cvp");
    if (output.empty()) return WithExtension(jarPath, ".cvp");
    const std::string_view parent = FolderOf(output);
    // A root already ends in a separator, so "/target" leads to "/app.cvp" without a doubled
    // slash.
    return std::string(parent) + (IsPathSeparator(parent.back()) ? "" : "/") + name;
}

void MoveJarProject(corvane::Project& project, const std::string& jarPath, const std::string& projectFile) {
    const std::string_view jarFolder = FolderOf(jarPath);
    // The list's lines are "entry;", joined by the line-break marker.
    std::string classpath;
    // This view reads project.Classpath itself, so the new list is gathered apart and assigned
    // only after the loop.
    std::string_view rest = project.Classpath;
    // The first pass runs even for an empty list, which then comes out empty again.
    for (bool first = true; first || !rest.empty(); first = false) {
        const std::size_t bar = rest.find('|');
        std::string_view line = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        // The semicolon is no part of the path: it is taken off before the entry is renamed and
        // put back after, so "a.jar;|b.jar" keeps its delimiters as they were.
        const bool delimited = !line.empty() && line.back() == ';';
        if (delimited) line.remove_suffix(1);
        if (!first) classpath += '|';
        classpath += FromProjectFolder(projectFile, jarFolder, line);
        if (delimited) classpath += ';';
    }
    project.Classpath = classpath;
    project.ProjectFile = projectFile;
}

std::optional<std::string> ChooseJarProjectFile(const std::string& proposed, QWidget* owner) {
    const std::unique_ptr<QFileDialog> dialog(NewFileDialog(owner, "JarProjectDialog", QStringLiteral("Save project"),
                                                            QStringLiteral("Corvane Project (*.cvp)"),
                                                            QFileDialog::AnyFile, QFileDialog::AcceptSave));
    dialog->setDefaultSuffix(QStringLiteral("cvp"));
    dialog->setDirectory(QString::fromStdString(std::string(FolderOf(proposed))));
    dialog->selectFile(QString::fromStdString(std::string(FileNamePart(proposed))));
    // One dialog serves all rounds. Yes takes the chosen file, No shows the dialog again for
    // another folder, and Cancel in either box gives up.
    for (;;) {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
        // Cleaning resolves "." and ".." parts, so the check below compares real folder names.
        const std::string chosen = QDir::cleanPath(dialog->selectedFiles().constFirst()).toStdString();
        const std::string output = BuildOutputFolder(std::string(FolderOf(chosen)));
        if (output.empty()) return chosen;
        const auto answer = AskConfirmation(
            owner,
            QStringLiteral("The project file would be saved in %1, a folder the build writes its output to: a clean "
                           "build deletes it, and the project with it.\n\nSave the project there anyway?")
                .arg(QString::fromStdString(output)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) return chosen;
        if (answer != QMessageBox::No) return std::nullopt;
    }
}

}  // namespace corvane::editor
