/*
 * Walks the user through seven pages that gather what a new project needs, and returns it all as
 * WizardAnswers. The constructor builds the pages, the buttons and the file dialogs, then
 * ClearPages sets the starting state. Next checks the current page, prepares the following one and
 * works out the button states; Back only turns the page. Between page turns, the change handlers
 * enable Next as soon as the required input is there. The form reads JAR manifests to propose a
 * main class but writes no files itself: Finish merely accepts the dialog, and the caller takes
 * the result from Answers.
 */
#include "editor/pages/TWizardForm.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/project/Errors.h"
#include "core/project/Project.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"

namespace corvane::editor {

namespace {

// Lower-case extension of the file name part, dot included ("" without one).
QString LowerExtension(const QString& path) {
    // The folder is cut off first, so a dot in a folder name is not taken for an extension. Only
    // the last dot counts: "Shop.CVP" gives ".cvp" and "shop.tar.gz" gives ".gz".
    const QString name = QString::fromStdString(std::string(FileNamePart(path.toStdString())));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

// The optional launchers: none, or a name ending in ".exe".
bool HasExeExtensionOrIsEmpty(const QString& path) {
    return path.isEmpty() || LowerExtension(path) == QStringLiteral(".exe");
}

// Each step has a label named "Explanation" from here, so a lookup by that name has to start from
// the step and not from the form.
QLabel* NewWrappedText(const char* name, const QString& text) {
    auto* label = Named(new QLabel(text), name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A step: the white header with its heading and explanation, then the input.
QWidget* NewStep(const char* name, const QString& heading, const QString& explanation, QLayout* input) {
    auto* header = new QFrame;
    // Without this the frame would not paint the palette's Window colour, and the header would
    // keep the dialog's background.
    header->setAutoFillBackground(true);
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, Qt::white);
    // The text colour is fixed together with the background; under a dark theme the text could
    // otherwise be light on white.
    palette.setColor(QPalette::WindowText, Qt::black);
    header->setPalette(palette);
    auto* title = new QLabel(heading);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(title);
    headerLayout->addWidget(NewWrappedText("Explanation", explanation));

    auto* step = Named(new QWidget, name);
    auto* layout = new QVBoxLayout(step);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(header);
    // Installing the input in the step's layout also makes the step the parent of the input's
    // widgets, which are created without one.
    if (input) {
        input->setContentsMargins(12, 8, 12, 8);
        layout->addLayout(input);
    }
    // Takes up the spare height, so header and input stay at the top on pages shorter than the
    // tallest one.
    layout->addStretch(1);
    return step;
}

// A field filled only by its Browse button looks it: the dialog's face
// rather than an edit's, so nobody tries to type into it.
void LookReadOnly(QLineEdit* edit) {
    // Read-only rather than disabled: the path can still be selected and copied, and setText still
    // emits textChanged, which the project page relies on to enable Next.
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
    edit->setPalette(palette);
}

// Returns a layout without a parent; the caller must install it, through NewStep or inside another
// input, for its widgets to get an owner.
QVBoxLayout* NewInput(QLabel* label, QWidget* field, QWidget* button = nullptr) {
    auto* input = new QVBoxLayout;
    label->setBuddy(field);
    input->addWidget(label);
    // The field takes the row's width; a button, when there is one, follows it.
    if (button)
        input->addLayout(NewRow({field, button}));
    else
        input->addWidget(field);
    return input;
}

QFileDialog* NewFileDialog(QWidget* owner, const char* name, const QString& title, const QString& filter,
                           QFileDialog::FileMode mode) {
    // The dialog belongs to the owner and is reused for each Browse click. It starts in the user's
    // home folder.
    auto* dialog = Named(new QFileDialog(owner, title, QDir::homePath(), filter), name);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog is used instead of the system's, so it is made of ordinary widgets and looks
    // the same on each platform.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    return dialog;
}

}  // namespace

TWizardForm::TWizardForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("WizardForm"));
    setWindowTitle(QStringLiteral("Project Wizard"));
    // CustomizeWindowHint drops the default title bar buttons and only the title is asked for
    // again, so the ways out are Cancel, Finish and the Escape key, which QDialog treats as a
    // rejection.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);

