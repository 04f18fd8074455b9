#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QMainWindow>

#include "core/project/Project.h"
#include "editor/pages/FileDialogs.h"
#include "editor/shell/PageTable.h"
#include "editor/shell/PageNode.h"

class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace corvane {
struct ProjectCheck;
}

namespace corvane::editor {

class ClassesPage;
class ExecutablePage;
class PageScrollArea;
class ProjectPage;
class ProjectTree;
class SplashScreenPage;
class TGenerateForm;
class TJvmSearchOrderForm;
class TLanguageForm;
class TWizardForm;

// The editor's one main window: the page tree beside the nine project pages,
// the commands and the live validation. The pages hold the edited values; the
// working project is current only right after ProjectToPages or PagesToProject.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    corvane::Project WorkingProject;
    const corvane::Project DefaultProject;

    // The last validation run: the code of its problem (0 for none) and the status bar's text.
    int ProblemCode = 0;
    std::string StatusMessage;

    // Commands, tree, binding and validation panel, by the names of their handlers
    // False keeps the project: Cancel, or Yes and then no save (cancelled or failed).
    bool QuerySave();
    void CreateNewProject(const std::string& path);
    void OpenProjectFile(const std::string& path);
    bool SaveProjectFile(const std::string& path);  // true when written
    void NewProjectExecute();
    void OpenProjectExecute();
    bool SaveProjectExecute();
    bool SaveAsProjectExecute();
    void ExitProgramExecute();
    void GenerateProjectExecute();
    void HelpExecute();
    void AboutExecute();
    void NewProjectWizardExecute();
    void NewProjectfromExecutableJARClick();

    // The remembered recent projects that are set, most recent first.
    std::vector<std::string> RecentProjectFiles() const;

    // The progress console, one for the whole run, made when first needed.
    TGenerateForm* GenerateForm();
    void SelectFirstPage();
    bool ShowNode(int node);  // selects a PageNode as a click would; false when refused
    // A page is made when first shown or asked for; this makes those not made
    // yet, for callers that reach into the pages' controls by name.
    void MakeEveryPage();
    void ProjectToPages(const corvane::Project& project);
    void PagesToProject(corvane::Project& project);
    void ValidateProject(bool modified);
    void RefreshIconPreview();
    void RefreshSplashPreview();
    void StatusBarDblClick();
    // The full path of a file a page names, taken in the project's folder.
    std::string ResolvePageFile(const std::string& name) const;
    void ShortenIconPath(const std::string& projectPath);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    class Host;

    void AddRecentProject(const std::string& path);
    void UpdateRecentMenu();
    void RecentProjectClick(int tag);
    void ShowToolbarClick();
    void ShowToolBarCaptionsClick();
    void ShowStatusBarClick();
    bool ProjectViewChanging(int node) const;
    void ProjectViewChange();
    void Validate();  // the pages' change handler
    // The project file's folder; before the project has a file, the folder
    // it will be saved in.
    std::string ProjectFolder() const;
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    TWizardForm& WizardForm();
    void CreatePages();
    void MakeStartPages();
    void MakePage(std::size_t index);
    ProjectPage& Page(int node);  // made when first asked for
    template <class P> P* MadePage(int node) const {
        return static_cast<P*>(pages_[static_cast<std::size_t>(node - ExecutableNode)]);
    }
    void ApplyViewSettings();
    void RefreshDependentControls();
    void ShowTitle();
    // After a project replaced the pages' one: pages, previews, validation, first page.
    void ShowReplacedProject(bool modified);
    void FitToScreen();
    void SelectNodeAndFocus(int node, const char* control);

    std::unique_ptr<Host> host_;
    std::unique_ptr<TGenerateForm> generateForm_;
    // Dialogs are made when first shown, so none slows the start.
    LazyFileDialog OpenDialog, SaveDialog, OpenExeJarDialog;
    TJvmSearchOrderForm* jvmSearchOrderForm_ = nullptr;
    TLanguageForm* languageForm_ = nullptr;
    TWizardForm* wizardForm_ = nullptr;
    std::array<std::string, 4> RecentList;
    const corvane::ProjectCheck* problem_ = nullptr;  // the check that failed in the last run
    bool firstShow_ = true;
    ProjectTree* ProjectView = nullptr;
    QStackedWidget* TabSheets = nullptr;
    PageScrollArea* PageArea = nullptr;  // scrolls the pages on a screen too small for them
    QToolBar* ToolBar = nullptr;
    QLabel* StatusText = nullptr;  // the status bar's one text panel
    QMenu* RecentProjects = nullptr;
    QAction *NewProject = nullptr, *OpenProject = nullptr, *SaveProject = nullptr, *SaveAsProject = nullptr;
    QAction *GenerateProject = nullptr, *Help = nullptr, *ExitProgram = nullptr, *NewProjectWizard = nullptr;
    QAction* NewProjectfromExecutableJAR = nullptr;
    QAction* AboutCorvane = nullptr;
    QAction *ShowToolbar = nullptr, *ShowToolBarCaptions = nullptr, *ShowStatusBar = nullptr;
    // The pages in tree order (node n shows slot n - 1): each slot gets its
    // page when the page is first needed, null until then.
    std::array<QWidget*, PageCount> slots_{};
    std::array<ProjectPage*, PageCount> pages_{};
    // What the pages show: a page made later loads it, and until then the
    // working project holds its fields unchanged.
    corvane::Project shownProject_;
    ExecutablePage* executable_ = nullptr;  // made at the start
};

}  // namespace corvane::editor
