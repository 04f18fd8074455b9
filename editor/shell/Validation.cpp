// The validation panel: the checks, the dependent controls, the title and the
// status bar's double-click.
#include <QAction>
#include <QLabel>
#include <QStackedWidget>

#include "core/generate/Paths.h"
#include "core/project/ProjectChecks.h"
#include "editor/pages/ClassesPage.h"
#include "editor/pages/ExecutablePage.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/SplashScreenPage.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProjectTree.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/ValidationChecks.h"
#include "platform/PathText.h"

namespace corvane::editor {

namespace {

constexpr const char* ResolveHint = " Double-click on message to resolve.";

}  // namespace

void TMainForm::Validate() { ValidateProject(true); }

std::string TMainForm::ProjectFolder() const {
    const std::string& file = WorkingProject.ProjectFile;
    return file.empty() ? ReadCurrentDir() : std::string(FolderOf(file));
}

std::string TMainForm::ResolvePageFile(const std::string& name) const {
    std::string folder = ProjectFolder();
    if (!folder.empty() && !platform::IsPathSeparator(folder.back())) folder += '/';
    return ResolveAgainst(folder, name);
}

void TMainForm::ValidateProject(bool modified) {
    WorkingProject.Modified = modified;
    // The checks of corvanec, on the project the pages would store.
    Project shown = WorkingProject;
    PagesToProject(shown);
    // A console project keeps its stored splash fields, yet a bitmap its page
    // still names has to exist.
    if (const auto* splash = MadePage<SplashScreenPage>(SplashScreenNode))
        shown.SplashScreenBitmap = splash->BitmapText();
    const std::vector<const ProjectCheck*> problems = CheckProject(shown, ProjectFolder());

    problem_ = problems.empty() ? nullptr : problems.front();
    ProblemCode = problem_ ? problem_->code : 0;
    const QString problemText =
        problem_ ? QString::fromLatin1(problem_->text.data(), static_cast<qsizetype>(problem_->text.size()))
                 : QString();
    StatusMessage = problem_ ? std::string(problem_->text) + ResolveHint : std::string();
    GenerateProject->setEnabled(!problem_);
    // With the status bar hidden, the disabled command still tells why.
    GenerateProject->setToolTip(problem_ ? problemText : GenerateProject->statusTip());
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
    for (const int node : {ServiceNode, SplashScreenNode}) ProjectView->SetNodeEnabled(node, ProjectViewChanging(node));
    for (ProjectPage* page : pages_)
        if (page) page->RefreshDependents();
}

void TMainForm::RefreshIconPreview() { executable_->RefreshIconPreview(); }

void TMainForm::RefreshSplashPreview() {
    if (auto* splash = MadePage<SplashScreenPage>(SplashScreenNode)) splash->RefreshSplashPreview();
}

void TMainForm::ShortenIconPath(const std::string& projectPath) { executable_->ShortenIconPath(projectPath); }

void TMainForm::SelectNodeAndFocus(int node, const char* control) {
    // Shown even for a node the tree refuses (a bitmap left on a console
    // project); the tree follows the page.
    TabSheets->setCurrentIndex(node - 1);
    Page(node).FocusControl(control);
}

void TMainForm::StatusBarDblClick() {
    if (!problem_) return;
    if (const ProblemPlace* place = PlaceOfField(problem_->field))
        SelectNodeAndFocus(place->node, place->focus);
    else
        SaveAsProject->trigger();
}

}  // namespace corvane::editor