    TabSheets = Named(new QStackedWidget, "TabSheets");
    // The position in the stack is the step number that CheckStep and the button handlers compare
    // with the step constants, so this order must match them. The JAR page has to come before the
    // main class page, because the proposed class is read from the JARs listed there. A braced
    // list is evaluated from left to right, so the pages are also built in this order.
    for (QWidget* step : {NewProjectStep(), NewExecutableStep(), NewIconStep(), NewJarStep(), NewMainClassStep(),
                          NewTypeStep(), NewReadyStep()})
        TabSheets->addWidget(step);

    BackButton = Named(new QPushButton(QStringLiteral("< &Back")), "BackButton");
    NextButton = Named(new QPushButton(QStringLiteral("&Next >")), "NextButton");
    NextButton->setDefault(true);
    FinishButton = Named(new QPushButton(QStringLiteral("&Finish")), "FinishButton");
    CancelButton = Named(new QPushButton(QStringLiteral("&Cancel")), "CancelButton");
    connect(BackButton, &QPushButton::clicked, this, &TWizardForm::BackButtonClick);
    connect(NextButton, &QPushButton::clicked, this, &TWizardForm::NextButtonClick);
    // Needs no check of its own: the button is enabled only on the last page, and each earlier
    // page had to pass CheckStep on the way there.
    connect(FinishButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(TabSheets, 1);
    auto* buttons = NewRow({nullptr, BackButton, NextButton, FinishButton, CancelButton});
    buttons->setContentsMargins(12, 0, 12, 0);
    layout->addLayout(buttons);
    // Wide enough for the explanations to read as the few lines they were written as.
    setMinimumWidth(fontMetrics().averageCharWidth() * 100);

    CreateFileDialogs();
    // Runs last because it touches the fields, the list and the buttons created above.
    ClearPages();
}

QWidget* TWizardForm::NewProjectStep() {
    ProjectName = Named(new QLineEdit, "ProjectName");
    LookReadOnly(ProjectName);
    ProjectBrowse = Named(new QPushButton(QStringLiteral("&Browse")), "ProjectBrowse");
    // The text changes only through ProjectBrowseClick and ClearPages, and this signal is what
    // turns Next on once a file is chosen.
    connect(ProjectName, &QLineEdit::textChanged, this, &TWizardForm::ProjectNameChange);
    connect(ProjectBrowse, &QPushButton::clicked, this, &TWizardForm::ProjectBrowseClick);
    return NewStep("Step1", QStringLiteral("Please specify the name of the project to be created"),
                   QStringLiteral("Specify the project name and folder using the Browse button. When the wizard "
                                  "completes, it will create the project file for you in the project folder. All "
                                  "files required by the project (eg. JAR and ICO files) will be copied to the "
                                  "project folder if they are not already there."),
                   NewInput(new QLabel(QStringLiteral("Project name:")), ProjectName, ProjectBrowse));
}

QWidget* TWizardForm::NewExecutableStep() {
    ExeName = Named(new QLineEdit, "ExeName");
    // Only this name drives Next, since it is the required one. The other two may be blank, and
    // their extensions are looked at when Next is pressed.
    connect(ExeName, &QLineEdit::textChanged, this, &TWizardForm::ExeNameChange);
    // Most Java runtimes installed today are 64-bit, which a 32-bit launcher cannot load.
    ExeName64 = Named(new QLineEdit, "ExeName64");
    // Empty unless asked for: Windows on ARM64 runs x64 launchers too.
    ExeNameArm64 = Named(new QLineEdit, "ExeNameArm64");
    QVBoxLayout* input = NewInput(new QLabel(QStringLiteral("Executable name:")), ExeName);
    input->addLayout(NewInput(new QLabel(QStringLiteral("64-bit executable name:")), ExeName64));
    input->addLayout(NewInput(new QLabel(QStringLiteral("ARM64 executable name:")), ExeNameArm64));
    return NewStep("Step2", QStringLiteral("Please specify the name of the executable to be generated"),
                   QStringLiteral("Based on the information you specify about your Java application, Corvane will "
                                  "generate a customized executable for you. The default name of the executable is "
                                  "the same as the project name. Change it to another name if desired."),
                   input);
}

// An optional page: no change handler is connected and CheckStep has no case for it, so Next stays
// enabled with the field blank.
QWidget* TWizardForm::NewIconStep() {
    IconName = Named(new QLineEdit, "IconName");
    LookReadOnly(IconName);
    IconBrowse = Named(new QPushButton(QStringLiteral("&Browse")), "IconBrowse");
    connect(IconBrowse, &QPushButton::clicked, this, &TWizardForm::IconBrowseClick);
    return NewStep("Step3", QStringLiteral("Please specify the icon file to use for the generated executable"),
                   QStringLiteral("All executables generated by Corvane have a default icon, but can be customized "
                                  "to show your own icon. Simply specify your ICO file using the Browse button, or "
                                  "leave blank to use the default icon. If you specify your own icon file, it will "
                                  "be copied to the project folder if it is not already there."),
                   NewInput(new QLabel(QStringLiteral("Icon file:")), IconName, IconBrowse));
}

QWidget* TWizardForm::NewMainClassStep() {
    MainClass = Named(new QLineEdit, "MainClass");
    // Fires for typing as well as for a class filled in by ProposeMainClass, so Next follows the
    // text in both cases.
    connect(MainClass, &QLineEdit::textChanged, this, &TWizardForm::MainClassChange);
    return NewStep("Step5", QStringLiteral("Please specify the Java class which contains your application main method"),
                   QStringLiteral("Specify the fully qualified name of the class that contains the main() method "
                                  "of your application, for example com.example.shop.ShopApplication. The main() "
                                  "method must have the signature public static void main(String[] args). When "
                                  "one of your JAR files names its main class in its manifest, that class is filled "
                                  "in for you."),
                   NewInput(new QLabel(QStringLiteral("Application main class:")), MainClass));
}

QWidget* TWizardForm::NewTypeStep() {
    ConsoleApp = Named(new QRadioButton(QStringLiteral("Console application")), "ConsoleApp");
    GuiApp = Named(new QRadioButton(QStringLiteral("Graphical application")), "GuiApp");
    auto* input = new QVBoxLayout;
    // The two radio buttons exclude each other once NewStep makes them children of the same step.
    // ClearPages picks the graphical one, so one is checked from the start.
    input->addWidget(new QLabel(QStringLiteral("Application type:")));
    input->addWidget(ConsoleApp);
    input->addWidget(GuiApp);
    return NewStep("Step6", QStringLiteral("Please specify the application type"),
                   QStringLiteral("Specify whether your application is a console or graphical one. If your program "
                                  "uses System.in and System.out for interacting with the user, then it is a "
                                  "console application. If it uses AWT or Swing to create windows and dialog boxes, "
                                  "then it is a graphical application."),
                   input);
}

QWidget* TWizardForm::NewJarStep() {
    JarFiles = Named(new QListWidget, "JarFiles");
    // Several files can be selected and removed in one go; adding takes one file at a time.
    JarFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AddJarButton = Named(new QPushButton(QStringLiteral("&Add")), "AddJarButton");
    RemoveJarButton = Named(new QPushButton(QStringLiteral("&Remove")), "RemoveJarButton");
    connect(AddJarButton, &QPushButton::clicked, this, &TWizardForm::AddJarButtonClick);
    connect(RemoveJarButton, &QPushButton::clicked, this, &TWizardForm::RemoveJarButtonClick);

    auto* label = new QLabel(QStringLiteral("Application JAR files:"));
    label->setBuddy(JarFiles);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(AddJarButton);
    buttons->addWidget(RemoveJarButton);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(JarFiles, 1);
    row->addLayout(buttons);
    auto* input = new QVBoxLayout;
    input->addWidget(label);
    input->addLayout(row);
    return NewStep("Step4", QStringLiteral("Please specify all the JAR files required by your application"),
                   QStringLiteral("Add all the JAR files which are required by your application to the list box "
                                  "below. This includes your application classes as well as any utility libraries. "
                                  "The JAR files will be copied to the project folder if they are not already "
                                  "there."),
                   input);
}

// Holds text only. As the last page it is where Next is turned off and Finish on.
QWidget* TWizardForm::NewReadyStep() {
    auto* body = NewWrappedText(
        "Summary",
        QStringLiteral("Once the project file is created, it will be automatically loaded within Corvane. You may "
                       "take this opportunity to review and change the project settings generated by the Project "
                       "Wizard.\n\nThen select the \"Generate\" function within Corvane to generate the final "
                       "executable. By default, the executable will be generated in the project folder.\n\nOnce "
                       "the executable has been generated, you will be able to run it directly from the project "
                       "folder (provided you have a suitable JDK/JRE installed on your system).\n"));
    auto* input = new QVBoxLayout;
    input->addWidget(body);
    return NewStep("Step7", QStringLiteral("The wizard is now ready to create your Corvane project file"),
                   QStringLiteral("Congratulations! You have come to the end of the Project Wizard. Click on the "
                                  "Finish button to copy all the necessary files to the project folder and create "
                                  "the project file.\n"),
                   input);
}

void TWizardForm::CreateFileDialogs() {
    // The project file is new: a Save dialog, which takes an existing file
    // without asking (the wizard's Finish writes over it).
    OpenProjectDialog = NewFileDialog(this, "OpenProjectDialog", QStringLiteral("Save project"),
                                      QStringLiteral("Corvane Project (*.cvp)"), QFileDialog::AnyFile);
    // NewFileDialog sets up an Open dialog, so the mode is switched here; together with AnyFile
    // this accepts a name that does not exist yet.
    OpenProjectDialog->setAcceptMode(QFileDialog::AcceptSave);
    OpenProjectDialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Completes a name typed without an extension: "Shop" becomes "Shop.cvp". A name with another
    // extension, such as "Shop.txt", is kept as typed and later refused by CheckStep.
    OpenProjectDialog->setDefaultSuffix(QStringLiteral("cvp"));
    OpenIconDialog = NewFileDialog(this, "OpenIconDialog", QStringLiteral("Open"), QStringLiteral("Icon (*.ico)"),
                                   QFileDialog::ExistingFile);
    OpenJarDialog = NewFileDialog(this, "OpenJarDialog", QStringLiteral("Open"),
                                  QStringLiteral("JAR files (*.jar);;ZIP files (*.zip)"), QFileDialog::ExistingFile);
}

// Brings the wizard back to its first page with nothing entered. Clearing a filled field runs its
// change handler, and those handlers set NextButton; the explicit states at the end hold whichever
// handlers ran.
void TWizardForm::ClearPages() {
    TabSheets->setCurrentIndex(ProjectStep);
    ProjectName->clear();
    ExeName->clear();
    ExeName64->clear();
    ExeNameArm64->clear();
    IconName->clear();
    MainClass->clear();
    GuiApp->setChecked(true);
    JarFiles->clear();
    // Forgotten along with the field, so that a class proposed in an earlier run is not compared
    // with the text of the next one.
    proposedMainClass_.clear();
    NextButton->setEnabled(false);
    BackButton->setEnabled(false);
    FinishButton->setEnabled(false);
}

// Copies the fields as they stand, without checking them. The values have passed CheckStep only
// when the dialog was closed with Finish; an empty icon, 64-bit or ARM64 name means that none was
// given.
WizardAnswers TWizardForm::Answers() const {
    WizardAnswers answers;
    answers.projectName = ProjectName->text().toStdString();
    answers.exeName = ExeName->text().toStdString();
    answers.exeName64 = ExeName64->text().toStdString();
    answers.exeNameArm64 = ExeNameArm64->text().toStdString();
    answers.iconName = IconName->text().toStdString();
    answers.mainClass = MainClass->text().toStdString();
    // One flag is enough for two exclusive buttons: false means the graphical type.
    answers.consoleApp = ConsoleApp->isChecked();
    for (int row = 0; row < JarFiles->count(); ++row)
        answers.jarFiles.push_back(JarFiles->item(row)->text().toStdString());
    return answers;
}

int TWizardForm::CurrentStep() const { return TabSheets->currentIndex(); }

void TWizardForm::ShowCheckError(const QString& message) { ShowError(this, message); }

// Checks the visible page only, shows the first problem found and returns false, which keeps the
// user on that page. The icon, type and ready pages always pass. Extensions are compared in lower
// case, so "Shop.EXE" is accepted.
bool TWizardForm::CheckStep() {
    QString problem;
    switch (CurrentStep()) {
    case ProjectStep:
        if (ProjectName->text().isEmpty())
            problem = QStringLiteral("Project name cannot be blank!");
        else if (LowerExtension(ProjectName->text()) != QStringLiteral(".cvp"))
            problem = QStringLiteral("Invalid project extension");
        break;
    case ExecutableStep:
        if (ExeName->text().isEmpty())
            problem = QStringLiteral("Executable name cannot be blank!");
        else if (LowerExtension(ExeName->text()) != QStringLiteral(".exe"))
            problem = QStringLiteral("Invalid executable extension");
        else if (!HasExeExtensionOrIsEmpty(ExeName64->text()) || !HasExeExtensionOrIsEmpty(ExeNameArm64->text()))
            problem = QStringLiteral("Invalid executable extension");
        break;
    case MainClassStep:
        if (MainClass->text().isEmpty()) problem = QStringLiteral("Application main class cannot be blank!");
        break;
    case JarStep:
        if (JarFiles->count() == 0) problem = QStringLiteral("You must add at least one JAR file!");
        break;
    default:
        break;
    }
    if (problem.isEmpty()) return true;
    ShowCheckError(problem);
    return false;
}

// Leaves the page only after its check passes. The following page is then prepared before it is
// shown, and the button states come last because they depend on what was filled in.
void TWizardForm::NextButtonClick() {
    const int step = CurrentStep();
    // The last page has no successor, so a call there must not move the index past the end of the
    // stack.
    if (step == ReadyStep || !CheckStep()) return;
    if (step == ProjectStep) {
        // The project's name, with ".exe" (and "64.exe") for its last four characters.
        const QString name = QString::fromStdString(std::string(FileNamePart(ProjectName->text().toStdString())));
        // CheckStep has just made sure that the name ends in the four characters ".cvp":
        // "Shop.cvp" has 8, the first 4 are kept, and the results are "Shop.exe" and "Shop64.exe".
        // Both names are derived anew each time the project page is left with Next, replacing what
        // the fields held; the ARM64 name is left alone.
        const QString base = name.left(std::max<qsizetype>(0, name.size() - 4));
        ExeName->setText(base + QStringLiteral(".exe"));
        ExeName64->setText(base + QStringLiteral("64.exe"));
    }
    const int next = step + 1;
    // Has to run before the state of Next is worked out below, because that reads the main class
    // field.
    if (next == MainClassStep) ProposeMainClass();
    ShowStep(next);
    BackButton->setEnabled(true);
    FinishButton->setEnabled(next == ReadyStep);
    // Overrides whatever the change handlers set during the calls above. Next stays off on the
    // last page, on the main class page while no class is known, and on the JAR page while the
    // list is empty; there the handlers switch it on as input arrives. The executable page needs
    // no such test, since its name was filled in just now.
    NextButton->setEnabled(next != ReadyStep && (next != MainClassStep || !MainClass->text().isEmpty()) &&
                           (next != JarStep || JarFiles->count() > 0));
    if (next == ExecutableStep)
        ExeName->setFocus();
    else if (next == MainClassStep)
        MainClass->setFocus();
}

// Goes back without a check, so incomplete input on the current page is no obstacle; it is checked
// when the user comes forward again.
void TWizardForm::BackButtonClick() {
    const int step = CurrentStep();
    if (step == ProjectStep) return;
    ShowStep(step - 1);
    BackButton->setEnabled(step - 1 != ProjectStep);
    // The page returned to passed its check when it was left, so Next can be enabled without
    // looking at it, even when the page just left had it disabled.
    NextButton->setEnabled(true);
    // Finish belongs to the last page alone. Turning it off here forces changed input back through
    // the checks before the dialog can be accepted.
    FinishButton->setEnabled(false);
}

// Turns the page and nothing more; each caller sets the button states itself.
void TWizardForm::ShowStep(int step) { TabSheets->setCurrentIndex(step); }

void TWizardForm::ProjectBrowseClick() {
    // Cancelling keeps the path chosen before. A new path goes through setText, whose signal
    // enables Next.
    if (OpenProjectDialog->exec() == QDialog::Accepted && !OpenProjectDialog->selectedFiles().isEmpty())
        ProjectName->setText(QDir::cleanPath(OpenProjectDialog->selectedFiles().constFirst()));
}

void TWizardForm::IconBrowseClick() {
    if (OpenIconDialog->exec() == QDialog::Accepted && !OpenIconDialog->selectedFiles().isEmpty())
        IconName->setText(QDir::cleanPath(OpenIconDialog->selectedFiles().constFirst()));
}

void TWizardForm::AddJarButtonClick() {
    if (OpenJarDialog->exec() == QDialog::Accepted && !OpenJarDialog->selectedFiles().isEmpty())
        JarFiles->addItem(QDir::cleanPath(OpenJarDialog->selectedFiles().constFirst()));
    // Also runs after a cancelled dialog, which does no harm because the state is worked out from
    // the list's count.
    UpdateNextAfterJarChange();
}

void TWizardForm::RemoveJarButtonClick() {
    // Deleting an item also takes it out of its list widget. selectedItems() returns a separate
    // list of pointers, so the loop is not disturbed while the widget shrinks.
    qDeleteAll(JarFiles->selectedItems());
    UpdateNextAfterJarChange();
}

// Fills in the main class from the first JAR, in list order, whose manifest can be read. It runs
// each time the main class page is entered from the JAR page, so a proposal follows changes to the
// JAR list. When no JAR supplies one, the field keeps its text.
void TWizardForm::ProposeMainClass() {
    // Text that differs from the last proposal was typed by the user and is kept. With
    // "com.a.Main" proposed, an edit to "com.a.Tool" stays, while an untouched "com.a.Main" or a
    // cleared field may be filled again.
    if (!MainClass->text().isEmpty() && MainClass->text() != proposedMainClass_) return;
    for (int row = 0; row < JarFiles->count(); ++row) {
        // A fresh object for each JAR, so nothing read from one file can carry over to the next.
        corvane::Project manifest;
        try {
            if (!manifest.ReadJarManifest(JarFiles->item(row)->text().toStdString())) continue;
        } catch (const CppException&) {
            continue;  // a library JAR without a manifest, or one that cannot be read
        }
        // Remembered so that the next visit can tell this proposal from the user's own text.
        proposedMainClass_ = QString::fromStdString(manifest.AppClass);
        MainClass->setText(proposedMainClass_);
        return;
    }
}

void TWizardForm::UpdateNextAfterJarChange() { NextButton->setEnabled(JarFiles->count() > 0); }

void TWizardForm::ProjectNameChange() { NextButton->setEnabled(!ProjectName->text().isEmpty()); }

// Also fires while NextButtonClick fills in the name with the project page still showing; the
// state set here is then replaced at the end of that method.
void TWizardForm::ExeNameChange() { NextButton->setEnabled(!ExeName->text().isEmpty()); }

void TWizardForm::MainClassChange() { NextButton->setEnabled(!MainClass->text().isEmpty()); }

}  // namespace corvane::editor
