#pragma once

#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvane::editor {

class TJvmSearchOrderForm;

// The Java Runtime page: minimum version, private runtime, search order,
// options and what the launcher does when no runtime is found.
class JavaRuntimePage : public ProjectPage {
    Q_OBJECT

public:
    // `searchOrder` holds the order being edited; it outlives the page.
    JavaRuntimePage(PageHost& host, TJvmSearchOrderForm& searchOrder);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

    void ChangeJvmSearchOrderClick();
    void ShowJvmSearchOrder();
    void JvmErrExeBtnClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    TJvmSearchOrderForm& JvmSearchOrderForm;
    QLineEdit* JvmMinVer = nullptr;
    QWidget* JvmDllPanel = nullptr;
    QLineEdit* JvmDll = nullptr;
    QWidget* JvmSearchPanel = nullptr;
    QLineEdit* JvmSearchOrder = nullptr;
    QPushButton* ChangeJvmSearchOrder = nullptr;
    QPlainTextEdit* JvmOptions = nullptr;
    QWidget* JvmErrPanel = nullptr;
    QCheckBox* JvmErrMsgOpt = nullptr;
    QCheckBox* JvmErrUrlOpt = nullptr;
    QLineEdit* JvmErrUrlText = nullptr;
    QCheckBox* JvmErrExeOpt = nullptr;
    QLineEdit* JvmErrExeText = nullptr;
    QPushButton* JvmErrExeBtn = nullptr;
    QFileDialog* OpenExeDialog = nullptr;
};

}  // namespace corvane::editor
