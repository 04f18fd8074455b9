/*
 * Builds the page that edits a project's Java runtime settings and moves them between the project
 * and the controls. LoadControls fills the controls and Store reads them back, with one exception:
 * the search order is kept in the SearchOrder string, and its line edit shows only a description
 * made from it. The two "..." buttons change the page through modal dialogs and then call Notify
 * themselves. RefreshDependents ties the URL and application fields to their check boxes.
 */
#include "editor/pages/JavaRuntimePage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/JvmLocations.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/TJvmSearchOrderForm.h"

namespace corvane::editor {

JavaRuntimePage::JavaRuntimePage(PageHost& host)
    : ProjectPage("JavaRuntime", QStringLiteral("Java Runtime"), host),
      OpenExeDialog(this, "OpenExeDialog", QStringLiteral("Open EXE file"), QStringLiteral("EXE file (*.exe)"),
                    QFileDialog::ExistingFile, QFileDialog::AcceptOpen) {
    JvmMinVer = Named(new QLineEdit, "JvmMinVer");
    Body()->addLayout(NewRow({new QLabel(QStringLiteral("Minimum JVM version:")), JvmMinVer, nullptr}));

    JvmDllPanel = Named(new QWidget, "JvmDllPanel");
    JvmDll = Named(new QLineEdit, "JvmDll");
    auto* dllLayout = new QVBoxLayout(JvmDllPanel);
    dllLayout->setContentsMargins(0, 0, 0, 0);
    AddLabelled(dllLayout,
                new QLabel(QStringLiteral("JVM DLL path (private Java runtime eg. jre\\bin\\client\\jvm.dll):")),
                JvmDll);
    Body()->addWidget(JvmDllPanel);

    JvmSearchPanel = Named(new QWidget, "JvmSearchPanel");
    JvmSearchOrder = Named(new QLineEdit, "JvmSearchOrder");
    // Read-only because it shows place names, which Store does not read; text typed here would not
    // reach SearchOrder.
    JvmSearchOrder->setReadOnly(true);
    ChangeJvmSearchOrder = NewBrowseButton("ChangeJvmSearchOrder");
    auto* searchLayout = new QVBoxLayout(JvmSearchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(QStringLiteral("JVM search order:"));
    // The buddy is the button, since the line edit beside it cannot be edited.
    searchLabel->setBuddy(ChangeJvmSearchOrder);
    searchLayout->addWidget(searchLabel);
    searchLayout->addLayout(NewRow({JvmSearchOrder, ChangeJvmSearchOrder}));
    Body()->addWidget(JvmSearchPanel);

    JvmOptions = NewListEdit("JvmOptions");
    AddLabelled(Body(), new QLabel(QStringLiteral("JVM options")), JvmOptions);
    // Gives the options list the spare height, so a taller page shows more options rather than
    // wider gaps.
    Body()->setStretchFactor(JvmOptions, 1);

    JvmErrPanel = Named(new QWidget, "JvmErrPanel");
    JvmErrMsgOpt = Named(new QCheckBox(QStringLiteral("&Display error message")), "JvmErrMsgOpt");
    JvmErrUrlOpt = Named(new QCheckBox(QStringLiteral("Open &URL in browser:")), "JvmErrUrlOpt");
    JvmErrUrlText = Named(new QLineEdit, "JvmErrUrlText");
    JvmErrExeOpt = Named(new QCheckBox(QStringLiteral("&Launch application:")), "JvmErrExeOpt");
    JvmErrExeText = Named(new QLineEdit, "JvmErrExeText");
    JvmErrExeBtn = NewBrowseButton("JvmErrExeBtn");
    auto* errLayout = new QGridLayout(JvmErrPanel);
    errLayout->setContentsMargins(0, 0, 0, 0);
    errLayout->addWidget(new QLabel(QStringLiteral("If Java runtime cannot be found:")), 0, 0, 1, 3);
    errLayout->addWidget(JvmErrMsgOpt, 1, 0, 1, 3);
    errLayout->addWidget(JvmErrUrlOpt, 2, 0);
    // The URL field spans columns 1 and 2, because only the application row below needs column 2
    // for a browse button.
    errLayout->addWidget(JvmErrUrlText, 2, 1, 1, 2);
    errLayout->addWidget(JvmErrExeOpt, 3, 0);
    errLayout->addWidget(JvmErrExeText, 3, 1);
    errLayout->addWidget(JvmErrExeBtn, 3, 2);
    errLayout->setColumnStretch(1, 1);
    Body()->addWidget(JvmErrPanel);

    // Every field notifies, so an edit of any of them is marked and checked at once.
    NotifyOn(JvmMinVer, JvmDll, JvmErrUrlText, JvmErrExeText, JvmErrMsgOpt, JvmOptions, JvmErrUrlOpt, JvmErrExeOpt);
    connect(ChangeJvmSearchOrder, &QPushButton::clicked, this, &JavaRuntimePage::ChangeJvmSearchOrderClick);
    connect(JvmErrExeBtn, &QPushButton::clicked, this, &JavaRuntimePage::JvmErrExeBtnClick);
}

void JavaRuntimePage::LoadControls(const Project& project) {
    SetText(JvmMinVer, project.JvmMinVer);
    SetText(JvmDll, project.JvmDll);
    SetList(JvmOptions, project.JvmOptions);
    // Has to be set before ShowJvmSearchOrder, which reads the member and not the project.
    SearchOrder = project.JvmSearchOrder;
    ShowJvmSearchOrder();

    SetFlag(JvmErrMsgOpt, project.JvmErrMsg);
    // No separate flag is read for this box or the application box; a non-empty text in the
    // project stands for checked.
    SetFlag(JvmErrUrlOpt, !project.JvmErrUrl.empty());
    SetText(JvmErrUrlText, project.JvmErrUrl);
    SetFlag(JvmErrExeOpt, !project.JvmErrExe.empty());
    SetText(JvmErrExeText, project.JvmErrExe);
}

void JavaRuntimePage::Store(Project& project) const {
    project.JvmMinVer = TextOf(JvmMinVer);
    project.JvmDll = TextOf(JvmDll);
    project.JvmSearchOrder = SearchOrder;
    project.JvmOptions = ListOf(JvmOptions);
    project.JvmErrMsg = Flag(JvmErrMsgOpt);
    // Unchecking drops the text from the project, though it stays in the field. A checked box with
    // an empty field also stores an empty string, so the next LoadControls shows the box
    // unchecked.
    project.JvmErrUrl = JvmErrUrlOpt->isChecked() ? TextOf(JvmErrUrlText) : std::string();
    project.JvmErrExe = JvmErrExeOpt->isChecked() ? TextOf(JvmErrExeText) : std::string();
}

void JavaRuntimePage::RefreshDependents() {
    JvmErrUrlText->setEnabled(JvmErrUrlOpt->isChecked());
    JvmErrExeText->setEnabled(JvmErrExeOpt->isChecked());
    JvmErrExeBtn->setEnabled(JvmErrExeOpt->isChecked());
}

void JavaRuntimePage::ChangeJvmSearchOrderClick() {
    TJvmSearchOrderForm& dialog = Host().JvmSearchOrderForm();
    // The dialog is shared through the host, so it is given this page's order before each run; a
    // run that is not accepted leaves SearchOrder untouched.
    dialog.SetOrder(SearchOrder);
    if (dialog.exec() != QDialog::Accepted) return;
    SearchOrder = dialog.GetOrder();
    ShowJvmSearchOrder();
    Notify();  // modified, and the title shows it at once
}

void JavaRuntimePage::ShowJvmSearchOrder() {
    JvmSearchOrder->setText(QString::fromStdString(DescribeSearchOrder(SearchOrder)));
}

void JavaRuntimePage::JvmErrExeBtnClick() {
    // When the dialog gives no file, neither the field nor the remembered folder changes.
    if (!RunFileDialog(OpenExeDialog.Get(), Host().BrowseFolder())) return;
    const std::string chosen = ChosenPath(OpenExeDialog.Get());
    // The folder is taken from the chosen path itself, before the field gets the project-relative
    // form.
    Host().RememberBrowseFolder(std::string(FolderOf(chosen)));
    SetText(JvmErrExeText, MakeRelativeToProject(chosen));
    Notify();
}

}  // namespace corvane::editor
