/*
 * Builds the page for the launcher's executable settings and converts its controls to and from
 * project fields. LoadControls fills the controls and Store reads them back, while
 * RefreshDependents derives which redirection controls are usable from the current radio buttons.
 * The two stream groups come from one builder, so they behave alike. The icon field has its own
 * path: leaving it or browsing for a file leads to RefreshIconPreview, which both shows the icon
 * and empties the field when the preview fails.
 */
#include "editor/pages/ExecutablePage.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "contract/LauncherContract.h"
#include "core/project/Project.h"
#include "core/project/ProjectEnums.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/FilePreview.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/WidgetEvents.h"

namespace corvane::editor {

namespace {

namespace Redirect = contract::Redirect;

QLabel* NewLabel(const char* caption) { return new QLabel(QString::fromUtf8(caption)); }

// A radio pair or triple that excludes only its own members.
void Group(QObject* owner, std::initializer_list<QRadioButton*> buttons) {
    // The application type and service buttons end up under the same parent widget, where Qt would
    // treat all four as one exclusive set. Without separate groups, choosing Console could uncheck
    // the service answer. The owner deletes the group; the group does not own its buttons.
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* button : buttons) group->addButton(button);
}

// Any value but off and to a file shows as a message.
void SetRedirection(QRadioButton* none, QRadioButton* file, QRadioButton* message, int type) {
    (type == Redirect::Off ? none : type == Redirect::ToFile ? file : message)->setChecked(true);
}

// Tests None, then File, and takes whatever is left as the message choice, so the third button is
// not needed as a parameter. Together with SetRedirection this means that a type other than Off
// and ToFile comes back from Store as ToMessage.
Redirect::type Redirection(const QRadioButton* none, const QRadioButton* file) {
    return none->isChecked() ? Redirect::Off : file->isChecked() ? Redirect::ToFile : Redirect::ToMessage;
}

}  // namespace

