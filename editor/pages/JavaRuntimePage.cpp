// The Java Runtime page: version, private runtime, search order, options and
// what the launcher does when no runtime is found.
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/pages/JvmLocations.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/TJvmSearchOrderForm.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

QWidget* TMainForm::BuildJavaRuntimePage() {
    QVBoxLayout* body = nullptr;
    JavaRuntime = NewPage("JavaRuntime", QStringLiteral("Java Runtime"), body);

    JvmMinVer = Named(new QLineEdit, "JvmMinVer");
    body->addLayout(NewRow({new QLabel(QStringLiteral("Minimum JVM version:")), JvmMinVer, nullptr}));

    JvmDllPanel = Named(new QWidget, "JvmDllPanel");
    JvmDll = Named(new QLineEdit, "JvmDll");
    auto* dllLayout = new QVBoxLayout(JvmDllPanel);
    dllLayout->setContentsMargins(0, 0, 0, 0);
    AddLabelled(dllLayout, new QLabel(QStringLiteral("JVM DLL path (private Java runtime eg. jre\\bin\\client\\jvm.dll):")),
                JvmDll);
    body->addWidget(JvmDllPanel);

    JvmSearchPanel = Named(new QWidget, "JvmSearchPanel");
    JvmSearchOrder = Named(new QLineEdit, "JvmSearchOrder");
    JvmSearchOrder->setReadOnly(true);
    ChangeJvmSearchOrder = NewBrowseButton("ChangeJvmSearchOrder");
    auto* searchLayout = new QVBoxLayout(JvmSearchPanel);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    auto* searchLabel = new QLabel(QStringLiteral("JVM search order:"));
    searchLabel->setBuddy(ChangeJvmSearchOrder);
    searchLayout->addWidget(searchLabel);
    searchLayout->addLayout(NewRow({JvmSearchOrder, ChangeJvmSearchOrder}));
    body->addWidget(JvmSearchPanel);

    JvmOptions = NewListEdit("JvmOptions");
    auto* optionsLabel = new QLabel(QStringLiteral("JVM options"));
    AddLabelled(body, optionsLabel, JvmOptions);
    body->setStretchFactor(JvmOptions, 1);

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
    errLayout->addWidget(JvmErrUrlText, 2, 1, 1, 2);
    errLayout->addWidget(JvmErrExeOpt, 3, 0);
    errLayout->addWidget(JvmErrExeText, 3, 1);
    errLayout->addWidget(JvmErrExeBtn, 3, 2);
    errLayout->setColumnStretch(1, 1);
    body->addWidget(JvmErrPanel);

    // Every field notifies, so an edit of any of them is marked and checked at once.
    for (QLineEdit* edit : {JvmMinVer, JvmDll, JvmErrUrlText, JvmErrExeText})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::Validate);
    connect(JvmErrMsgOpt, &QCheckBox::toggled, this, &TMainForm::Validate);
    connect(JvmOptions, &QPlainTextEdit::textChanged, this, &TMainForm::Validate);
    connect(JvmErrUrlOpt, &QCheckBox::toggled, this, &TMainForm::Validate);
    connect(JvmErrExeOpt, &QCheckBox::toggled, this, &TMainForm::Validate);
    connect(ChangeJvmSearchOrder, &QPushButton::clicked, this, &TMainForm::ChangeJvmSearchOrderClick);
    connect(JvmErrExeBtn, &QPushButton::clicked, this, &TMainForm::JvmErrExeBtnClick);
    return JavaRuntime;
}

void TMainForm::ChangeJvmSearchOrderClick() {
    if (JvmSearchOrderForm->exec() != QDialog::Accepted)
        return;
    WorkingProject.Modified = true;
    ShowJvmSearchOrder();
    // The title shows the change at once.
    ValidateProject(true);
}

void TMainForm::ShowJvmSearchOrder() {
    JvmSearchOrder->setText(QString::fromStdString(DescribeSearchOrder(JvmSearchOrderForm->GetOrder())));
}

void TMainForm::JvmErrExeBtnClick() {
    if (!RunFileDialog(OpenExeDialog))
        return;
    const std::string chosen = OpenExeDialog->selectedFiles().constFirst().toStdString();
    WriteCurrentDir(std::string(FolderOf(chosen)));
    JvmErrExeText->setText(QString::fromStdString(MakeRelativeToProject(chosen)));
    Validate();
}

}  // namespace corvane::editor
