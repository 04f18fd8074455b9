#pragma once

#include <string>
#include <vector>

#include <QStringList>

#include "editor/pages/FileDialogs.h"
#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace corvane::editor {

// The Classpath page: the class path and the embedded JAR list, each with
// buttons that append files and folders.
class ClassesPage : public ProjectPage {
    Q_OBJECT

public:
    explicit ClassesPage(PageHost& host);

    void Store(corvane::Project& project) const override;

    void ShowClasspathTab();

    void AddJarEntries(QPlainTextEdit* edit);
    void AddFolderEntry(QPlainTextEdit* edit);
    void ClasspathAddJarClick();
    void ClasspathAddFolderClick();
    void EmbedAddJarClick();
    void EmbedAddFolderClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    // How `edit` names the chosen `paths`: relative to the project folder.
    // The class path has no other form (the launcher runs on other computers),
    // so a path without one is left out and the user is told; the embedded
    // list, read on this computer, keeps such a path whole.
    std::vector<std::string> EntriesFor(const QPlainTextEdit* edit, const QStringList& paths);
    // Appends `entries`, if any, and tells of the change.
    void AppendEntries(QPlainTextEdit* edit, const std::vector<std::string>& entries);

    QTabWidget* ClasspathTabSheets = nullptr;
    QWidget* ClasspathTab = nullptr;
    QWidget* EmbeddedJarTab = nullptr;
    QLabel* DelimitLabel = nullptr;
    QLabel* JarDelimitLabel = nullptr;
    QPlainTextEdit* Classpath = nullptr;
    QPushButton* ClasspathAddJar = nullptr;
    QPushButton* ClasspathAddFolder = nullptr;
    QPlainTextEdit* JarFiles = nullptr;
    QPushButton* EmbedAddJar = nullptr;
    QPushButton* EmbedAddFolder = nullptr;
    QComboBox* ExtractJarsLocal = nullptr;
    QCheckBox* DeleteJars = nullptr;
    LazyFileDialog OpenJarDialog;
};

}  // namespace corvane::editor
