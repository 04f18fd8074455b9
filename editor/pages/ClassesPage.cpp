/*
 * Builds the two-tab page for the class path and the embedded JAR list, and moves their values
 * between a project and the controls. The add buttons of both tabs end in the same two methods,
 * which take the target list as a parameter. A dialog supplies paths, EntriesFor turns them into
 * the names that list may hold, and AppendEntries writes them and notifies. These methods change
 * only the controls, and Store is what copies the controls into a project.
 */
#include "editor/pages/ClassesPage.h"

#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/BrowseForFolder.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"

namespace corvane::editor {

namespace {

namespace JarExtraction = contract::JarExtraction;

// Word wrap lets the long note break over several lines; without it the label would ask for the
// width of its whole text.
QLabel* NewNote(const char* name, const char* text) {
    auto* note = Named(new QLabel(QString::fromUtf8(text)), name);
    note->setWordWrap(true);
    return note;
}

// A tab with its note, its list and the two append buttons beside the list.
QWidget* NewListTab(const char* name, QLabel* note, QPlainTextEdit* list, QPushButton* addJar, QPushButton* addFolder) {
    // The list spans rows 1 to 3 while the buttons take rows 1 and 2, so the stretch on row 3
    // absorbs spare height and keeps the buttons at the top. The rows from 4 on stay free for the
    // caller.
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

}  // namespace

// Both "Add JAR" buttons share the one OpenJarDialog, so a name filter picked while filling one
// list is still picked for the other.
ClassesPage::ClassesPage(PageHost& host)
    : ProjectPage("Classes", QStringLiteral("Classpath"), host),
      OpenJarDialog(this, "OpenJarDialog", QStringLiteral("Open JAR/ZIP file"),
                    QStringLiteral("JAR file (*.jar);;ZIP file (*.zip)"), QFileDialog::ExistingFiles,
                    QFileDialog::AcceptOpen) {
    ClasspathTabSheets = Named(new QTabWidget, "ClasspathTabSheets");
    Classpath = NewListEdit("Classpath");
    ClasspathAddJar = Named(new QPushButton(QStringLiteral("Add &JAR file...")), "ClasspathAddJar");
    ClasspathAddFolder = Named(new QPushButton(QStringLiteral("Add &folder...")), "ClasspathAddFolder");
    DelimitLabel = NewNote("DelimitLabel",
                           "Note: Multiple entries should be delimited by semi-colons. Each entry could be a JAR/ZIP "
                           "file or a directory. For directories, all JAR/ZIP files in that directory and "
                           "subdirectories will be dynamically appended to the final classpath at runtime.");
    ClasspathTab = NewListTab("ClasspathTab", DelimitLabel, Classpath, ClasspathAddJar, ClasspathAddFolder);
    ClasspathTabSheets->addTab(ClasspathTab, QStringLiteral("Classpath"));

    JarFiles = NewListEdit("JarFiles");
    EmbedAddJar = Named(new QPushButton(QStringLiteral("Add &JAR file...")), "EmbedAddJar");
    EmbedAddFolder = Named(new QPushButton(QStringLiteral("Add &folder...")), "EmbedAddFolder");
    JarDelimitLabel = NewNote("JarDelimitLabel",
                              "Note: Multiple entries should be delimited by semi-colons. Each entry could be a "
                              "JAR/ZIP file or a directory. For directories, all JAR/ZIP files in that directory and "
                              "subdirectories will be dynamically embedded to the executable during generation.");
    EmbeddedJarTab = NewListTab("EmbeddedJarTab", JarDelimitLabel, JarFiles, EmbedAddJar, EmbedAddFolder);
    ExtractJarsLocal = NewDropDown("ExtractJarsLocal", {{"Application folder", JarExtraction::AppFolder},
                                                        {"Application temp folder", JarExtraction::AppTempFolder},
                                                        {"System temp folder", JarExtraction::SystemTempFolder}});
    DeleteJars = Named(new QCheckBox(QStringLiteral("&Delete when application terminates")), "DeleteJars");
    // The cast holds because NewListTab gives its tab a QGridLayout; changing the layout type
    // there would break it. The extraction controls go into rows 4 and 5, just below the list.
    auto* embeddedLayout = static_cast<QGridLayout*>(EmbeddedJarTab->layout());
    embeddedLayout->addLayout(NewRow({new QLabel(QStringLiteral("Extract to: ")), ExtractJarsLocal, nullptr}), 4, 0, 1,
                              2);
    embeddedLayout->addWidget(DeleteJars, 5, 0, 1, 2);
    ClasspathTabSheets->addTab(EmbeddedJarTab, QStringLiteral("Embedded JAR files"));
    Body()->addWidget(ClasspathTabSheets, 1);

    NotifyOn(Classpath, JarFiles, ExtractJarsLocal, DeleteJars);
    connect(ClasspathAddJar, &QPushButton::clicked, this, &ClassesPage::ClasspathAddJarClick);
    connect(ClasspathAddFolder, &QPushButton::clicked, this, &ClassesPage::ClasspathAddFolderClick);
    connect(EmbedAddJar, &QPushButton::clicked, this, &ClassesPage::EmbedAddJarClick);
    connect(EmbedAddFolder, &QPushButton::clicked, this, &ClassesPage::EmbedAddFolderClick);
}

void ClassesPage::LoadControls(const Project& project) {
    SetList(JarFiles, project.EmbeddedJars);
    SetFlag(DeleteJars, project.DeleteJars);
    SetChoice(ExtractJarsLocal, project.ExtractJarsLocal);
    SetList(Classpath, project.Classpath);
}

void ClassesPage::Store(Project& project) const {
    project.Classpath = ListOf(Classpath);
    project.EmbeddedJars = ListOf(JarFiles);
    project.DeleteJars = Flag(DeleteJars);
    project.ExtractJarsLocal = Choice<JarExtraction::type>(ExtractJarsLocal);
}

void ClassesPage::ShowClasspathTab() { ClasspathTabSheets->setCurrentWidget(ClasspathTab); }

// Keeps the order of `paths` and reports all rejected ones in a single message after the loop. A
// rejected path does not stop the others: with three files chosen for the class path and one that
// cannot be made relative, two entries are returned and the message names the third.
std::vector<std::string> ClassesPage::EntriesFor(const QPlainTextEdit* edit, const QStringList& paths) {
    const std::string& projectFile = Host().WorkingProject().ProjectFile;
    std::vector<std::string> entries;
    QStringList unnamed;
    for (const QString& path : paths) {
        std::optional<std::string> entry = PathFromProjectFolder(projectFile, path.toStdString());
        // This fallback gives the embedded list an entry for every path, so `unnamed` can only
        // fill up for the class path. That is why both messages below speak of the class path
        // alone.
        if (!entry && edit == JarFiles) entry = path.toStdString();
        if (entry)
            entries.push_back(*entry);
        else
            unnamed << path;
    }
    if (unnamed.isEmpty()) return entries;
    if (projectFile.empty())
        ShowError(this, QStringLiteral("The project has no folder yet. Save the project first: the classpath names "
                                       "its files relative to the project folder."));
    else
        ShowError(this, QStringLiteral("The classpath names its files relative to the project folder, which is on "
                                       "another drive than:\n\n%1\n\nCopy the files below the project folder first.")
                            .arg(unnamed.join(QLatin1Char('\n'))));
    return entries;
}

void ClassesPage::AppendEntries(QPlainTextEdit* edit, const std::vector<std::string>& entries) {
    // Reached with nothing to add when EntriesFor rejected every path; the text, the change state
    // and the focus then stay as they were.
    if (entries.empty()) return;
    // Existing text goes through AppendListEntries together with the new entries, because
    // setPlainText replaces the whole document. It also clears the undo history of the control.
    edit->setPlainText(QString::fromStdString(AppendListEntries(edit->toPlainText().toStdString(), entries)));
    Notify();
    edit->setFocus(Qt::OtherFocusReason);
}

void ClassesPage::AddJarEntries(QPlainTextEdit* edit) {
    if (!RunFileDialog(OpenJarDialog.Get(), Host().BrowseFolder())) return;
    const QStringList files = OpenJarDialog->selectedFiles();
    // constLast needs a non-empty list, which RunFileDialog guarantees by returning true only when
    // something was selected.
    Host().RememberBrowseFolder(std::string(FolderOf(files.constLast().toStdString())));
    AppendEntries(edit, EntriesFor(edit, files));
}

void ClassesPage::AddFolderEntry(QPlainTextEdit* edit) {
    const std::optional<std::string> folder =
        BrowseForFolder(window(), Host().BrowseFolder(), QStringLiteral("Please select folders"));
    if (!folder) return;
    // Here the chosen folder itself is remembered, not its parent. This happens before EntriesFor
    // runs, so the folder is remembered even if it is then rejected.
    Host().RememberBrowseFolder(*folder);
    AppendEntries(edit, EntriesFor(edit, {QString::fromStdString(*folder)}));
}

// The click handlers differ only in the method and the list they pass on. The pointer matters
// beyond being the target, since EntriesFor compares it with JarFiles to choose the naming rule.
void ClassesPage::ClasspathAddJarClick() { AddJarEntries(Classpath); }

void ClassesPage::ClasspathAddFolderClick() { AddFolderEntry(Classpath); }

void ClassesPage::EmbedAddJarClick() { AddJarEntries(JarFiles); }

void ClassesPage::EmbedAddFolderClick() { AddFolderEntry(JarFiles); }

}  // namespace corvane::editor
