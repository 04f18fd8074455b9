// The Classpath page: the class path and the embedded JAR list, with buttons
// that append files and folders.
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/pages/BrowseForFolder.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

namespace {

QLabel* NewNote(const char* name, const char* text) {
    auto* note = Named(new QLabel(QString::fromUtf8(text)), name);
    note->setWordWrap(true);
    return note;
}

// A tab with its note, its list and the two append buttons beside the list.
QWidget* NewListTab(const char* name, QLabel* note, QPlainTextEdit* list, QPushButton* addJar, QPushButton* addFolder) {
    auto* tab = Named(new QWidget, name);
    auto* layout = new QGridLayout(tab);
    layout->addWidget(note, 0, 0, 1, 2);
    layout->addWidget(list, 1, 0, 3, 1);
    layout->addWidget(addJar, 1, 1);
    layout->addWidget(addFolder, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    return tab;
}

void AppendEntries(QPlainTextEdit* edit, const std::vector<std::string>& entries) {
    edit->setPlainText(QString::fromStdString(AppendListEntries(edit->toPlainText().toStdString(), entries)));
}

}  // namespace

QWidget* TMainForm::BuildClassesPage() {
    QVBoxLayout* body = nullptr;
    Classes = NewPage("Classes", QStringLiteral("Classpath"), body);

    ClasspathTabSheets = Named(new QTabWidget, "ClasspathTabSheets");
    Classpath = NewListEdit("Classpath");
    ClasspathAddJar = Named(new QPushButton(QStringLiteral("Add &JAR file..")), "ClasspathAddJar");
    ClasspathAddFolder = Named(new QPushButton(QStringLiteral("Add &folder...")), "ClasspathAddFolder");
    DelimitLabel = NewNote("DelimitLabel",
                           "Note: Multiple entries should be delimited by semi-colons. Each entry could be a JAR/ZIP "
                           "file or a directory. For directories, all JAR/ZIP files in that directory and "
                           "subdirectories will be dynamically appended to the final classpath at runtime.");
    ClasspathTab = NewListTab("ClasspathTab", DelimitLabel, Classpath, ClasspathAddJar, ClasspathAddFolder);
    ClasspathTabSheets->addTab(ClasspathTab, QStringLiteral("Classpath"));

    JarFiles = NewListEdit("JarFiles");
    EmbedAddJar = Named(new QPushButton(QStringLiteral("Add &JAR file..")), "EmbedAddJar");
    EmbedAddFolder = Named(new QPushButton(QStringLiteral("Add &folder...")), "EmbedAddFolder");
    JarDelimitLabel = NewNote("JarDelimitLabel",
                              "Note: Multiple entries should be delimited by semi-colons. Each entry could be a "
                              "JAR/ZIP file or a directory. For directories, all JAR/ZIP files in that directory and "
                              "subdirectories will be dynamically embedded to the executable during generation.");
    EmbeddedJarTab = NewListTab("EmbeddedJarTab", JarDelimitLabel, JarFiles, EmbedAddJar, EmbedAddFolder);
    ExtractJarsLocal =
        NewDropDown("ExtractJarsLocal", {"Application folder", "Application temp folder", "System temp folder"});
    DeleteJars = Named(new QCheckBox(QStringLiteral("&Delete when application terminates")), "DeleteJars");
    auto* embeddedLayout = static_cast<QGridLayout*>(EmbeddedJarTab->layout());
    embeddedLayout->addLayout(NewRow({new QLabel(QStringLiteral("Extract to: ")), ExtractJarsLocal, DeleteJars, nullptr}),
                              4, 0, 1, 2);
    ClasspathTabSheets->addTab(EmbeddedJarTab, QStringLiteral("Embedded JAR files"));
    body->addWidget(ClasspathTabSheets, 1);

    connect(Classpath, &QPlainTextEdit::textChanged, this, &TMainForm::Validate);
    connect(JarFiles, &QPlainTextEdit::textChanged, this, &TMainForm::Validate);
    connect(ExtractJarsLocal, &QComboBox::currentIndexChanged, this, &TMainForm::Validate);
    connect(DeleteJars, &QCheckBox::toggled, this, &TMainForm::Validate);
    connect(ClasspathAddJar, &QPushButton::clicked, this, &TMainForm::ClasspathAddJarClick);
    connect(ClasspathAddFolder, &QPushButton::clicked, this, &TMainForm::ClasspathAddFolderClick);
    connect(EmbedAddJar, &QPushButton::clicked, this, &TMainForm::EmbedAddJarClick);
    connect(EmbedAddFolder, &QPushButton::clicked, this, &TMainForm::EmbedAddFolderClick);
    return Classes;
}

void TMainForm::AddJarEntries(QPlainTextEdit* edit) {
    if (!RunFileDialog(OpenJarDialog))
        return;
    std::vector<std::string> entries;
    std::string last;
    for (const QString& file : OpenJarDialog->selectedFiles()) {
        last = file.toStdString();
        entries.push_back(MakeRelativeToProject(last));
    }
    AppendEntries(edit, entries);
    WriteCurrentDir(std::string(FolderOf(last)));
    ValidateProject(true);
    edit->setFocus(Qt::OtherFocusReason);
}

void TMainForm::AddFolderEntry(QPlainTextEdit* edit) {
    const std::optional<std::string> folder =
        BrowseForFolder(this, ReadCurrentDir(), QStringLiteral("Please select folders"));
    if (!folder)
        return;
    AppendEntries(edit, {MakeRelativeToProject(*folder)});
    WriteCurrentDir(*folder);
    ValidateProject(true);
    edit->setFocus(Qt::OtherFocusReason);
}

void TMainForm::ClasspathAddJarClick() { AddJarEntries(Classpath); }

void TMainForm::ClasspathAddFolderClick() { AddFolderEntry(Classpath); }

void TMainForm::EmbedAddJarClick() { AddJarEntries(JarFiles); }

void TMainForm::EmbedAddFolderClick() { AddFolderEntry(JarFiles); }

}  // namespace corvane::editor
