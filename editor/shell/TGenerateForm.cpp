/*
 * Runs a project's generation on a worker thread and shows its output in a console, from which the
 * finished launchers can be started. Generate disables the main window and starts the worker;
 * printed text reaches the list through queued calls, and a last queued call, FinishGeneration,
 * joins the worker and enables the buttons. The main window stays disabled until Dismiss hides the
 * console. Widgets are touched on the window's own thread only, and the form can be used again for
 * the next run.
 */
#include "editor/shell/TGenerateForm.h"

#include <algorithm>
#include <cstdarg>
#include <exception>

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>
#include <QWindow>

#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "core/project/ReportError.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/pages/PageWidgets.h"
#include "editor/shell/ConsoleText.h"
#include "editor/shell/LauncherRun.h"
#include "editor/shell/LauncherStart.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

constexpr int ClientWidth = 631;
constexpr int ClientHeight = 457;

// Lines of copied text follow the host's convention.
#ifdef Q_OS_WIN
constexpr char ClipboardLineBreak[] = "\r\n";
#else
constexpr char ClipboardLineBreak[] = "\n";
#endif

// Buttons start disabled; FinishGeneration decides which of them can be used.
QPushButton* NewButton(const char* name, const QString& caption) {
    auto* button = Named(new QPushButton(caption), name);
    button->setEnabled(false);
    return button;
}

}  // namespace

