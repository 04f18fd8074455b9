#include "editor/shell/DesktopShell.h"

#include <QApplication>
#include <QTimer>

#include "editor/pages/TWelcomeForm.h"
#include "editor/shell/FileAssociation.h"
#include "editor/shell/ImageList.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProjectFileDrop.h"
#include "editor/shell/SingleInstance.h"
#include "editor/shell/TMainForm.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

// A hand-off that arrives while a dialog is up waits for it to close.
constexpr int HandOffRetryMs = 250;

}  // namespace

DesktopShell::DesktopShell(TMainForm& form, SingleInstance* instance, QStringList arguments)
    : QObject(&form), form_(form), arguments_(std::move(arguments)) {
    WelcomeForm = new TWelcomeForm(
        &form, {CommandImage(NewProjectImage), CommandImage(WizardImage), CommandImage(OpenProjectImage),
                CommandImage(ImportJarImage), CommandImage(RecentProjectImage)});
    Drop = new ProjectFileDrop(&form, [this](const QString& path) {
        if (form_.QuerySave()) form_.OpenProjectFile(path.toStdString());
    });
    if (instance) connect(instance, &SingleInstance::HandedOver, this, &DesktopShell::HandOffReceived);
}

void DesktopShell::Start() {
    form_.show();
    QTimer::singleShot(0, this, [this] {
        FormShow();
        FormActivate();
    });
}

void DesktopShell::FormShow() {
    if (arguments_.size() == 1 && form_.QuerySave())
        form_.OpenProjectFile(platform::FullPath(arguments_.constFirst().toStdString()));
    if (ReadBoolSetting("CheckAssociation", true) && !CheckFileAssociation()) AskFileAssociation(&form_);
}

void DesktopShell::FormActivate() {
    if (!firstActivation_) return;
    firstActivation_ = false;
    form_.SelectFirstPage();
    QStringList recent;
    for (const std::string& path : form_.RecentProjectFiles()) recent << QString::fromStdString(path);
    WelcomeForm->AddRecentProjects(recent);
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
    case -1:
        break;
    case TWelcomeForm::NewProjectItem:
        form_.NewProjectExecute();
        break;
    case TWelcomeForm::WizardItem:
        form_.NewProjectWizardExecute();
        break;
    case TWelcomeForm::ExecutableJarItem:
        form_.NewProjectfromExecutableJARClick();
        break;
    case TWelcomeForm::OpenProjectItem:
        form_.OpenProjectExecute();
        break;
    default: {
        const std::vector<std::string> recent = form_.RecentProjectFiles();
        const auto k = static_cast<std::size_t>(item - TWelcomeForm::FirstRecentItem);
        if (k < recent.size()) form_.OpenProjectFile(recent[k]);
    }
    }
    return true;
}

void DesktopShell::HandOffReceived(const QString& path) {
    form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
    form_.show();
    form_.raise();
    form_.activateWindow();
    // A dialog, or the progress console (which keeps the window disabled until
    // Dismiss and may still be generating), finishes before the file opens.
    if (QApplication::activeModalWidget() || !form_.isEnabled()) {
        QTimer::singleShot(HandOffRetryMs, this, [this, path] { HandOffReceived(path); });
        return;
    }
    if (form_.QuerySave()) form_.OpenProjectFile(path.toStdString());
}

}  // namespace corvane::editor
