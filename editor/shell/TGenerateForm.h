#pragma once

#include <string>
#include <thread>

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include "core/project/ConsoleInterface.h"

class QPlainTextEdit;
class QPushButton;

namespace corvane {
class Project;
}

namespace corvane::editor {

// The progress console: shows every line generation prints, lets the user copy
// the text and, after a successful run, try the launchers. It is the editor's
// ConsoleInterface; generation runs on a worker thread and its lines reach the
// window through queued calls, in the order they were printed.
// One generation runs at a time; the main window stays disabled meanwhile.
class TGenerateForm : public QDialog, public ConsoleInterface {
    Q_OBJECT

public:
    TGenerateForm();
    ~TGenerateForm() override;

    // Safe from any thread: formats, splits into lines and appends them.
    void Print(const char* format, ...) override __attribute__((format(printf, 2, 3)));

    // The launchers the project builds, as full paths.
    void SetExecutables(const corvane::Project& project);
    void ClearLines();
    void AddLine(const QString& text);
    QStringList Lines() const;

    // Disables `mainWindow`, shows the console over it and generates `project`
    // (a copy) on a worker thread; returns at once. The caller has made the
    // project's folder the current folder. Ignored while a generation runs.
    void Generate(QWidget* mainWindow, const Project& project);
    bool IsGenerating() const { return worker_.joinable(); }

    void DismissButtonClick();
    void CopyClipboardBtnClick();
    void RunExeClick();
    void RunExe64Click();

    QPlainTextEdit* List = nullptr;
    QPushButton* DismissButton = nullptr;
    QPushButton* CopyClipboardBtn = nullptr;
    QPushButton* RunExe = nullptr;
    QPushButton* RunExe64 = nullptr;

    std::string Exe32Path;
    std::string Exe64Path;
    QPointer<QWidget> MainWindow;

signals:
    // After the last line of a generation is shown and the buttons are set.
    void GenerationFinished(bool succeeded);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AppendLines(const QStringList& lines);
    void FinishGeneration(bool succeeded);
    void SetRunButton(QPushButton* button, bool applicable, bool hostCanRun);
    // Tries a launcher; its output joins the console's lines as it comes.
    void RunLauncher(const std::string& path, bool is32Bit);
    void ShowCannotLaunch(const QString& reason);
    void FitScreenOf(const QWidget* window);
    void CentreOver(const QWidget* window);

    std::thread worker_;
    int lineCount_ = 0;
    bool has64Target_ = false;
};

}  // namespace corvane::editor
