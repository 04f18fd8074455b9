/*
 * Declares the page that edits how the launcher executable is built and started. A project enters
 * through LoadControls and leaves through Store, with RefreshDependents keeping the redirection
 * controls consistent in between. The page holds plain pointers to its widgets, which the
 * constructor creates and Qt's parent widgets delete.
 */
#pragma once

#include <string>

#include "editor/pages/FileDialogs.h"
#include "editor/pages/ProjectPage.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace corvane::editor {

// The Executable page: application type, file names, icon, redirection of
// the standard streams and process priority.
class ExecutablePage : public ProjectPage {
    Q_OBJECT

public:
    explicit ExecutablePage(PageHost& host);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

    // These three getters read the controls directly, so they reflect edits that have not been
    // stored yet.
    bool IsConsole() const;
    bool AllowsService() const;
    std::string ExecutableName() const;

    // Can change the field as well as the picture: AppIcon is cleared if no preview can be shown.
    void RefreshIconPreview();
    // Keeps only the file name of an icon that lies beside `projectPath`.
    void ShortenIconPath(const std::string& projectPath);
    void AppIconExit();
    void BrowseIconClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    QWidget* NewRedirectionGroup(const char* title, const char* prefix, QRadioButton*& none, QRadioButton*& file,
                                 QRadioButton*& message, QLineEdit*& edit, QComboBox*& append, const char* editName,
                                 const char* appendName);

    QRadioButton* GraphicalApp = nullptr;
    QRadioButton* ConsoleApp = nullptr;
    QRadioButton* AllowAsServiceYes = nullptr;
    QRadioButton* AllowAsServiceNo = nullptr;
    QLineEdit* TargetExe = nullptr;
    QLineEdit* TargetExe64 = nullptr;
    QLineEdit* TargetExeArm64 = nullptr;
    QLineEdit* AppIcon = nullptr;
    QPushButton* BrowseIcon = nullptr;
    QFrame* IconPanel = nullptr;
    QLabel* IconImage = nullptr;
    // The widgets of both streams are assigned inside NewRedirectionGroup through its reference
    // parameters.
    QRadioButton* StdoutNone = nullptr;
    QRadioButton* StdoutFile = nullptr;
    QRadioButton* StdoutMsg = nullptr;
    QLineEdit* RedirectStdOut = nullptr;
    QComboBox* StdOutAppend = nullptr;
    QRadioButton* StderrNone = nullptr;
    QRadioButton* StderrFile = nullptr;
    QRadioButton* StderrMsg = nullptr;
    QLineEdit* RedirectStdErr = nullptr;
    QComboBox* StdErrAppend = nullptr;
    QComboBox* ProcessPriority = nullptr;
    // Kept for the life of the page, so later browsing reuses the same dialog.
    LazyFileDialog OpenIconDialog;
};

}  // namespace corvane::editor
