/*
 * Builds the editor's main window and keeps its tree, page stack and commands in step. One set of
 * actions feeds the menus, the tool bar and the shortcuts, so a change to an action shows in each
 * place. A choice in the tree sets the stack's index; the stack's change signal then makes the
 * page if needed and points the tree at it, whichever side began. View toggles store a setting and
 * reapply the stored ones. Closing passes through closeEvent, and the first show fits the window
 * to its screen.
 */
#include "editor/shell/TMainForm.h"

#include <algorithm>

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

#include "editor/pages/ClassesPage.h"
#include "editor/pages/ExecutablePage.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/ScreenFit.h"
#include "editor/pages/SplashScreenPage.h"
#include "editor/pages/TJvmSearchOrderForm.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/pages/TWizardForm.h"
#include "editor/pages/WidgetEvents.h"
#include "editor/shell/PageScrollArea.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProgramIcon.h"
#include "editor/shell/ProjectTree.h"
#include "editor/shell/ShortcutPriority.h"
#include "editor/shell/TGenerateForm.h"
#include "editor/shell/TMainFormHost.h"

namespace corvane::editor {

namespace {

QAction* NewCommand(QObject* owner, const char* name, const QString& caption, const QString& hint,
                    const QKeySequence& shortcut) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    // With an empty hint Qt falls back to a tool tip derived from the caption, and the status tip
    // stays empty.
    if (!hint.isEmpty()) {
        action->setToolTip(hint);
        // Also the lasting copy of the hint: ValidateProject replaces the tool tip of
        // GenerateProject with a problem text and restores it from the status tip.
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

const QString ProjectFilter = QStringLiteral("Corvane Project (*.cvp)");
// A name typed without extension becomes a project file name.
const QString ProjectSuffix = QStringLiteral("cvp");

}  // namespace

// Builds the window in order of dependency. Host receives the form while its members are still
// being initialised, which works because its constructor only stores the reference; its calls that
// read executable_ have to wait until that page exists.
TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent),
      host_(std::make_unique<Host>(*this)),
      OpenDialog(this, "OpenDialog", QStringLiteral("Open project"), ProjectFilter, QFileDialog::ExistingFile,
                 QFileDialog::AcceptOpen, ProjectSuffix),
      SaveDialog(this, "SaveDialog", QStringLiteral("Save project"), ProjectFilter, QFileDialog::AnyFile,
                 QFileDialog::AcceptSave, ProjectSuffix),
      OpenExeJarDialog(this, "OpenExeJarDialog", QStringLiteral("Select executable JAR file"),
                       QStringLiteral("Executable JAR file (*.jar)"), QFileDialog::ExistingFile,
                       QFileDialog::AcceptOpen) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Corvane"));
    // The application's icon, so every window and dialog of the editor carries
    // it, those without a parent (the Progress Console, message boxes) too.
    QApplication::setWindowIcon(ProgramIcon());

    // Commands come first, since the menus and the tool bar add these action pointers, which are
    // null until then. The tool bar and status bar in turn have to exist before ApplyViewSettings
    // shows or hides them.
    CreateCommands();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    ProjectView = new ProjectTree;
    connect(ProjectView, &ProjectTree::NodeChanged, this, &TMainForm::ProjectViewChange);
    CreatePages();
    // Whoever shows a page, it is made and the tree follows, so the two never disagree.
    connect(TabSheets, &QStackedWidget::currentChanged, this, [this](int index) {
        // The stack counts from 0 and the page nodes from 1, so index 2 is node 3. Page is called
        // for its side effect of making that page if it is not there yet.
        Page(index + 1);
        // Should the tree answer with NodeChanged, ProjectViewChange sets the index that is
        // already current; the stack emits nothing for that, so the two cannot chase each other.
        ProjectView->FollowPage(index + 1);
    });
    PageArea = new PageScrollArea(TabSheets);

    auto* splitter = new QSplitter;
    splitter->setObjectName(QStringLiteral("Splitter"));
    splitter->addWidget(ProjectView);
    splitter->addWidget(PageArea);
    // Extra width goes to the page area at index 1, while the tree at index 0 keeps its width.
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    // FitToScreen casts the central widget back to QSplitter without a check, so the two places
    // have to change together.
    setCentralWidget(splitter);

    ApplyViewSettings();
    UpdateRecentMenu();
    GiveCommandShortcutsPriority(this);

    // The pages start from a reset project, so tabs and sets agree from the start.
    ProjectToPages(WorkingProject);
    MakeStartPages();
    // Validation uses executable_ without a null test, so the executable page has to exist by now.
    // Passing false also clears Modified, so the new project starts without the title's asterisk.
    ValidateProject(false);
    SelectFirstPage();
}

// Defined here, where Host and TGenerateForm are complete types; the header only declares them,
// and unique_ptr needs the full type to delete them.
TMainForm::~TMainForm() = default;

