/*
 * Drives the main window from its first show to an open project, and runs the commands that
 * replace that project. Start shows the window and queues FormShow, which may open the file named
 * at start, then FormActivate, which repeats the welcome dialog while the working project has no
 * file. Opening by argument, drop or hand-off, and both creating commands, first call QuerySave
 * and stop when it returns false. The wizard and JAR commands end in ShowNewProject, which brings
 * the pages in line with the new WorkingProject.
 */
#include "editor/shell/DesktopShell.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "editor/pages/TWelcomeForm.h"
#include "editor/pages/TWizardForm.h"
#include "editor/shell/FileAssociation.h"
#include "editor/shell/ImageList.h"
#include "editor/shell/NewProjects.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProjectFileDrop.h"
#include "editor/shell/SingleInstance.h"
#include "editor/shell/TMainForm.h"
#include "editor/pages/ProjectPaths.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

// A hand-off that arrives while a dialog is up waits for it to close.
constexpr int HandOffRetryMs = 250;

}  // namespace

// The shell is a child of the form, so the form deletes it and the reference form_ stays valid for
// the shell's working life.
DesktopShell::DesktopShell(TMainForm& form, SingleInstance* instance, QStringList arguments)
    : QObject(&form), form_(form), arguments_(std::move(arguments)) {
    WizardForm = new TWizardForm(&form);
    WelcomeForm = new TWelcomeForm(
        &form, {CommandImage(NewProjectImage), CommandImage(WizardImage), CommandImage(OpenProjectImage),
                CommandImage(ImportJarImage), CommandImage(RecentProjectImage)});
    Drop = new ProjectFileDrop(&form, [this](const QString& path) {
        if (form_.QuerySave()) form_.OpenProjectFile(path.toStdString());
    });
    connect(form.NewProjectWizard, &QAction::triggered, this, &DesktopShell::NewProjectWizardExecute);
    connect(form.NewProjectfromExecutableJAR, &QAction::triggered, this,
            &DesktopShell::NewProjectfromExecutableJARClick);
    if (instance) connect(instance, &SingleInstance::HandedOver, this, &DesktopShell::HandOffReceived);
}

void DesktopShell::Start() {
    form_.show();
    // A zero timer fires only once the event loop runs, so the dialogs these two steps may open
    // come after Start has returned. FormShow has to be first: a project it opens keeps the
    // welcome loop from starting.
    QTimer::singleShot(0, this, [this] {
        FormShow();
        FormActivate();
    });
}

void DesktopShell::FormShow() {
    // With no argument, or with more than one, nothing is opened and the welcome dialog decides.
    if (arguments_.size() == 1 && form_.QuerySave())
        form_.OpenProjectFile(platform::FullPath(arguments_.constFirst().toStdString()));
    if (ReadBoolSetting("CheckAssociation", true) && !CheckFileAssociation()) AskFileAssociation(&form_);
}

void DesktopShell::FormActivate() {
    // Later calls do nothing, so the recent projects are added to the welcome form just once.
    if (!firstActivation_) return;
    firstActivation_ = false;
    form_.SelectFirstPage();
    QStringList recent;
    for (const std::string& path : form_.RecentList)
        if (!path.empty()) recent << QString::fromStdString(path);
    WelcomeForm->AddRecentProjects(recent);
    // A choice that leaves the project without a file, such as a cancelled wizard, brings the
    // welcome dialog back; only cancelling the dialog itself leaves the loop early.
    while (form_.WorkingProject.ProjectFile.empty())
        if (!RunWelcome()) return;
}

bool DesktopShell::RunWelcome() {
    form_.ValidateProject(false);
    if (WelcomeForm->exec() != QDialog::Accepted) {
        // Cancel ends the program: closing the last window ends the event loop.
        form_.close();
        return false;
    }
    const int item = WelcomeForm->SelectedItem();
    switch (item) {
    // Accepted with nothing selected: no command runs, and the caller's loop asks again if there
    // is still no project.
    case -1:
        break;
    case TWelcomeForm::NewProjectItem:
        form_.NewProjectExecute();
        break;
    case TWelcomeForm::WizardItem:
        NewProjectWizardExecute();
        break;
    case TWelcomeForm::ExecutableJarItem:
        NewProjectfromExecutableJARClick();
        break;
    case TWelcomeForm::OpenProjectItem:
        form_.OpenProjectExecute();
        break;
    default: {
        // Recent items follow the non-empty entries of the list, in order.
        int k = item - TWelcomeForm::FirstRecentItem;
        // The counter k drops only on non-empty entries. For the list "", "a", "b" and the second
        // recent item, k starts at 1, the blank is skipped, "a" lowers it to 0 and "b" is opened.
        for (const std::string& path : form_.RecentList)
            if (!path.empty() && k-- == 0) {
                form_.OpenProjectFile(path);
                break;
            }
    }
    }
    return true;
}

void DesktopShell::HandOffReceived(const QString& path) {
    // Clears just the minimized bit, so a maximized window comes back maximized.
    form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    form_.show();
    form_.raise();
    form_.activateWindow();
    // A dialog, or the progress console (which keeps the window disabled until
    // Dismiss and may still be generating), finishes before the file opens.
    if (QApplication::activeModalWidget() || !form_.isEnabled()) {
        // Each retry runs the whole function again with its own copy of the path, until the window
        // is free.
        QTimer::singleShot(HandOffRetryMs, this, [this, path] { HandOffReceived(path); });
        return;
    }
    if (form_.QuerySave()) form_.OpenProjectFile(path.toStdString());
}

void DesktopShell::ShowNewProject(bool modified) {
    form_.ProjectToPages(form_.WorkingProject);
    form_.RefreshIconPreview();
    form_.RefreshSplashPreview();
    form_.ValidateProject(modified);
    form_.SelectFirstPage();
}

void DesktopShell::NewProjectWizardExecute() {
    if (!form_.QuerySave()) return;
    // One wizard form serves every run, so the answers of the last run are cleared before it is
    // shown.
    WizardForm->ClearPages();
    if (WizardForm->exec() != QDialog::Accepted) return;
    const WizardAnswers answers = WizardForm->Answers();
    FillFromWizard(answers, form_.WorkingProject);
    CopyWizardFiles(answers, &form_);
    ShowNewProject(true);
}

void DesktopShell::NewProjectfromExecutableJARClick() {
    if (!form_.QuerySave()) return;
    QFileDialog* dialog = form_.OpenExeJarDialog;
    dialog->setDirectory(QString::fromStdString(ReadCurrentDir()));
    // The dialog is reused as well; this drops the file name chosen last time.
    dialog->selectFile(QString());
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
    const std::string jar = dialog->selectedFiles().constFirst().toStdString();
    // The folder is remembered even when no project can be made from the JAR.
    WriteCurrentDir(std::string(FolderOf(jar)));
    std::optional<corvane::Project> project = ProjectFromExecutableJar(jar, &form_);
    if (!project) return;
    // WorkingProject is replaced only after a project was made, so a failure leaves the current
    // one in place.
    form_.WorkingProject = *project;
    ShowNewProject(true);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"),
                    QStringLiteral("A project for this executable JAR file has been created for you:\n\n") +
                        QString::fromStdString(form_.WorkingProject.ProjectFile),
                    QMessageBox::Ok, &form_);
    box.exec();
}

}  // namespace corvane::editor
