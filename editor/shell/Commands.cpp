// Project commands of the main window: new, open, save, save as, recent projects.
#include <QAction>
#include <QMenu>

#include "core/project/Errors.h"
#include "core/project/ReportError.h"
#include "editor/pages/ExecutablePage.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/shell/ImageList.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

std::string FolderOfChosen(const std::string& path) { return std::string(FolderOf(path)); }

// "Shop.cvp" -> "Shop.exe": the extension of the file name part is replaced.
std::string ExecutableNameFor(const std::string& projectPath) {
    // The folder goes first, so a dot in a folder's name is never taken for the extension. Only
    // the last extension is replaced: "Shop.v2.cvp" gives "Shop.v2.exe", and a name without a dot
    // just gains ".exe".
    std::string name(FileNamePart(projectPath));
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".exe";
}

std::string WithoutExtension(std::string_view fileName) {
    // "Shop.exe" gives "Shop"; a name without a dot comes back whole.
    const std::size_t dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

}  // namespace

// True means the caller may replace the working project. The commands that do so ask here first
// and stop on false.
bool TMainForm::QuerySave() {
    if (!WorkingProject.Modified) return true;
    const auto answer = AskConfirmation(
        this, QStringLiteral("You have made some updates to this project.\nWould you like to save the project?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // NoButton counts as Cancel, so changes are dropped only after an explicit No.
    if (answer == QMessageBox::Cancel || answer == QMessageBox::NoButton) return false;
    // Yes goes on only when the project was written: a cancelled Save dialog
    // or a failed save keeps it instead of losing the changes.
    if (answer == QMessageBox::Yes) return SaveProjectExecute();
    return true;
}

void TMainForm::NewProjectExecute() {
    if (!QuerySave()) return;
    OpenDialog->setWindowTitle(QStringLiteral("New Project"));
    OpenDialog->setFileMode(QFileDialog::AnyFile);
    OpenDialog->setDirectory(QString::fromStdString(ReadCurrentDir()));
    OpenDialog->selectFile(QStringLiteral("Project"));
    std::string path;
    // No returns to the dialog for another name, Yes goes on with the existing path, and any other
    // answer gives up the command with the working project unchanged.
    for (;;) {
        if (OpenDialog->exec() != QDialog::Accepted || OpenDialog->selectedFiles().isEmpty()) return;
        path = ChosenPath(OpenDialog.Get());
        if (!platform::GetFileAttributes(path)) break;
        const auto answer = AskConfirmation(
            this, QStringLiteral("This project file already exists!\n\nAre you sure you want to overwrite it?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes) break;
        if (answer != QMessageBox::No) return;
    }
    // This sets up the record in memory; the chosen file is written by SaveProjectFile.
    CreateNewProject(path);
    WriteCurrentDir(FolderOfChosen(path));
}

void TMainForm::CreateNewProject(const std::string& path) {
    // Reset comes first, since it would clear the two names set below.
    WorkingProject.Reset();
    // A full path keeps naming the same file when the process's current directory changes.
    WorkingProject.ProjectFile = platform::FullPath(path);
    WorkingProject.TargetExe = ExecutableNameFor(path);
    ShowReplacedProject(false);
}

void TMainForm::OpenProjectExecute() {
    if (!QuerySave()) return;
    OpenDialog->setWindowTitle(QStringLiteral("Open Project"));
    OpenDialog->setFileMode(QFileDialog::ExistingFile);
    if (!RunFileDialog(OpenDialog.Get(), ReadCurrentDir())) return;
    const std::string path = ChosenPath(OpenDialog.Get());
    OpenProjectFile(path);
    // Runs after a failed load too, so the next dialog starts in the folder the user last chose.
    WriteCurrentDir(FolderOfChosen(path));
}

void TMainForm::OpenProjectFile(const std::string& path) {
    // Load resets the record before it reads; on failure the previous record
    // comes back, so it keeps matching the pages (and their message tabs).
    const Project previous = WorkingProject;
    try {
        WorkingProject.Load(platform::FullPath(path));
    } catch (const CppException& error) {
        // Returning from here skips both calls below, so a file that can't be loaded neither
        // replaces what is shown nor enters the recent projects.
        WorkingProject = previous;
        ReportError(error, nullptr);
        return;
    }
    ShowReplacedProject(false);
    AddRecentProject(path);
}

bool TMainForm::SaveProjectExecute() {
    // A project without a file needs a name first; the Save As path ends in SaveProjectFile as
    // well, so both report success the same way.
    if (WorkingProject.ProjectFile.empty()) return SaveAsProjectExecute();
    SaveDialog->selectFile(QString::fromStdString(WorkingProject.ProjectFile));
    return SaveProjectFile(WorkingProject.ProjectFile);
}

bool TMainForm::SaveAsProjectExecute() {
    SaveDialog->setDirectory(QString::fromStdString(ProjectFolder()));
    // Proposes the executable's name without its extension, "Shop" for "Shop.exe". It asks the
    // page rather than WorkingProject.TargetExe, which receives edits only when PagesToProject
    // runs.
    SaveDialog->selectFile(QString::fromStdString(WithoutExtension(FileNamePart(executable_->ExecutableName()))));
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty()) return false;
    const std::string path = ChosenPath(SaveDialog.Get());
    WriteCurrentDir(FolderOfChosen(path));
    return SaveProjectFile(path);
}

bool TMainForm::SaveProjectFile(const std::string& path) {
    // Comes before PagesToProject, so that anything it changes on the pages is part of what is
    // saved.
    ShortenIconPath(path);
    // Until this call the record lacks the edits made on the pages, and Save would write the old
    // values.
    PagesToProject(WorkingProject);
    try {
        WorkingProject.Save(path);
    } catch (const CppException& error) {
        ReportError(error, nullptr);
        // QuerySave passes this false on, which stops the command that was about to replace the
        // project.
        return false;
    }
    AddRecentProject(path);
    // Problems found here don't undo the save: the result is true once the file is written.
    ValidateProject(false);
    return true;
}

void TMainForm::UpdateRecentMenu() {
    // Settings count from 1 and the list from 0, so RecentList[0] is "RecentProject1".
    for (std::size_t i = 0; i < RecentList.size(); ++i)
        RecentList[i] = ReadSetting("RecentProject" + std::to_string(i + 1));
    RecentProjects->clear();
    for (std::size_t i = 0; i < RecentList.size(); ++i) {
        if (RecentList[i].empty()) continue;
        QAction* item =
            RecentProjects->addAction(CommandImage(RecentProjectImage), QString::fromStdString(RecentList[i]));
        // The tag is the index in RecentList, not the place in the menu. With the first entry
        // empty, the top menu item has tag 1.
        const int tag = static_cast<int>(i);
        connect(item, &QAction::triggered, this, [this, tag] { RecentProjectClick(tag); });
    }
    RecentProjects->setEnabled(!RecentProjects->isEmpty());
}

// Leaves out unused places and keeps the list's order, in which the latest added project is first.
std::vector<std::string> TMainForm::RecentProjectFiles() const {
    std::vector<std::string> files;
    for (const std::string& path : RecentList)
        if (!path.empty()) files.push_back(path);
    return files;
}

void TMainForm::RecentProjectClick(int tag) {
    if (QuerySave()) OpenProjectFile(RecentList[static_cast<std::size_t>(tag)]);
}

void TMainForm::AddRecentProject(const std::string& path) {
    // Reads the settings again before changing the list, so the entries written back below build
    // on what is stored now.
    for (std::size_t i = 0; i < RecentList.size(); ++i)
        RecentList[i] = ReadSetting("RecentProject" + std::to_string(i + 1));
    // A path already listed keeps its place and nothing is written. The comparison is by exact
    // text, so two spellings of one path count as two projects.
    for (const std::string& entry : RecentList)
        if (entry == path) return;
    // Runs from the end so that each entry is copied before it is overwritten, and the last one
    // drops out. In a list of three holding A, B, C, adding N gives N, A, B.
    for (std::size_t i = RecentList.size() - 1; i > 0; --i) RecentList[i] = RecentList[i - 1];
    RecentList[0] = path;
    for (std::size_t i = 0; i < RecentList.size(); ++i)
        if (!RecentList[i].empty()) WriteSetting("RecentProject" + std::to_string(i + 1), RecentList[i]);
    UpdateRecentMenu();
}

}  // namespace corvane::editor