TGenerateForm::TGenerateForm() {
    setObjectName(QStringLiteral("GenerateForm"));
    setWindowTitle(QStringLiteral("Progress Console"));
    // A dialog border without caption buttons: only Dismiss ends it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    List = Named(new QPlainTextEdit, "List");
    List->setReadOnly(true);
    // The list never takes the keyboard focus, which leaves keys such as Enter and Escape to the
    // buttons and the dialog.
    List->setFocusPolicy(Qt::NoFocus);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    List->setLineWrapMode(QPlainTextEdit::NoWrap);

    DismissButton = NewButton("DismissButton", QStringLiteral("&Dismiss"));
    DismissButton->setDefault(true);
    CopyClipboardBtn = NewButton("CopyClipboardBtn", QStringLiteral("&Copy to clipboard"));
    RunExe = NewButton("RunExe", QStringLiteral("&Run 32-bit EXE"));
    RunExe64 = NewButton("RunExe64", QStringLiteral("Run &64-bit EXE"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List);
    layout->addLayout(NewRow({DismissButton, CopyClipboardBtn, RunExe, RunExe64, nullptr}));
    setFixedSize(ClientWidth, ClientHeight);

    connect(DismissButton, &QPushButton::clicked, this, &TGenerateForm::DismissButtonClick);
    connect(CopyClipboardBtn, &QPushButton::clicked, this, &TGenerateForm::CopyClipboardBtnClick);
    connect(RunExe, &QPushButton::clicked, this, &TGenerateForm::RunExeClick);
    connect(RunExe64, &QPushButton::clicked, this, &TGenerateForm::RunExe64Click);
}

// Destruction blocks until a running generation returns, as nothing here cancels it. Qt drops the
// queued calls that are still waiting for this object.
TGenerateForm::~TGenerateForm() {
    // The worker prints into this object; it must end first.
    if (worker_.joinable()) worker_.join();
}

// May be called from the worker or the window's thread. The text is formatted before the call
// returns, because the arguments need not outlive it; only finished lines, copied into the lambda,
// cross to the other thread.
void TGenerateForm::Print(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = FormatConsoleText(format, arguments);
    va_end(arguments);

    QStringList lines;
    for (const std::string& line : SplitConsoleLines(text)) lines << QString::fromStdString(line);
    if (lines.isEmpty()) return;
    if (QThread::currentThread() == thread())
        AppendLines(lines);
    else  // queued calls from one thread arrive in the order they were made
        QMetaObject::invokeMethod(
            this, [this, lines] { AppendLines(lines); }, Qt::QueuedConnection);
}

void TGenerateForm::SetExecutables(const corvane::Project& project) {
    Exe32Path = project.ResolvePath(project.TargetExe);
    Exe64Path = project.ResolvePath(project.TargetExe64);
}

// The count must be reset with the text: a cleared document still has one block, and only the
// count tells that it holds no line.
void TGenerateForm::ClearLines() {
    List->clear();
    lineCount_ = 0;
}

void TGenerateForm::AddLine(const QString& text) { AppendLines({text}); }

// Bounded by the count, not by the blocks: an empty console has one block but gives no lines,
// while one empty line gives a list of one.
QStringList TGenerateForm::Lines() const {
    QStringList lines;
    for (QTextBlock block = List->document()->begin(); lines.size() < lineCount_ && block.isValid();
         block = block.next())
        lines << block.text();
    return lines;
}

void TGenerateForm::AppendLines(const QStringList& lines) {
    // The document always holds one block; the first line goes into it, so an
    // empty first line is kept as a line.
    QTextCursor cursor(List->document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        // From an empty console, the lines "" and "a" leave two blocks: the first fills the
        // existing block at count 0, the second finds count 1 and opens a new one.
        if (lineCount_++ > 0) cursor.insertBlock();
        cursor.insertText(line);
    }
    List->verticalScrollBar()->setValue(List->verticalScrollBar()->maximum());
}

// Must run on the window's thread. It returns as soon as the worker has started; the outcome comes
// later with GenerationFinished.
void TGenerateForm::Generate(QWidget* mainWindow, const Project& project) {
    // Giving a new thread to a worker_ that is still joinable would end the program, so a call
    // during a run does nothing.
    if (IsGenerating()) return;
    MainWindow = mainWindow;
    mainWindow->setEnabled(false);
    mainWindow->setCursor(Qt::WaitCursor);

    SetExecutables(project);
    // Kept for FinishGeneration, which no longer has the project at hand.
    has64Target_ = !project.TargetExe64.empty();
    FitScreenOf(mainWindow);
    CentreOver(mainWindow);
    ClearLines();
    for (QPushButton* button : {DismissButton, CopyClipboardBtn, RunExe, RunExe64}) {
        button->setEnabled(false);
        button->setToolTip({});
    }
    setCursor(Qt::WaitCursor);
    if (QWindow* owner = mainWindow->windowHandle()) {
        // Asking for the id makes Qt create the native window; before that windowHandle() may be
        // null.
        winId();
        windowHandle()->setTransientParent(owner);
    }
    show();
    raise();
    activateWindow();
    // Paints the emptied console at once instead of waiting for the event loop.
    repaint();

    // The project is captured by value, so the worker reads its own copy. An exception that leaves
    // a thread's function ends the program, so these errors are turned into console text and the
    // run counts as failed.
    worker_ = std::thread([this, project] {
        bool succeeded = false;
        try {
            project.Generate(this);
            succeeded = true;
        } catch (const CppException& error) {
            ReportError(error, this);
        } catch (const std::exception& error) {
            Print("%s", error.what());
        }
        // Queued after the lines this thread printed, so they are in the list before the buttons
        // change.
        QMetaObject::invokeMethod(
            this, [this, succeeded] { FinishGeneration(succeeded); }, Qt::QueuedConnection);
    });
}

void TGenerateForm::FinishGeneration(bool succeeded) {
    // The worker has nothing left to do after posting this call, so the wait is short. Joining
    // also makes worker_ free for the next run.
    worker_.join();
    DismissButton->setEnabled(true);
    if (succeeded) {
        CopyClipboardBtn->setEnabled(true);
        SetRunButton(RunExe, true, !WineProgram().isEmpty());
        SetRunButton(RunExe64, has64Target_, IsWindows64());
        DismissButton->setFocus();
    } else {
        // After a failure only Dismiss is enabled; the other buttons stay as Generate left them.
        AddLine(QString::fromLatin1(GenerationFailedText));
    }
    unsetCursor();
    if (MainWindow) MainWindow->unsetCursor();
    emit GenerationFinished(succeeded);
}

// A tooltip explains only what the host prevents: a project without a 64-bit target gets a
// disabled button and no tooltip.
void TGenerateForm::SetRunButton(QPushButton* button, bool applicable, bool hostCanRun) {
    button->setEnabled(applicable && hostCanRun);
    button->setToolTip(applicable && !hostCanRun ? NoLauncherHostReason() : QString());
}

// At its own size where the screen's free area allows, smaller where it does
// not (a laptop at 200% has 683x384 pixels): the list gives up the room, the
// buttons stay. A dialog's frame is taken to be as wide as the main window's.
void TGenerateForm::FitScreenOf(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    // With a free area of 683x384 and a frame that adds 10x40, the width stays 631 and the height
    // becomes 344.
    setFixedSize(std::min(ClientWidth, area.width() - frame.width()),
                 std::min(ClientHeight, area.height() - frame.height()));
}

// Centred over the main window, moved back inside the free area where that
// would reach beyond it.
void TGenerateForm::CentreOver(const QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize outer = size() + frame;
    const int x = window->x() + (window->width() - width()) / 2;
    const int y = window->y() + (window->height() - height()) / 2;
    // QRect's right() is the last pixel inside, hence the + 1: in an area 1920 wide from 0, an
    // outer width of 641 allows x up to 1279. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp does not allow; a window too large for the area starts
    // at its left or top edge.
    move(std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
         std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}

void TGenerateForm::DismissButtonClick() {
    hide();
    if (MainWindow) {
        // Enabled first, since a disabled window cannot take the focus.
        MainWindow->setEnabled(true);
        MainWindow->activateWindow();
        MainWindow->setFocus();
    }
}

void TGenerateForm::CopyClipboardBtnClick() {
    QGuiApplication::clipboard()->setText(Lines().join(QLatin1String(ClipboardLineBreak)));
}

void TGenerateForm::RunExeClick() { RunLauncher(Exe32Path, true); }

void TGenerateForm::RunExe64Click() { RunLauncher(Exe64Path, false); }

// Each click makes a run of its own, so the output of two launchers can mix in the list.
void TGenerateForm::RunLauncher(const std::string& path, bool is32Bit) {
    // Owned by the console: a launcher still running ends with the editor.
    auto* run = new LauncherRun(path, is32Bit, this);
    if (!run->Start()) {
        // The reason is copied out before the run that holds it is deleted.
        const QString reason = run->Reason();
        delete run;
        ShowCannotLaunch(reason);
        return;
    }
    const QString name = QString::fromStdString(path);
    AddLine(QStringLiteral("Running %1").arg(name));
    connect(run, &LauncherRun::Output, this, &TGenerateForm::AppendLines);
    connect(run, &LauncherRun::CannotStart, this, [this, run](const QString& reason) {
        // Deleted later, not at once, because the run is still emitting this signal.
        run->deleteLater();
        ShowCannotLaunch(reason);
    });
    connect(run, &LauncherRun::Ended, this, [this, run, name](int exitCode) {
        run->deleteLater();
        AddLine(QStringLiteral("%1 ended with exit code %2").arg(name).arg(exitCode));
    });
}

void TGenerateForm::ShowCannotLaunch(const QString& reason) {
    ShowError(this, QStringLiteral("Cannot launch executable"), reason);
}

void TGenerateForm::reject() {
    // Escape acts as Dismiss once Dismiss can be used, never during a run.
    if (DismissButton->isEnabled()) DismissButtonClick();
}

void TGenerateForm::closeEvent(QCloseEvent* event) {
    // A window manager may still offer to close; that must not leave the main
    // window disabled behind a hidden console.
    event->ignore();
    if (DismissButton->isEnabled()) DismissButtonClick();
}

}  // namespace corvane::editor
