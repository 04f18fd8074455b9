#pragma once

#include <string>
#include <vector>

#include <QDialog>

class QFileDialog;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace corvane::editor {

// What the wizard collected, read after it closed with OK.
struct WizardAnswers {
    std::string projectName;  // full path of the project file
    std::string exeName;
    std::string exeName64;     // the 64-bit launcher; empty for none
    std::string exeNameArm64;  // the ARM64 launcher; empty for none
    std::string iconName;      // full path; empty for the default icon
    std::string mainClass;
    bool consoleApp = false;
    std::vector<std::string> jarFiles;  // full paths, in list order
};

// The seven steps from a project file name to the application type of a new
// project. Each step is checked before the next one shows; nothing reaches a
// project unless the wizard closes with Finish.
class TWizardForm : public QDialog {
    Q_OBJECT

public:
    // The JARs come before the main class, which an executable JAR's manifest names.
    enum Step { ProjectStep, ExecutableStep, IconStep, JarStep, MainClassStep, TypeStep, ReadyStep };

    explicit TWizardForm(QWidget* owner);

    // Empties every step and shows the first; called before each run.
    virtual void ClearPages();

    WizardAnswers Answers() const;
    int CurrentStep() const;

    // The handlers of the buttons and edits.
    void NextButtonClick();
    void BackButtonClick();
    void ProjectBrowseClick();
    void IconBrowseClick();
    void AddJarButtonClick();
    void RemoveJarButtonClick();
    void ProjectNameChange();
    void ExeNameChange();
    void MainClassChange();

private:
    QWidget* NewProjectStep();
    QWidget* NewExecutableStep();
    QWidget* NewIconStep();
    QWidget* NewMainClassStep();
    QWidget* NewTypeStep();
    QWidget* NewJarStep();
    QWidget* NewReadyStep();
    void CreateFileDialogs();

    // The current step's check; shows its message and returns false on failure.
    bool CheckStep();
    void ShowStep(int step);
    void UpdateNextAfterJarChange();
    // Fills the main class from the first listed JAR whose manifest names
    // one, unless the user typed a class of their own.
    void ProposeMainClass();
    void ShowCheckError(const QString& message);

    QStackedWidget* TabSheets = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* FinishButton = nullptr;
    QPushButton* CancelButton = nullptr;

    QLineEdit* ProjectName = nullptr;
    QPushButton* ProjectBrowse = nullptr;
    QLineEdit* ExeName = nullptr;
    QLineEdit* ExeName64 = nullptr;
    QLineEdit* ExeNameArm64 = nullptr;
    QLineEdit* IconName = nullptr;
    QPushButton* IconBrowse = nullptr;
    QLineEdit* MainClass = nullptr;
    QRadioButton* ConsoleApp = nullptr;
    QRadioButton* GuiApp = nullptr;
    QListWidget* JarFiles = nullptr;
    QPushButton* AddJarButton = nullptr;
    QPushButton* RemoveJarButton = nullptr;

    QFileDialog* OpenProjectDialog = nullptr;
    QFileDialog* OpenIconDialog = nullptr;
    QFileDialog* OpenJarDialog = nullptr;

    QString proposedMainClass_;  // the last class ProposeMainClass filled in
};

}  // namespace corvane::editor