// The console has no Qt parent, so this unique_ptr is its owner. Code that only wants to know
// whether a generation runs tests generateForm_ first instead of creating the console by asking.
TGenerateForm* TMainForm::GenerateForm() {
    if (!generateForm_) generateForm_ = std::make_unique<TGenerateForm>();
    return generateForm_.get();
}

// Unlike the console, the wizard is a child of this window and Qt deletes it; the raw pointer just
// remembers it between uses.
TWizardForm& TMainForm::WizardForm() {
    if (!wizardForm_) wizardForm_ = new TWizardForm(this);
    return *wizardForm_;
}

void TMainForm::CreateCommands() {
    NewProject = NewCommand(this, "NewProject", QStringLiteral("New &Project"), QStringLiteral("New Project"),
                            QKeySequence(Qt::CTRL | Qt::Key_N), NewProjectImage);
    OpenProject = NewCommand(this, "OpenProject", QStringLiteral("&Open Project..."), QStringLiteral("Open Project..."),
                             QKeySequence(Qt::CTRL | Qt::Key_O), OpenProjectImage);
    SaveProject = NewCommand(this, "SaveProject", QStringLiteral("&Save Project"), QStringLiteral("Save Project"),
                             QKeySequence(Qt::CTRL | Qt::Key_S), SaveProjectImage);
    SaveAsProject = NewCommand(this, "SaveAsProject", QStringLiteral("Save Project &As..."),
                               QStringLiteral("Save Project As..."), {});
    // The menu shows "Generate Executable...", the tool bar the command's own caption.
    GenerateProject =
        NewCommand(this, "GenerateProject", QStringLiteral("&Generate Executable..."),
                   QStringLiteral("Generate Executable"), QKeySequence(Qt::CTRL | Qt::Key_G), GenerateImage);
    GenerateProject->setIconText(QStringLiteral("Generate Executable"));
    Help = NewCommand(this, "Help", QStringLiteral("&Contents"), QStringLiteral("Help"), QKeySequence(Qt::Key_F1),
                      HelpImage);
    // The menu caption is Contents, and Qt would derive the tool button's text from it; this makes
    // the button say Help.
    Help->setIconText(QStringLiteral("Help"));
    AboutCorvane = NewCommand(this, "AboutCorvane", QStringLiteral("&About Corvane..."), {}, {});
    // NewCommand takes a single shortcut, so the two for Exit are set afterwards. The menu
    // displays the first of them, Ctrl+E.
    ExitProgram = NewCommand(this, "ExitProgram", QStringLiteral("&Exit"), {}, {});
    // Ctrl+Q is how other programs on this desktop quit.
    ExitProgram->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_E), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    NewProjectWizard =
        NewCommand(this, "NewProjectWizard", QStringLiteral("New Project &Wizard..."),
                   QStringLiteral("New Project Wizard"), QKeySequence(Qt::CTRL | Qt::Key_W), WizardImage);
    NewProjectWizard->setIconText(QStringLiteral("New Project Wizard"));
    NewProjectfromExecutableJAR =
        NewCommand(this, "NewProjectfromExecutableJAR", QStringLiteral("&New Project from Executable JAR file..."), {},
                   {}, ImportJarImage);

    for (QAction* action : {NewProject, OpenProject, SaveProject, SaveAsProject, GenerateProject, Help, ExitProgram,
                            NewProjectWizard, NewProjectfromExecutableJAR}) {
        // Application context lets a shortcut work while another of the editor's windows, such as
        // the help window, is active. AboutCorvane has no shortcut and is left out.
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
    connect(AboutCorvane, &QAction::triggered, this, &TMainForm::AboutExecute);
    connect(NewProjectWizard, &QAction::triggered, this, &TMainForm::NewProjectWizardExecute);
    connect(NewProjectfromExecutableJAR, &QAction::triggered, this, &TMainForm::NewProjectfromExecutableJARClick);

    ShowToolbar = NewCommand(this, "ShowToolbar", QStringLiteral("&Show toolbar"), {}, {});
    ShowToolBarCaptions = NewCommand(this, "ShowToolBarCaptions", QStringLiteral("&Show captions"), {}, {});
    ShowStatusBar = NewCommand(this, "ShowStatusBar", QStringLiteral("&Status bar"), {}, {});
    for (QAction* toggle : {ShowToolbar, ShowToolBarCaptions, ShowStatusBar}) toggle->setCheckable(true);
    // triggered fires for a user's choice but not for setChecked, so ApplyViewSettings can set the
    // check marks without calling these handlers again.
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
    // Made empty here; the constructor calls UpdateRecentMenu after the menus exist.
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
    help->addSeparator();
    help->addAction(AboutCorvane);
}

