// Project commands of the main window that start a project from elsewhere:
// the wizard, and an executable JAR's manifest.
#include <QAction>
#include <QFileDialog>
#include <QMessageBox>

#include "editor/pages/ProjectPaths.h"
#include "editor/pages/TWizardForm.h"
#include "editor/shell/NewProjects.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

void TMainForm::ShowReplacedProject(bool modified) {
    ProjectToPages(WorkingProject);
    RefreshIconPreview();
    RefreshSplashPreview();
    ValidateProject(modified);
    SelectFirstPage();
}

void TMainForm::NewProjectWizardExecute() {
    if (!QuerySave()) return;
    WizardForm().ClearPages();
    if (WizardForm().exec() != QDialog::Accepted) return;
    const WizardAnswers answers = WizardForm().Answers();
    FillFromWizard(answers, WorkingProject);
    CopyWizardFiles(answers, this);
    ShowReplacedProject(true);
    // The last step promises the project file.
    SaveProjectFile(WorkingProject.ProjectFile);
}

void TMainForm::NewProjectfromExecutableJARClick() {
    if (!QuerySave()) return;
    OpenExeJarDialog->setDirectory(QString::fromStdString(ReadCurrentDir()));
    OpenExeJarDialog->selectFile(QString());
    if (OpenExeJarDialog->exec() != QDialog::Accepted || OpenExeJarDialog->selectedFiles().isEmpty()) return;
    const std::string jar = OpenExeJarDialog->selectedFiles().constFirst().toStdString();
    WriteCurrentDir(std::string(FolderOf(jar)));
    std::optional<corvane::Project> project = ProjectFromExecutableJar(jar, this);
    if (!project) return;
    // Beside the JAR may be a build's output folder, which a clean build deletes.
    const std::optional<std::string> projectFile = ChooseJarProjectFile(ProposedProjectFile(jar), this);
    if (!projectFile) return;
    MoveJarProject(*project, jar, *projectFile);
    WorkingProject = *project;
    ShowReplacedProject(true);
    // The message says the project was created: it is, on disk.
    if (!SaveProjectFile(WorkingProject.ProjectFile)) return;
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("A project for this executable JAR file has been created for you:\n\n") +
                        QString::fromStdString(WorkingProject.ProjectFile),
                    QMessageBox::Ok, this);
    box.exec();
}

}  // namespace corvane::editor
