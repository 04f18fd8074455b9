#pragma once

#include "contract/LauncherContract.h"
#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace corvane::editor {

// The items of MultiInstanceInvoke: what a second start of the launcher does.
namespace MultiInstanceChoice = contract::SecondStart;

// The Application page: main class, arguments, working directory and what a
// second instance does.
class AppDetailsPage : public ProjectPage {
    Q_OBJECT

public:
    explicit AppDetailsPage(PageHost& host);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    QLineEdit* AppClass = nullptr;
    QLineEdit* StaticAppOptions = nullptr;
    QLineEdit* AppOptions = nullptr;
    QLabel* AppDirLabel = nullptr;
    QLineEdit* AppDir = nullptr;
    QLineEdit* AppIniFile = nullptr;
    QCheckBox* StayInCurrentDir = nullptr;
    QCheckBox* AllPathsRelative = nullptr;
    QLabel* AllowMultInstLabel = nullptr;
    QRadioButton* AllowMultInstYes = nullptr;
    QRadioButton* AllowMultInstNo = nullptr;
    QLabel* MultiInstanceInvokeLabel = nullptr;
    QComboBox* MultiInstanceInvoke = nullptr;
    QLineEdit* MultiInstanceInvokeArgs = nullptr;
};

}  // namespace corvane::editor
