// The validation panel: the checks, the dependent controls, the title and the
// status bar's double-click.
#include <QAction>
#include <QLabel>
#include <QStackedWidget>

#include "editor/pages/ClassesPage.h"
#include "editor/pages/EditedValues.h"
#include "editor/pages/ExecutablePage.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/SplashScreenPage.h"
#include "editor/pages/ValidationRules.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProjectTree.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/ValidationChecks.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

constexpr const char* ResolveHint = " Double-click on message to resolve.";

}  // namespace

void TMainForm::Validate() { ValidateProject(true); }

void TMainForm::EnterProjectFolder() const {
    const std::string& file = WorkingProject.ProjectFile;
    const std::string folder = file.empty() ? ReadCurrentDir() : std::string(FolderOf(file));
    platform::SetCurrentDirectory(platform::NativePath(folder));
}

bool TMainForm::EnterFileFolder(const std::string& path) const {
    EnterProjectFolder();
    const std::string folder(FolderPart(path));
    if (folder.empty()) return true;
    const std::string native = platform::NativePath(folder);
    const auto attributes = platform::GetFileAttributes(native);
    return attributes && attributes->isDirectory && platform::SetCurrentDirectory(native);
}

namespace {

// A file named by a page field: present when the field is empty, or when the
// file exists relative to the project's folder.
bool FilePresent(const TMainForm& form, const std::string& text) {
    if (Trimmed(text).empty()) return true;
    if (!form.EnterFileFolder(text)) return false;
    const auto attributes = platform::GetFileAttributes(std::string(FileNamePart(text)));
    return attributes && !attributes->isDirectory;
}

}  // namespace

void TMainForm::ValidateProject(bool modified) {
    WorkingProject.Modified = modified;
    EditedValues values;
    for (const ProjectPage* page : pages_) page->Describe(values);
    values.ProjectFile = WorkingProject.ProjectFile;
    values.SplashPresent = FilePresent(*this, values.SplashScreenBitmap);
    values.IconPresent = FilePresent(*this, values.AppIcon);
    values.ManifestPresent = FilePresent(*this, values.ManifestFile);

    problem_ = FirstFailedCheck(values);
    ProblemCode = problem_ ? problem_->code : 0;
    StatusMessage = problem_ ? std::string(problem_->message) + ResolveHint : std::string();
    GenerateProject->setEnabled(!problem_);
    // With the status bar hidden, the disabled command still tells why.
    GenerateProject->setToolTip(problem_ ? QString::fromLatin1(problem_->message) : GenerateProject->statusTip());
    StatusText->setText(QString::fromStdString(StatusMessage));

    RefreshDependentControls();
    RefreshIconPreview();
    RefreshSplashPreview();
    ShowTitle();
}

void TMainForm::ShowTitle() {
    QString title = WorkingProject.ProjectFile.empty()
                        ? QStringLiteral("Corvane - [New]")
                        : QStringLiteral("Corvane - ") + QString::fromStdString(WorkingProject.ProjectFile);
    if (WorkingProject.Modified) title += QLatin1Char('*');
    setWindowTitle(title);
}

void TMainForm::RefreshDependentControls() {
    ProjectView->SetNodeImage(SplashScreenNode,
                              executable_->IsConsole() ? SplashScreenOffTreeImage : SplashScreenTreeImage);
    ProjectView->SetNodeImage(ServiceNode, executable_->AllowsService() ? ServiceTreeImage : ServiceOffTreeImage);
    for (ProjectPage* page : pages_) page->RefreshDependents();
}

void TMainForm::RefreshIconPreview() { executable_->RefreshIconPreview(); }

void TMainForm::RefreshSplashPreview() { splashScreen_->RefreshSplashPreview(); }

void TMainForm::ShortenIconPath(const std::string& projectPath) { executable_->ShortenIconPath(projectPath); }

void TMainForm::SelectNodeAndFocus(int node, const char* control) {
    ShowNode(node);
    // Shown even when the tree refuses the node; its selection then stays.
    TabSheets->setCurrentIndex(node - 1);
    pages_[static_cast<std::size_t>(node - 1)]->FocusControl(control);
}

void TMainForm::StatusBarDblClick() {
    if (!problem_) return;
    if (problem_->focus)
        SelectNodeAndFocus(problem_->node, problem_->focus);
    else
        SaveAsProject->trigger();
}

}  // namespace corvane::editor
