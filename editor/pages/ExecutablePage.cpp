// The Executable page: application type, file names, icon, redirection, priority.
#include <QButtonGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/WidgetEvents.h"

namespace corvane::editor {

namespace {

QLabel* NewLabel(const char* caption) { return new QLabel(QString::fromUtf8(caption)); }

// A radio pair or triple that excludes only its own members.
void Group(QObject* owner, std::initializer_list<QRadioButton*> buttons) {
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* button : buttons)
        group->addButton(button);
}

}  // namespace

QWidget* TMainForm::BuildExecutablePage() {
    QVBoxLayout* body = nullptr;
    Executable = NewPage("Executable", QStringLiteral("Executable"), body);

    GraphicalApp = Named(new QRadioButton(QStringLiteral("&Graphical")), "GraphicalApp");
    ConsoleApp = Named(new QRadioButton(QStringLiteral("&Console")), "ConsoleApp");
    AllowAsServiceYes = Named(new QRadioButton(QStringLiteral("&Yes")), "AllowAsServiceYes");
    AllowAsServiceNo = Named(new QRadioButton(QStringLiteral("&No")), "AllowAsServiceNo");
    Group(Executable, {GraphicalApp, ConsoleApp});
    Group(Executable, {AllowAsServiceYes, AllowAsServiceNo});
    GraphicalApp->setChecked(true);
    AllowAsServiceNo->setChecked(true);

    TargetExe = Named(new QLineEdit, "TargetExe");
    TargetExe64 = Named(new QLineEdit, "TargetExe64");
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
    grid->addWidget(NewLabel("Executable icon:"), 4, 0);
    grid->addLayout(NewRow({AppIcon, BrowseIcon}), 4, 1);
    grid->addWidget(IconPanel, 4, 2, 2, 1, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    body->addLayout(grid);

    const auto redirection = [this](const char* title, const char* prefix, QRadioButton*& none, QRadioButton*& file,
                                    QRadioButton*& message, QLineEdit*& edit, QComboBox*& append,
                                    const char* editName, const char* appendName) {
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
        append = NewDropDown(appendName, {"Overwrite", "Append"});
        auto* layout = new QGridLayout(box);
        layout->addWidget(none, 0, 0);
        layout->addWidget(file, 1, 0);
        layout->addWidget(edit, 1, 1);
        layout->addWidget(append, 1, 2);
        layout->addWidget(message, 2, 0, 1, 3);
        layout->setColumnStretch(1, 1);
        return box;
    };
    body->addWidget(redirection("Redirect System.out to:", "Stdout", StdoutNone, StdoutFile, StdoutMsg,
                                RedirectStdOut, StdOutAppend, "RedirectStdOut", "StdOutAppend"));
    body->addWidget(redirection("Redirect System.err to:", "Stderr", StderrNone, StderrFile, StderrMsg,
                                RedirectStdErr, StdErrAppend, "RedirectStdErr", "StdErrAppend"));
    StdoutMsg->setChecked(true);
    StderrMsg->setChecked(true);

    ProcessPriority =
        NewDropDown("ProcessPriority", {"Realtime", "High", "Above Normal", "Normal", "Below Normal", "Idle"});
    ProcessPriority->setCurrentIndex(3);
    body->addLayout(NewRow({NewLabel("Initial process priority"), ProcessPriority, nullptr}));
    body->addStretch(1);

    for (QRadioButton* radio : {GraphicalApp, ConsoleApp, AllowAsServiceYes, AllowAsServiceNo, StdoutNone, StdoutFile,
                                StdoutMsg, StderrNone, StderrFile, StderrMsg})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                Validate();
        });
    for (QLineEdit* edit : {TargetExe, TargetExe64, AppIcon, RedirectStdOut, RedirectStdErr})
        connect(edit, &QLineEdit::textChanged, this, &TMainForm::Validate);
    for (QComboBox* combo : {StdOutAppend, StdErrAppend, ProcessPriority})
        connect(combo, &QComboBox::currentIndexChanged, this, &TMainForm::Validate);
    OnExit(AppIcon, [this] { AppIconExit(); });
    connect(BrowseIcon, &QPushButton::clicked, this, &TMainForm::BrowseIconClick);
    return Executable;
}

void TMainForm::AppIconExit() { RefreshIconPreview(); }

void TMainForm::BrowseIconClick() {
    if (!RunFileDialog(OpenIconDialog))
        return;
    const std::string chosen = OpenIconDialog->selectedFiles().constFirst().toStdString();
    AppIcon->setText(QString::fromStdString(chosen));
    ShortenIconPath(WorkingProject.ProjectFile);
    WriteCurrentDir(std::string(FolderOf(chosen)));
    RefreshIconPreview();
}

void TMainForm::ShortenIconPath(const std::string& projectPath) {
    const std::string icon = AppIcon->text().toStdString();
    const std::string shortened = ShortenedIconPath(icon, projectPath);
    if (shortened != icon)
        AppIcon->setText(QString::fromStdString(shortened));
}

std::string TMainForm::MakeRelativeToProject(const std::string& path) const {
    return corvane::editor::MakeRelativeToProject(WorkingProject.ProjectFile, path);
}

}  // namespace corvane::editor
