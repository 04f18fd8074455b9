#pragma once

#include <array>
#include <string>

#include <QMainWindow>

#include "core/project/Project.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QKeyEvent;

namespace corvane::editor {

class TJvmSearchOrderForm;
class TLanguageForm;

// The editor's one main window: the page tree, the nine project pages, the
// commands and the live validation. The page controls hold the edited values;
// the working project is current only right after ProjectToPages or
// PagesToProject.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Tree node indexes (node 0 is the root "Project").
    enum Node { ExecutableNode = 1, JavaRuntimeNode, ClasspathNode, ApplicationNode, ServiceNode,
                SplashScreenNode, VersionNode, ManifestNode, MessagesNode };

    // --- the two records -------------------------------------------------
    corvane::Project WorkingProject;
    const corvane::Project DefaultProject;

    // --- validation state ------------------------------------------------
    int ProblemCode = 0;
    std::string StatusMessage;

    // --- project commands ------------------------------------------------
    bool QuerySave();
    void CreateNewProject(const std::string& path);
    void OpenProjectFile(const std::string& path);
    void SaveProjectFile(const std::string& path);
    void AddRecentProject(const std::string& path);
    void UpdateRecentMenu();
    std::array<std::string, 4> RecentList;

    void NewProjectExecute();
    void OpenProjectExecute();
    void SaveProjectExecute();
    void SaveAsProjectExecute();
    void ExitProgramExecute();
    void RecentProjectClick(int tag);
    void ShowToolbarClick();
    void ShowToolBarCaptionsClick();
    void ShowStatusBarClick();

    // --- tree and pages ----------------------------------------------------
    bool ProjectViewChanging(QTreeWidgetItem* node) const;
    void ProjectViewChange();
    void SelectFirstPage();
    void ShowNode(int node);  // selects a node as a click would

    // --- binding -----------------------------------------------------------
    void ProjectToPages(const corvane::Project& project);
    void PagesToProject(corvane::Project& project);

    // --- validation panel --------------------------------------------------
    void ValidateProject(bool modified);
    void Validate();
    void RefreshIconPreview();
    void RefreshSplashPreview();
    void StatusBarDblClick();
    void EnterProjectFolder() const;
    bool EnterFileFolder(const std::string& path) const;

    // --- page behaviour ------------------------------------------------------
    void ShortenIconPath(const std::string& projectPath);
    std::string MakeRelativeToProject(const std::string& path) const;
    void AppIconExit();
    void BrowseIconClick();
    void SplashScreenBitmapExit();
    void SplashScreenBrowseClick();
    void JvmErrExeBtnClick();
    void ManifestFileBtnClick();
    void ValidateService();
    void ChangeJvmSearchOrderClick();
    void ShowJvmSearchOrder();

    void AddJarEntries(QPlainTextEdit* edit);
    void AddFolderEntry(QPlainTextEdit* edit);
    void ClasspathAddJarClick();
    void ClasspathAddFolderClick();
    void EmbedAddJarClick();
    void EmbedAddFolderClick();

    void AddMessageTab(const corvane::MessageSet& set);
    void MessageTabsResize();
    void AddNewSetClick();
    void DelCurSetClick();
    void ResetSelectedClick();
    void ResetAllClick();
    void StringGridSetEditText();

    void LoadVersionPage(const corvane::Project& project);
    void FileVersionChange();
    void ProductVersionChange();
    bool NumbersOnly(QKeyEvent* key);  // true when the key is discarded
    bool VerValuesSelectCell(int row, int column) const;
    void VerLangBtnClick();

    // --- window ---------------------------------------------------------------
    QTreeWidget* ProjectView = nullptr;
    QStackedWidget* TabSheets = nullptr;
    QToolBar* ToolBar = nullptr;
    QLabel* StatusText = nullptr;  // the status bar's one text panel
    QMenu* RecentProjects = nullptr;

    QAction* NewProject = nullptr;
    QAction* OpenProject = nullptr;
    QAction* SaveProject = nullptr;
    QAction* SaveAsProject = nullptr;
    QAction* GenerateProject = nullptr;
    QAction* Help = nullptr;
    QAction* ExitProgram = nullptr;
    QAction* NewProjectWizard = nullptr;
    QAction* NewProjectfromExecutableJAR = nullptr;
    QAction* ShowToolbar = nullptr;
    QAction* ShowToolBarCaptions = nullptr;
    QAction* ShowStatusBar = nullptr;

    QFileDialog* OpenDialog = nullptr;
    QFileDialog* SaveDialog = nullptr;
    QFileDialog* OpenIconDialog = nullptr;
    QFileDialog* OpenSplashDialog = nullptr;
    QFileDialog* OpenMftDialog = nullptr;
    QFileDialog* OpenExeJarDialog = nullptr;
    QFileDialog* OpenJarDialog = nullptr;
    QFileDialog* OpenExeDialog = nullptr;

