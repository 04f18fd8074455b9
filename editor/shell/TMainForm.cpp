#include "editor/shell/TMainForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "editor/pages/TJvmSearchOrderForm.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/shell/ImageList.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/WidgetEvents.h"

namespace corvane::editor {

namespace {

constexpr int PageIndexRole = Qt::UserRole;
constexpr int ImageIndexRole = Qt::UserRole + 1;

struct NodeInfo {
    const char* caption;
    int image;
};

// Node 0 is the root; node n shows page n - 1.
constexpr NodeInfo Nodes[] = {
    {"Project", 0},      {"Executable", 1},    {"Java Runtime", 2}, {"Classpath", 11}, {"Application", 3},
    {"Service", 4},      {"Splash Screen", 5}, {"Version Info", 6}, {"Manifest", 10},  {"Messages", 7},
};

QAction* NewCommand(QObject* owner, const char* name, const QString& caption, const QString& hint,
                    const QKeySequence& shortcut, int image) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        action->setStatusTip(hint);
    }
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (image >= 0)
        action->setIcon(CommandImage(image));
    return action;
}

QFileDialog* NewFileDialog(QWidget* owner, const char* name, const QString& title, const QString& filter,
                           QFileDialog::FileMode mode, QFileDialog::AcceptMode accept) {
    auto* dialog = new QFileDialog(owner);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    dialog->setNameFilter(filter);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Corvane"));

    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateFileDialogs();
    CreateProjectView();

    TabSheets = new QStackedWidget;
    TabSheets->setObjectName(QStringLiteral("TabSheets"));
    for (QWidget* page : {BuildExecutablePage(), BuildJavaRuntimePage(), BuildClassesPage(), BuildAppDetailsPage(),
                          BuildServicePage(), BuildSplashScreenPage(), BuildVersionPage(), BuildManifestPage(),
                          BuildMessagesPage()})
        TabSheets->addWidget(page);

    auto* splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(ProjectView);
    splitter->addWidget(TabSheets);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    JvmSearchOrderForm = new TJvmSearchOrderForm(this);
    LanguageForm = new TLanguageForm(this);

    ApplyViewSettings();
    UpdateRecentMenu();

    // The pages start from a reset project, so tabs and sets agree from the start.
    ProjectToPages(WorkingProject);
    ValidateProject(false);
    SelectFirstPage();
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateCommands() {
    NewProject = NewCommand(this, "NewProject", QStringLiteral("New Project"), QStringLiteral("New Project"),
                            QKeySequence(Qt::CTRL | Qt::Key_N), 0);
    OpenProject = NewCommand(this, "OpenProject", QStringLiteral("Open Project..."), QStringLiteral("Open Project..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O), 1);
    SaveProject = NewCommand(this, "SaveProject", QStringLiteral("Save Project"), QStringLiteral("Save Project"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), 2);
    SaveAsProject = NewCommand(this, "SaveAsProject", QStringLiteral("Save Project As..."),
                               QStringLiteral("Save Project As..."), {}, -1);
    // The menu shows "Generate Executable...", the tool bar the command's own caption.
    GenerateProject = NewCommand(this, "GenerateProject", QStringLiteral("Generate Executable..."),
                                 QStringLiteral("Generate Executable"), QKeySequence(Qt::CTRL | Qt::Key_G), 3);
    GenerateProject->setIconText(QStringLiteral("Generate Executable"));
    Help = NewCommand(this, "Help", QStringLiteral("Contents"), QStringLiteral("Help"), QKeySequence(Qt::Key_F1), 4);
    Help->setIconText(QStringLiteral("Help"));
    ExitProgram = NewCommand(this, "ExitProgram", QStringLiteral("&Exit"), {}, QKeySequence(Qt::CTRL | Qt::Key_E), -1);
    NewProjectWizard = NewCommand(this, "NewProjectWizard", QStringLiteral("New Project &Wizard..."),
                                  QStringLiteral("New Project Wizard"), QKeySequence(Qt::CTRL | Qt::Key_W), 6);
    NewProjectWizard->setIconText(QStringLiteral("New Project Wizard"));
    NewProjectfromExecutableJAR = NewCommand(this, "NewProjectfromExecutableJAR",
                                             QStringLiteral("&New Project from Executable JAR file..."), {}, {}, 7);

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

    ShowToolbar = new QAction(QStringLiteral("&Show toolbar"), this);
    ShowToolbar->setObjectName(QStringLiteral("ShowToolbar"));
    ShowToolBarCaptions = new QAction(QStringLiteral("&Show captions"), this);
    ShowToolBarCaptions->setObjectName(QStringLiteral("ShowToolBarCaptions"));
    ShowStatusBar = new QAction(QStringLiteral("&Status bar"), this);
    ShowStatusBar->setObjectName(QStringLiteral("ShowStatusBar"));
    for (QAction* toggle : {ShowToolbar, ShowToolBarCaptions, ShowStatusBar})
        toggle->setCheckable(true);
    connect(ShowToolbar, &QAction::triggered, this, &TMainForm::ShowToolbarClick);
    connect(ShowToolBarCaptions, &QAction::triggered, this, &TMainForm::ShowToolBarCaptionsClick);
    connect(ShowStatusBar, &QAction::triggered, this, &TMainForm::ShowStatusBarClick);
}

void TMainForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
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
    SaveDialog = NewFileDialog(this, "SaveDialog", QStringLiteral("Save project"), projectFilter,
                               QFileDialog::AnyFile, QFileDialog::AcceptSave);
    // A name typed without extension becomes a project file name.
    OpenDialog->setDefaultSuffix(QStringLiteral("cvp"));
    SaveDialog->setDefaultSuffix(QStringLiteral("cvp"));
    OpenIconDialog = NewFileDialog(this, "OpenIconDialog", QStringLiteral("Open"), QStringLiteral("Icon (*.ico)"),
                                   QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    OpenSplashDialog = NewFileDialog(this, "OpenSplashDialog", QStringLiteral("Open bitmap file"),
                                     QStringLiteral("Bitmap (*.bmp)"), QFileDialog::ExistingFile,
                                     QFileDialog::AcceptOpen);
    OpenMftDialog = NewFileDialog(this, "OpenMftDialog", QStringLiteral("Select manifest file"),
                                  QStringLiteral("Manifest file (*.xml)"), QFileDialog::ExistingFile,
                                  QFileDialog::AcceptOpen);
    OpenExeJarDialog = NewFileDialog(this, "OpenExeJarDialog", QStringLiteral("Select executable JAR file"),
                                     QStringLiteral("Executable JAR file (*.jar)"), QFileDialog::ExistingFile,
                                     QFileDialog::AcceptOpen);
    OpenJarDialog = NewFileDialog(this, "OpenJarDialog", QStringLiteral("Open JAR/ZIP file"),
                                  QStringLiteral("JAR file (*.jar);;ZIP file (*.zip)"), QFileDialog::ExistingFiles,
                                  QFileDialog::AcceptOpen);
    OpenExeDialog = NewFileDialog(this, "OpenExeDialog", QStringLiteral("Open EXE file"),
                                  QStringLiteral("EXE file (*.exe)"), QFileDialog::ExistingFile,
                                  QFileDialog::AcceptOpen);
}

bool TMainForm::RunFileDialog(QFileDialog* dialog) {
    dialog->setDirectory(QString::fromStdString(ReadCurrentDir()));
    dialog->selectFile(QString());
    return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
}

void TMainForm::CreateProjectView() {
    ProjectView = new QTreeWidget;
    ProjectView->setObjectName(QStringLiteral("ProjectView"));
    ProjectView->setHeaderHidden(true);
    ProjectView->setIndentation(19);
    ProjectView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ProjectView->setItemsExpandable(false);
    ProjectView->setRootIsDecorated(false);
    ProjectView->setMouseTracking(true);  // hot tracking

    auto* root = new QTreeWidgetItem(ProjectView, {QString::fromLatin1(Nodes[0].caption)});
    root->setIcon(0, ProjectImage(Nodes[0].image));
    root->setData(0, PageIndexRole, -1);
    for (int node = 1; node < static_cast<int>(std::size(Nodes)); ++node) {
        auto* child = new QTreeWidgetItem(root, {QString::fromLatin1(Nodes[node].caption)});
        child->setData(0, PageIndexRole, node - 1);
        child->setData(0, ImageIndexRole, Nodes[node].image);
        child->setIcon(0, ProjectImage(Nodes[node].image));
    }
    ProjectView->expandAll();
    ProjectView->setMinimumWidth(ProjectView->fontMetrics().horizontalAdvance(QStringLiteral("Splash Screen")) + 70);

    connect(ProjectView, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                if (!current || current == currentNode_)
                    return;
                if (!ProjectViewChanging(current)) {
                    const QSignalBlocker blocker(ProjectView);
                    ProjectView->setCurrentItem(previous ? previous : currentNode_);
                    return;
                }
                currentNode_ = current;
                ProjectViewChange();
            });
    // The tree stays expanded: every collapse is refused.
    connect(ProjectView, &QTreeWidget::itemCollapsed, ProjectView, [this](QTreeWidgetItem* item) {
        ProjectView->expandItem(item);
    });
}

bool TMainForm::ProjectViewChanging(QTreeWidgetItem* node) const {
    QTreeWidgetItem* root = ProjectView->topLevelItem(0);
    if (node == root)
        return false;
    const int index = root->indexOfChild(node) + 1;
    if (index == SplashScreenNode && ConsoleApp->isChecked())
        return false;
    if (index == ServiceNode && !AllowAsServiceYes->isChecked())
        return false;
    return true;
}

void TMainForm::ProjectViewChange() {
    if (QTreeWidgetItem* node = ProjectView->currentItem()) {
        const int page = node->data(0, PageIndexRole).toInt();
        if (page >= 0)
            TabSheets->setCurrentIndex(page);
    }
    ValidateProject(WorkingProject.Modified);
}

void TMainForm::ShowNode(int node) {
    ProjectView->setCurrentItem(ProjectView->topLevelItem(0)->child(node - 1));
}

void TMainForm::SelectFirstPage() {
    ShowNode(ExecutableNode);
    TabSheets->setCurrentIndex(0);
    ClasspathTabSheets->setCurrentWidget(ClasspathTab);
}

void TMainForm::SetNodeImage(int node, int image) {
    QTreeWidgetItem* item = ProjectView->topLevelItem(0)->child(node - 1);
    if (item->data(0, ImageIndexRole).toInt() == image)
        return;
    item->setData(0, ImageIndexRole, image);
    item->setIcon(0, ProjectImage(image));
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
    if (QuerySave())
        event->accept();
    else
        event->ignore();
}

void TMainForm::ExitProgramExecute() { close(); }

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!firstShow_)
        return;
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
