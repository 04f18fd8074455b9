#pragma once

#include <array>
#include <memory>
#include <string>

#include <QMainWindow>

#include "core/project/Project.h"
#include "editor/shell/PageNode.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;

namespace corvane::editor {

class ClassesPage;
class ExecutablePage;
class ProjectPage;
class ProjectTree;
class SplashScreenPage;
class TGenerateForm;
class TJvmSearchOrderForm;
class TLanguageForm;
struct ValidationCheck;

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

    // The progress console, one for the whole run.
    TGenerateForm* GenerateForm() const { return generateForm_.get(); }
    void SelectFirstPage();
    void ShowNode(int node);  // selects a PageNode as a click would
    void ProjectToPages(const corvane::Project& project);
    void PagesToProject(corvane::Project& project);
    void ValidateProject(bool modified);
    void RefreshIconPreview();
    void RefreshSplashPreview();
    void StatusBarDblClick();
    bool EnterFileFolder(const std::string& path) const;
    void ShortenIconPath(const std::string& projectPath);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The start-up glue drives the window's own commands, dialogs and recent list.
    friend class DesktopShell;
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
    void EnterProjectFolder() const;
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateFileDialogs();
    void CreatePages();
    void ApplyViewSettings();
    void RefreshDependentControls();
    void ShowTitle();
    void SelectNodeAndFocus(int node, const char* control);

    std::unique_ptr<Host> host_;
    std::unique_ptr<TGenerateForm> generateForm_;
    std::array<std::string, 4> RecentList;
    const ValidationCheck* problem_ = nullptr;  // the check that failed in the last run
    bool firstShow_ = true;
    ProjectTree* ProjectView = nullptr;
    QStackedWidget* TabSheets = nullptr;
    QToolBar* ToolBar = nullptr;
    QLabel* StatusText = nullptr;  // the status bar's one text panel
    QMenu* RecentProjects = nullptr;
    QAction *NewProject = nullptr, *OpenProject = nullptr, *SaveProject = nullptr, *SaveAsProject = nullptr;
    QAction *GenerateProject = nullptr, *Help = nullptr, *ExitProgram = nullptr, *NewProjectWizard = nullptr;
    QAction* NewProjectfromExecutableJAR = nullptr;
    QAction *ShowToolbar = nullptr, *ShowToolBarCaptions = nullptr, *ShowStatusBar = nullptr;
    QFileDialog *OpenDialog = nullptr, *SaveDialog = nullptr, *OpenExeJarDialog = nullptr;
    TJvmSearchOrderForm* JvmSearchOrderForm = nullptr;
    TLanguageForm* LanguageForm = nullptr;
    // The pages in tree order (node n shows page n - 1), and those the window asks for more.
    std::array<ProjectPage*, 9> pages_{};
    ExecutablePage* executable_ = nullptr;
    ClassesPage* classes_ = nullptr;
    SplashScreenPage* splashScreen_ = nullptr;
};

}  // namespace corvane::editor
