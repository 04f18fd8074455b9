#include "editor/shell/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

#include "editor/pages/AppDetailsPage.h"
#include "editor/pages/ClassesPage.h"
#include "editor/pages/ExecutablePage.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/JavaRuntimePage.h"
#include "editor/pages/ManifestPage.h"
#include "editor/pages/MessagesPage.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/ServicePage.h"
#include "editor/pages/SplashScreenPage.h"
#include "editor/pages/TJvmSearchOrderForm.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/pages/VersionPage.h"
#include "editor/pages/WidgetEvents.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProjectTree.h"
#include "editor/shell/ShortcutPriority.h"
#include "editor/shell/TGenerateForm.h"

namespace corvane::editor {

namespace {

QAction* NewCommand(QObject* owner, const char* name, const QString& caption, const QString& hint,
                    const QKeySequence& shortcut) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    return action;
}

QAction* NewCommand(QObject* owner, const char* name, const QString& caption, const QString& hint,
                    const QKeySequence& shortcut, CommandImageIndex image) {
    QAction* action = NewCommand(owner, name, caption, hint, shortcut);
    action->setIcon(CommandImage(image));
    return action;
}

}  // namespace

// What the pages ask of the window.
class TMainForm::Host final : public PageHost {
public:
    explicit Host(TMainForm& form) : form_(form) {}

    Project& WorkingProject() override { return form_.WorkingProject; }
    const Project& DefaultProject() const override { return form_.DefaultProject; }
    std::string BrowseFolder() const override { return ReadCurrentDir(); }
    void RememberBrowseFolder(const std::string& folder) override { WriteCurrentDir(folder); }
    bool EnterFileFolder(const std::string& path) const override { return form_.EnterFileFolder(path); }

private:
    TMainForm& form_;
};

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent), host_(std::make_unique<Host>(*this)), generateForm_(std::make_unique<TGenerateForm>()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Corvane"));

    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateFileDialogs();
    ProjectView = new ProjectTree([this](int node) { return ProjectViewChanging(node); });
    connect(ProjectView, &ProjectTree::NodeChanged, this, &TMainForm::ProjectViewChange);
    CreatePages();

    auto* splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(ProjectView);
    splitter->addWidget(TabSheets);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    ApplyViewSettings();
    UpdateRecentMenu();
    GiveCommandShortcutsPriority(this);

    // The pages start from a reset project, so tabs and sets agree from the start.
    ProjectToPages(WorkingProject);
    ValidateProject(false);
    SelectFirstPage();
}

TMainForm::~TMainForm() = default;

void TMainForm::CreatePages() {
    JvmSearchOrderForm = new TJvmSearchOrderForm(this);
    LanguageForm = new TLanguageForm(this);
    executable_ = new ExecutablePage(*host_);
    classes_ = new ClassesPage(*host_);
    splashScreen_ = new SplashScreenPage(*host_);
    pages_ = {executable_,
              new JavaRuntimePage(*host_, *JvmSearchOrderForm),
              classes_,
              new AppDetailsPage(*host_),
              new ServicePage(*host_),
              splashScreen_,
              new VersionPage(*host_, *LanguageForm),
              new ManifestPage(*host_),
              new MessagesPage(*host_, *LanguageForm)};

    TabSheets = new QStackedWidget;
    TabSheets->setObjectName(QStringLiteral("TabSheets"));
    for (ProjectPage* page : pages_) {
        TabSheets->addWidget(page);
        connect(page, &ProjectPage::Changed, this, &TMainForm::Validate);
    }
}

