#pragma once

#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace corvane::editor {

// The Service page and the checks of its install and uninstall commands.
// Its fields are stored only while the project may run as a service.
class ServicePage : public ProjectPage {
    Q_OBJECT

public:
    explicit ServicePage(PageHost& host);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

    void ValidateService();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    QLineEdit* ServiceName = nullptr;
    QLineEdit* ServiceDesc = nullptr;
    QLineEdit* InstallCmd = nullptr;
    QLabel* UninstallCmdLabel = nullptr;
    QLineEdit* UninstallCmd = nullptr;
    QLineEdit* StartOptions = nullptr;
    QLabel* StopOptionsLabel = nullptr;
    QLineEdit* StopOptions = nullptr;
    QLabel* SvcStartupTypeLabel = nullptr;
    QComboBox* SvcStartupType = nullptr;
    QCheckBox* RunAsServiceOnly = nullptr;
    QCheckBox* SvcInteractDesktop = nullptr;
    QCheckBox* SvcAllowCustomize = nullptr;
    QCheckBox* SvcStopExit = nullptr;
    QLabel* ServiceLabel = nullptr;
    QPlainTextEdit* ServiceDependency = nullptr;
};

}  // namespace corvane::editor