    TJvmSearchOrderForm* JvmSearchOrderForm = nullptr;
    TLanguageForm* LanguageForm = nullptr;

    // --- pages -------------------------------------------------------------------
    QWidget* Executable = nullptr;
    QWidget* JavaRuntime = nullptr;
    QWidget* Classes = nullptr;
    QWidget* AppDetails = nullptr;
    QWidget* Service = nullptr;
    QWidget* SplashScreen = nullptr;
    QWidget* Version = nullptr;
    QWidget* Manifest = nullptr;
    QWidget* Messages = nullptr;

    // Executable
    QRadioButton* GraphicalApp = nullptr;
    QRadioButton* ConsoleApp = nullptr;
    QRadioButton* AllowAsServiceYes = nullptr;
    QRadioButton* AllowAsServiceNo = nullptr;
    QLineEdit* TargetExe = nullptr;
    QLineEdit* TargetExe64 = nullptr;
    QLineEdit* AppIcon = nullptr;
    QPushButton* BrowseIcon = nullptr;
    QFrame* IconPanel = nullptr;
    QLabel* IconImage = nullptr;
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

    // Java Runtime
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

    // Classpath
    QTabWidget* ClasspathTabSheets = nullptr;
    QWidget* ClasspathTab = nullptr;
    QWidget* EmbeddedJarTab = nullptr;
    QLabel* DelimitLabel = nullptr;
    QLabel* JarDelimitLabel = nullptr;
    QPlainTextEdit* Classpath = nullptr;
    QPushButton* ClasspathAddJar = nullptr;
    QPushButton* ClasspathAddFolder = nullptr;
    QPlainTextEdit* JarFiles = nullptr;
    QPushButton* EmbedAddJar = nullptr;
    QPushButton* EmbedAddFolder = nullptr;
    QComboBox* ExtractJarsLocal = nullptr;
    QCheckBox* DeleteJars = nullptr;

    // Application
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

    // Service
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

    // Splash Screen
    QLineEdit* SplashScreenTitle = nullptr;
    QLineEdit* SplashScreenBitmap = nullptr;
    QPushButton* SplashScreenBrowse = nullptr;
    QCheckBox* SplashScreenWatch = nullptr;
    QCheckBox* SplashScreenTimeout = nullptr;
    QSpinBox* SplashScreenTimeoutSecs = nullptr;
    QLabel* SplashScreenPreview = nullptr;

    // Version
    QCheckBox* IncludeVersion = nullptr;
    QLabel* FileVerLabel = nullptr;
    std::array<QSpinBox*, 4> FileVer{};  // FileVer0..FileVer3
    QLabel* ProductVerLabel = nullptr;
    std::array<QSpinBox*, 4> ProdVer{};  // ProdVer0..ProdVer3
    QLabel* VerLangLabel = nullptr;
    QLineEdit* VerLang = nullptr;  // shows the language; VerLangTag holds its LCID
    int VerLangTag = 0;
    QPushButton* VerLangBtn = nullptr;
    QWidget* PanelVerBottom = nullptr;
    QTableWidget* VerValues = nullptr;

    // Manifest
    QComboBox* ManifestFileType = nullptr;
    QLabel* ManifestFileLabel = nullptr;
    QLineEdit* ManifestFile = nullptr;
    QPushButton* ManifestFileBtn = nullptr;

    // Messages
    QTabWidget* MessageTabs = nullptr;
    QPushButton* AddNewSet = nullptr;
    QPushButton* DelCurSet = nullptr;
    QPushButton* ResetSelected = nullptr;
    QPushButton* ResetAll = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateCommands();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateFileDialogs();
    void CreateProjectView();
    void ApplyViewSettings();

    QWidget* BuildExecutablePage();
    QWidget* BuildJavaRuntimePage();
    QWidget* BuildClassesPage();
    QWidget* BuildAppDetailsPage();
    QWidget* BuildServicePage();
    QWidget* BuildSplashScreenPage();
    QWidget* BuildVersionPage();
    QWidget* BuildManifestPage();
    QWidget* BuildMessagesPage();

    void RefreshDependentControls();
    void SetNodeImage(int node, int image);
    void SelectNodeAndFocus(int node, QWidget* focus);
    void SetVersionCellFrom(int row, const std::array<QSpinBox*, 4>& parts);
    QTableWidget* ActiveMessageGrid() const;
    bool RunFileDialog(QFileDialog* dialog);

    bool loadingPages_ = false;  // ProjectToPages validates once, at its end
    bool firstShow_ = true;
    QTreeWidgetItem* currentNode_ = nullptr;
};

}  // namespace corvane::editor
