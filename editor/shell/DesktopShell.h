#pragma once

#include <QObject>
#include <QStringList>

namespace corvane::editor {

class ProjectFileDrop;
class SingleInstance;
class TMainForm;
class TWelcomeForm;
class TWizardForm;

// The main window as a desktop program: the project named at start, the
// association check, the welcome loop until a project is open, projects
// handed over by a later start or dropped on the window, and the commands
// that create a project with the wizard or from an executable JAR.
class DesktopShell : public QObject {
    Q_OBJECT

public:
    // `instance` (may be null) delivers the hand-offs; `arguments` are the
    // program's arguments without its name.
    DesktopShell(TMainForm& form, SingleInstance* instance, QStringList arguments);

    // Shows the main window; its first show and first activation follow once
    // the event loop runs.
    void Start();

    void FormShow();
    void FormActivate();
    void HandOffReceived(const QString& path);

    void NewProjectWizardExecute();
    void NewProjectfromExecutableJARClick();

    TWizardForm* WizardForm = nullptr;
    TWelcomeForm* WelcomeForm = nullptr;
    ProjectFileDrop* Drop = nullptr;

private:
    // After a project replaced the pages' one: pages, previews, title, first page.
    void ShowNewProject(bool modified);
    bool RunWelcome();  // false when the user ended the program

    TMainForm& form_;
    QStringList arguments_;
    bool firstActivation_ = true;
};

}  // namespace corvane::editor