ExecutablePage::ExecutablePage(PageHost& host)
    : ProjectPage("Executable", QStringLiteral("Executable"), host),
      OpenIconDialog(this, "OpenIconDialog", QStringLiteral("Open"), QStringLiteral("Icon (*.ico)"),
                     QFileDialog::ExistingFile, QFileDialog::AcceptOpen) {
    GraphicalApp = Named(new QRadioButton(QStringLiteral("&Graphical")), "GraphicalApp");
    ConsoleApp = Named(new QRadioButton(QStringLiteral("&Console")), "ConsoleApp");
    AllowAsServiceYes = Named(new QRadioButton(QStringLiteral("&Yes")), "AllowAsServiceYes");
    AllowAsServiceNo = Named(new QRadioButton(QStringLiteral("&No")), "AllowAsServiceNo");
    Group(this, {GraphicalApp, ConsoleApp});
    Group(this, {AllowAsServiceYes, AllowAsServiceNo});
    // These defaults are set before the NotifyOn calls further down, so that building the page is
    // not reported as an edit.
    GraphicalApp->setChecked(true);
    AllowAsServiceNo->setChecked(true);

    TargetExe = Named(new QLineEdit, "TargetExe");
    TargetExe64 = Named(new QLineEdit, "TargetExe64");
    TargetExeArm64 = Named(new QLineEdit, "TargetExeArm64");
    AppIcon = Named(new QLineEdit, "AppIcon");
    BrowseIcon = NewBrowseButton("BrowseIcon");
    IconPanel = Named(new QFrame, "IconPanel");
    IconPanel->setFrameShape(QFrame::StyledPanel);
    IconImage = Named(new QLabel, "IconImage");
    IconImage->setAlignment(Qt::AlignCenter);
    IconImage->setFixedSize(48, 48);
    auto* iconPanelLayout = new QVBoxLayout(IconPanel);
    iconPanelLayout->setContentsMargins(4, 4, 4, 4);
    iconPanelLayout->addWidget(IconImage);

    auto* grid = new QGridLayout;
    grid->addWidget(NewLabel("Application type: "), 0, 0);
    grid->addLayout(NewRow({GraphicalApp, ConsoleApp, nullptr}), 0, 1, 1, 2);
    grid->addWidget(NewLabel("Allow application to be installed as service?"), 1, 0);
    grid->addLayout(NewRow({AllowAsServiceYes, AllowAsServiceNo, nullptr}), 1, 1, 1, 2);
    grid->addWidget(NewLabel("Executable filename (32-bit):"), 2, 0);
    grid->addWidget(TargetExe, 2, 1, 1, 2);
    grid->addWidget(NewLabel("Executable filename (64-bit):"), 3, 0);
    grid->addWidget(TargetExe64, 3, 1, 1, 2);
    grid->addWidget(NewLabel("Executable filename (ARM64):"), 4, 0);
    grid->addWidget(TargetExeArm64, 4, 1, 1, 2);
    grid->addWidget(NewLabel("Executable icon:"), 5, 0);
    grid->addLayout(NewRow({AppIcon, BrowseIcon}), 5, 1);
    // The file name fields above span columns 1 and 2, but the icon row leaves column 2 to the
    // preview. The panel also spans row 6, so its height does not fall on the icon row alone.
    grid->addWidget(IconPanel, 5, 2, 2, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    Body()->addLayout(grid);

    // The call creates the buttons, the edit and the drop-down and assigns them to the members
    // passed by reference. Until it returns those members are null, so the default choice and
    // NotifyOn must come after it.
    Body()->addWidget(NewRedirectionGroup("Redirect System.out to:", "Stdout", StdoutNone, StdoutFile, StdoutMsg,
                                          RedirectStdOut, StdOutAppend, "RedirectStdOut", "StdOutAppend"));
    Body()->addWidget(NewRedirectionGroup("Redirect System.err to:", "Stderr", StderrNone, StderrFile, StderrMsg,
                                          RedirectStdErr, StdErrAppend, "RedirectStdErr", "StdErrAppend"));
    StdoutMsg->setChecked(true);
    StderrMsg->setChecked(true);

    namespace Priority = contract::Priority;
    ProcessPriority = NewDropDown("ProcessPriority", {{"Realtime", Priority::Realtime},
                                                      {"High", Priority::High},
                                                      {"Above Normal", Priority::AboveNormal},
                                                      {"Normal", Priority::Normal},
                                                      {"Below Normal", Priority::BelowNormal},
                                                      {"Idle", Priority::Idle}});
    // A combo box starts on its first row, which is Realtime here, so Normal has to be chosen
    // explicitly.
    SetChoice(ProcessPriority, Priority::Normal);
    Body()->addLayout(NewRow({NewLabel("Initial process priority"), ProcessPriority, nullptr}));
    Body()->addStretch(1);

    NotifyOn(GraphicalApp, ConsoleApp, AllowAsServiceYes, AllowAsServiceNo, StdoutNone, StdoutFile, StdoutMsg,
             StderrNone, StderrFile, StderrMsg);
    NotifyOn(TargetExe, TargetExe64, TargetExeArm64, AppIcon, RedirectStdOut, RedirectStdErr);
    NotifyOn(StdOutAppend, StdErrAppend, ProcessPriority);
    // The check waits until the field is left because RefreshIconPreview may empty it; run on each
    // keystroke, it could wipe a half-typed path.
    OnExit(AppIcon, [this] { AppIconExit(); });
    connect(BrowseIcon, &QPushButton::clicked, this, &ExecutablePage::BrowseIconClick);
}

// Object names for the buttons are put together from `prefix`, so "Stdout" yields StdoutNone,
// StdoutFile and StdoutMsg. The edit and the drop-down get their full names from the caller,
// because they are spelled differently ("StdOut" rather than "Stdout").
QWidget* ExecutablePage::NewRedirectionGroup(const char* title, const char* prefix, QRadioButton*& none,
                                             QRadioButton*& file, QRadioButton*& message, QLineEdit*& edit,
                                             QComboBox*& append, const char* editName, const char* appendName) {
    auto* box = new QGroupBox(QString::fromUtf8(title));
    const QString p = QString::fromLatin1(prefix);
    none = new QRadioButton(QStringLiteral("None"));
    none->setObjectName(p + QStringLiteral("None"));
    file = new QRadioButton(QStringLiteral("File:"));
    file->setObjectName(p + QStringLiteral("File"));
    message = new QRadioButton(QStringLiteral("Popup message box / Event log"));
    message->setObjectName(p + QStringLiteral("Msg"));
    Group(box, {none, file, message});
    edit = Named(new QLineEdit, editName);
    // The row values 0 and 1 are what Store writes to the project's append fields, so they must
    // not change with the captions.
    append = NewDropDown(appendName, {{"Overwrite", 0}, {"Append", 1}});
    auto* layout = new QGridLayout(box);
    layout->addWidget(none, 0, 0);
    layout->addWidget(file, 1, 0);
    layout->addWidget(edit, 1, 1);
    layout->addWidget(append, 1, 2);
    layout->addWidget(message, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    return box;
}

// Any application type other than Console shows as Graphical, which matches how Store writes it.
// Enabled states are not set here; RefreshDependents works them out from the buttons.
void ExecutablePage::LoadControls(const Project& project) {
    (project.ApplicationType != ApplicationKind::Console ? GraphicalApp : ConsoleApp)->setChecked(true);
    SetText(AppIcon, project.AppIcon);
    SetText(TargetExe, project.TargetExe);
    SetText(TargetExe64, project.TargetExe64);
    SetText(TargetExeArm64, project.TargetExeArm64);
    SetChoice(ProcessPriority, project.ProcessPriority);

    SetRedirection(StdoutNone, StdoutFile, StdoutMsg, project.RedirectStdOutType);
    SetRedirection(StderrNone, StderrFile, StderrMsg, project.RedirectStdErrType);
    SetText(RedirectStdOut, project.RedirectStdOut);
    SetText(RedirectStdErr, project.RedirectStdErr);
    SetChoice(StdOutAppend, project.StdOutAppend);
    SetChoice(StdErrAppend, project.StdErrAppend);

    // Only 1 selects Yes, and Store writes back 1 or 0, so a loaded value of 2 shows as No and is
    // stored as 0.
    SetYesNo(AllowAsServiceYes, AllowAsServiceNo, project.AllowAsService);
}

// Disabled controls are read as well, so switching a redirection off does not lose its settings:
// with None chosen and "out.log" still in the field, the type is stored as Off and the name as
// "out.log".
void ExecutablePage::Store(Project& project) const {
    project.ApplicationType = ConsoleApp->isChecked() ? ApplicationKind::Console : ApplicationKind::Graphical;
    project.AppIcon = TextOf(AppIcon);
    project.TargetExe = TextOf(TargetExe);
    project.TargetExe64 = TextOf(TargetExe64);
    project.TargetExeArm64 = TextOf(TargetExeArm64);
    project.AllowAsService = Flag(AllowAsServiceYes);
    project.RedirectStdOutType = Redirection(StdoutNone, StdoutFile);
    project.RedirectStdOut = TextOf(RedirectStdOut);
    project.StdOutAppend = ChoiceValue(StdOutAppend);
    project.RedirectStdErrType = Redirection(StderrNone, StderrFile);
    project.RedirectStdErr = TextOf(RedirectStdErr);
    project.StdErrAppend = ChoiceValue(StdErrAppend);
    project.ProcessPriority = Choice<contract::Priority::type>(ProcessPriority);
}

// The enabled states come first because the same-file test below reads them. If both streams go to
// "log.txt" and System.out is set to Append, the System.err drop-down is disabled and takes the
// value 1. When the names differ again it is re-enabled but keeps that 1. Names are compared
// exactly as typed.
void ExecutablePage::RefreshDependents() {
    RedirectStdOut->setEnabled(StdoutFile->isChecked());
    StdOutAppend->setEnabled(StdoutFile->isChecked());
    RedirectStdErr->setEnabled(StderrFile->isChecked());
    StdErrAppend->setEnabled(StderrFile->isChecked());
    // One file gets one mode.
    if (RedirectStdOut->isEnabled() && RedirectStdErr->isEnabled() &&
        RedirectStdOut->text() == RedirectStdErr->text()) {
        StdErrAppend->setEnabled(false);
        // StdErrAppend is wired to NotifyOn, so without the blocker this copied value would be
        // reported as a further change from inside the refresh.
        const QSignalBlocker blocker(StdErrAppend);
        SetChoice(StdErrAppend, ChoiceValue(StdOutAppend));
    }
}

bool ExecutablePage::IsConsole() const { return ConsoleApp->isChecked(); }

bool ExecutablePage::AllowsService() const { return AllowAsServiceYes->isChecked(); }

// Returns the 32-bit name only, which may be empty even when the 64-bit or ARM64 field is filled
// in.
std::string ExecutablePage::ExecutableName() const { return TextOf(TargetExe); }

void ExecutablePage::RefreshIconPreview() {
    // The field may hold a bare file name after ShortenIconPath, so LocatePageFile resolves it
    // through the host before the preview loads it.
    if (!ShowIconPreview(IconImage, LocatePageFile(Host(), TextOf(AppIcon))))
        AppIcon->clear();  // not an icon: the field empties itself, without a message
}

// The field is written only when the path really changes, because setText moves the cursor to the
// end and clears the undo history.
void ExecutablePage::ShortenIconPath(const std::string& projectPath) {
    const std::string icon = TextOf(AppIcon);
    const std::string shortened = ShortenedIconPath(icon, projectPath);
    if (shortened != icon) SetText(AppIcon, shortened);
}

void ExecutablePage::AppIconExit() { RefreshIconPreview(); }

// The order matters. ShortenIconPath works on the field, so the chosen path must be put there
// first; the folder is taken from `chosen`, since the field may by then hold only a file name; and
// the preview comes last to check the text that will be stored.
void ExecutablePage::BrowseIconClick() {
    if (!RunFileDialog(OpenIconDialog.Get(), Host().BrowseFolder())) return;
    const std::string chosen = ChosenPath(OpenIconDialog.Get());
    SetText(AppIcon, chosen);
    ShortenIconPath(Host().WorkingProject().ProjectFile);
    Host().RememberBrowseFolder(std::string(FolderOf(chosen)));
    RefreshIconPreview();
}

}  // namespace corvane::editor
