#pragma once

#include "editor/pages/FileDialogs.h"
#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace corvane::editor {

// The Java Runtime page: minimum version, private runtime, search order,
// options and what the launcher does when no runtime is found.
class JavaRuntimePage : public ProjectPage {
    Q_OBJECT

public:
    // `searchOrder` holds the order being edited; it outlives the page.
    explicit JavaRuntimePage(PageHost& host);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

    void ChangeJvmSearchOrderClick();
    void ShowJvmSearchOrder();
    void JvmErrExeBtnClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    std::string SearchOrder;  // the page's JvmSearchOrder; the dialog only edits it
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
    LazyFileDialog OpenExeDialog;
};

}  // namespace corvane::editor