void TMainForm::CreateToolBar() {
    ToolBar = addToolBar(QStringLiteral("Tool bar"));
    ToolBar->setObjectName(QStringLiteral("ToolBar"));
    ToolBar->setMovable(false);
    // A starting value: ApplyViewSettings, called later in the constructor, sets the style from
    // the stored caption setting.
    ToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Small icons beside their captions, as Java IDEs show them.
    const int small = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    ToolBar->setIconSize(QSize(small, small));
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
    // A long problem text is cut off rather than widening the window.
    StatusText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addWidget(StatusText, 1);
    // A double-click on the bar and one on its label lead to the same handler, which does nothing
    // while no problem is recorded.
    OnDoubleClick(statusBar(), [this] { StatusBarDblClick(); });
    OnDoubleClick(StatusText, [this] { StatusBarDblClick(); });
}

// Tells whether the tree may offer a node, judged by the executable page's current controls rather
// than the working project. RefreshDependentControls enables the tree's nodes from it: a console
// project, for example, has its splash screen node disabled.
bool TMainForm::ProjectViewChanging(int node) const {
    if (node == ProjectNode) return false;
    if (node == SplashScreenNode && executable_->IsConsole()) return false;
    if (node == ServiceNode && !executable_->AllowsService()) return false;
    return true;
}

void TMainForm::ProjectViewChange() {
    // Node 3 sets index 2. If the index really changes, the stack's signal makes the page before
    // this call returns, so the validation below already sees it.
    TabSheets->setCurrentIndex(ProjectView->CurrentNode() - 1);
    // Passes the present flag on, so merely looking at another page does not mark the project as
    // changed.
    ValidateProject(WorkingProject.Modified);
}

bool TMainForm::ShowNode(int node) { return ProjectView->SelectNode(node); }

void TMainForm::SelectFirstPage() {
    ShowNode(ExecutableNode);
    // A page made later opens at that tab anyway.
    if (auto* classes = MadePage<ClassesPage>(ClasspathNode)) classes->ShowClasspathTab();
}

// The one place where stored view settings reach the widgets, at the start and after each toggle.
// A setting never stored counts as on.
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
    // Qt has flipped the check mark before triggered arrives, so this stores the new state. It has
    // to be written first: ApplyViewSettings reads the settings again and would otherwise undo the
    // click.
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

// A running generation refuses the close before QuerySave is reached, so the user gets no save
// question that could not lead to closing.
void TMainForm::closeEvent(QCloseEvent* event) {
    // A window manager may offer to close the disabled window while a
    // generation runs; that generation has to end first.
    if (!(generateForm_ && generateForm_->IsGenerating()) && QuerySave())
        event->accept();
    else
        event->ignore();
}

// close() delivers a closeEvent, so Exit meets the same checks as the window's own close button.
void TMainForm::ExitProgramExecute() { close(); }

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Later shows leave the window alone, keeping the size and position the user has given it
    // since.
    if (!firstShow_) return;
    firstShow_ = false;
    FitToScreen();
}

void TMainForm::FitToScreen() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    // The window opens at the size its pages want, centred, but never larger
    // than the screen's free area: the page area scrolls instead.
    const QRect area = screen->availableGeometry();
    const QMargins frame = FrameMargins(*this);
    // resize and setMinimumSize take sizes without the window frame, so the frame comes off first:
    // a free area of 1920 x 1040 with margins of 1, 30, 1 and 1 leaves 1918 x 1009.
    const QSize room = area.size().shrunkBy(frame);
    // The smallest size shows the pages unscrolled where the screen allows.
    // Asked of the layout with the page area held at that size, since the
    // project tree beside it may be the taller one: adding the difference to
    // the window's minimum would then count the height twice.
    PageArea->setMinimumSize(PageArea->UnscrolledMinimum());
    const QSize unscrolled = minimumSizeHint();
    // Releases the temporary hold; if it stayed, the page area could not shrink and scroll on a
    // small screen.
    PageArea->setMinimumSize(0, 0);
    // Each direction is limited separately: 1000 x 760 in a room of 1364 x 700 becomes a minimum
    // of 1000 x 700, and the pages scroll vertically.
    setMinimumSize(unscrolled.boundedTo(room));
    // QSplitter's hint leaves its handles out.
    const auto* splitter = static_cast<const QSplitter*>(centralWidget());
    // Two panes have one handle between them, so a 5 pixel handle adds 5 to the width.
    const QSize wanted = sizeHint() + QSize(splitter->handleWidth() * (splitter->count() - 1), 0);
    resize(wanted.expandedTo(minimumSize()).boundedTo(room));
    // move positions the frame's corner, so centring needs the framed size. On a screen starting
    // at x 1920 and 1920 wide, a 1200 wide frame goes to 1920 + 360 = 2280.
    const QSize framed = size().grownBy(frame);
    move(area.x() + (area.width() - framed.width()) / 2, area.y() + (area.height() - framed.height()) / 2);
}

}  // namespace corvane::editor