void TMainForm::CreateCommands() {
    NewProject = NewCommand(this, "NewProject", QStringLiteral("New Project"), QStringLiteral("New Project"),
                            QKeySequence(Qt::CTRL | Qt::Key_N), NewProjectImage);
    OpenProject = NewCommand(this, "OpenProject", QStringLiteral("Open Project..."), QStringLiteral("Open Project..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O), OpenProjectImage);
    SaveProject = NewCommand(this, "SaveProject", QStringLiteral("Save Project"), QStringLiteral("Save Project"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), SaveProjectImage);
    SaveAsProject = NewCommand(this, "SaveAsProject", QStringLiteral("Save Project As..."),
                               QStringLiteral("Save Project As..."), {});
    // The menu shows "Generate Executable...", the tool bar the command's own caption.
    GenerateProject =
        NewCommand(this, "GenerateProject", QStringLiteral("Generate Executable..."),
                   QStringLiteral("Generate Executable"), QKeySequence(Qt::CTRL | Qt::Key_G), GenerateImage);
    GenerateProject->setIconText(QStringLiteral("Generate Executable"));
    Help = NewCommand(this, "Help", QStringLiteral("Contents"), QStringLiteral("Help"), QKeySequence(Qt::Key_F1),
                      HelpImage);
    Help->setIconText(QStringLiteral("Help"));
    ExitProgram = NewCommand(this, "ExitProgram", QStringLiteral("&Exit"), {}, QKeySequence(Qt::CTRL | Qt::Key_E));
    NewProjectWizard =
        NewCommand(this, "NewProjectWizard", QStringLiteral("New Project &Wizard..."),
                   QStringLiteral("New Project Wizard"), QKeySequence(Qt::CTRL | Qt::Key_W), WizardImage);
    NewProjectWizard->setIconText(QStringLiteral("New Project Wizard"));
    NewProjectfromExecutableJAR =
        NewCommand(this, "NewProjectfromExecutableJAR", QStringLiteral("&New Project from Executable JAR file..."), {},
                   {}, ImportJarImage);

    for (QAction* action : {NewProject, OpenProject, SaveProject, SaveAsProject, GenerateProject, Help, ExitProgram,
                            NewProjectWizard, NewProjectfromExecutableJAR}) {
        action->setShortcutContext(Qt::ApplicationShortcut);
        addAction(action);
    }

    connect(NewProject, &QAction::triggered, this, &TMainForm::NewProjectExecute);
    connect(OpenProject, &QAction::triggered, this, &TMainForm::OpenProjectExecute);
    connect(SaveProject, &QAction::triggered, this, &TMainForm::SaveProjectExecute);
    connect(SaveAsProject, &QAction::triggered, this, &TMainForm::SaveAsProjectExecute);
    connect(ExitProgram, &QAction::triggered, this, &TMainForm::ExitProgramExecute);
    connect(GenerateProject, &QAction::triggered, this, &TMainForm::GenerateProjectExecute);
    connect(Help, &QAction::triggered, this, &TMainForm::HelpExecute);

    ShowToolbar = NewCommand(this, "ShowToolbar", QStringLiteral("&Show toolbar"), {}, {});
    ShowToolBarCaptions = NewCommand(this, "ShowToolBarCaptions", QStringLiteral("&Show captions"), {}, {});
    ShowStatusBar = NewCommand(this, "ShowStatusBar", QStringLiteral("&Status bar"), {}, {});
    for (QAction* toggle : {ShowToolbar, ShowToolBarCaptions, ShowStatusBar}) toggle->setCheckable(true);
    connect(ShowToolbar, &QAction::triggered, this, &TMainForm::ShowToolbarClick);
    connect(ShowToolBarCaptions, &QAction::triggered, this, &TMainForm::ShowToolBarCaptionsClick);
    connect(ShowStatusBar, &QAction::triggered, this, &TMainForm::ShowStatusBarClick);
}
void TMainForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->setToolTipsVisible(true);  // a disabled Generate says why
    file->addAction(NewProject);
    file->addSeparator();
    file->addAction(NewProjectWizard);
    file->addAction(NewProjectfromExecutableJAR);
    file->addSeparator();
    file->addAction(OpenProject);
    RecentProjects = file->addMenu(QStringLiteral("&Recent Projects"));
    RecentProjects->setObjectName(QStringLiteral("RecentProjects"));
    file->addSeparator();
    file->addAction(SaveProject);
    file->addAction(SaveAsProject);
    file->addSeparator();
    file->addAction(GenerateProject);
    file->addSeparator();
    file->addAction(ExitProgram);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    QMenu* toolbar = view->addMenu(QStringLiteral("&Toolbar"));
    toolbar->addAction(ShowToolbar);
    toolbar->addAction(ShowToolBarCaptions);
    view->addAction(ShowStatusBar);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(Help);
}

void TMainForm::CreateToolBar() {
    ToolBar = addToolBar(QStringLiteral("Tool bar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar->addAction(NewProjectWizard);
    ToolBar->addAction(NewProject);
    ToolBar->addSeparator();
    ToolBar->addAction(OpenProject);
    ToolBar->addAction(SaveProject);
    ToolBar->addSeparator();
    ToolBar->addAction(GenerateProject);
    ToolBar->addSeparator();
    ToolBar->addAction(Help);
}

void TMainForm::CreateStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(true);
    StatusText = new QLabel;
    StatusText->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(StatusText, 1);
    OnDoubleClick(statusBar(), [this] { StatusBarDblClick(); });
    OnDoubleClick(StatusText, [this] { StatusBarDblClick(); });
}

void TMainForm::CreateFileDialogs() {
    const QString projectFilter = QStringLiteral("Corvane Project (*.cvp)");
    OpenDialog = NewFileDialog(this, "OpenDialog", QStringLiteral("Open project"), projectFilter,
                               QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    SaveDialog = NewFileDialog(this, "SaveDialog", QStringLiteral("Save project"), projectFilter, QFileDialog::AnyFile,
                               QFileDialog::AcceptSave);
    // A name typed without extension becomes a project file name.
    OpenDialog->setDefaultSuffix(QStringLiteral("cvp"));
    SaveDialog->setDefaultSuffix(QStringLiteral("cvp"));
    OpenExeJarDialog = NewFileDialog(this, "OpenExeJarDialog", QStringLiteral("Select executable JAR file"),
                                     QStringLiteral("Executable JAR file (*.jar)"), QFileDialog::ExistingFile,
                                     QFileDialog::AcceptOpen);
}

bool TMainForm::ProjectViewChanging(int node) const {
    if (node == ProjectNode) return false;
    if (node == SplashScreenNode && executable_->IsConsole()) return false;
    if (node == ServiceNode && !executable_->AllowsService()) return false;
    return true;
}

void TMainForm::ProjectViewChange() {
    const int node = ProjectView->CurrentNode();
    if (node != ProjectNode) TabSheets->setCurrentIndex(node - 1);
    ValidateProject(WorkingProject.Modified);
}

void TMainForm::ShowNode(int node) { ProjectView->SelectNode(node); }

void TMainForm::SelectFirstPage() {
    ShowNode(ExecutableNode);
    TabSheets->setCurrentIndex(0);
    classes_->ShowClasspathTab();
}

void TMainForm::ApplyViewSettings() {
    ShowToolbar->setChecked(ReadBoolSetting("ToolBar", true));
    ShowToolBarCaptions->setChecked(ReadBoolSetting("ToolBarCaptions", true));
    ShowStatusBar->setChecked(ReadBoolSetting("StatusBar", true));
    ToolBar->setVisible(ShowToolbar->isChecked());
    ToolBar->setToolButtonStyle(ShowToolBarCaptions->isChecked() ? Qt::ToolButtonTextBesideIcon
                                                                 : Qt::ToolButtonIconOnly);
    statusBar()->setVisible(ShowStatusBar->isChecked());
}

void TMainForm::ShowToolbarClick() {
    WriteBoolSetting("ToolBar", ShowToolbar->isChecked());
    ApplyViewSettings();
}

void TMainForm::ShowToolBarCaptionsClick() {
    WriteBoolSetting("ToolBarCaptions", ShowToolBarCaptions->isChecked());
    ApplyViewSettings();
}

void TMainForm::ShowStatusBarClick() {
    WriteBoolSetting("StatusBar", ShowStatusBar->isChecked());
    ApplyViewSettings();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // A window manager may offer to close the disabled window while a
    // generation runs; that generation has to end first.
    if (!generateForm_->IsGenerating() && QuerySave())
        event->accept();
    else
        event->ignore();
}

void TMainForm::ExitProgramExecute() { close(); }

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstShow_) return;
    firstShow_ = false;
    // The layouts decide the smallest usable size; the window opens at it, centred.
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    resize(size);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

}  // namespace corvane::editor
