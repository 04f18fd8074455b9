// The main window: commands, the save question, recent projects, the tree and
// the form's names.
#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeWidget>

#include "EditorTestSupport.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TGenerateForm.h"
#include "platform/Files.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// A path counts as present when the platform layer returns attributes for it, and as absent when
// the result is empty. The tests use this to tell a project that is set up in the form from one
// that has been written to disk.
bool Exists(const QString& path) { return corvane::platform::GetFileAttributes(path.toStdString()).has_value(); }

// Takes the captions in menu order, so comparing the list checks the order and the number of
// entries as well as the paths.
QStringList RecentCaptions(const TMainForm& form) {
    QStringList captions;
    for (const QAction* action : Find<QMenu>(form, "RecentProjects")->actions()) captions << action->text();
    return captions;
}

// Writes a project straight to disk without touching the form. AppClass serves as a marker: a test
// reads it back from the form to see which file was loaded.
void SaveProjectFile(const QString& path, const std::string& appClass) {
    corvane::Project project = ValidProject("");
    project.AppClass = appClass;
    project.Save(path.toStdString());
}

}  // namespace

// Drives a real main window through key presses, triggered actions, mouse clicks and direct calls,
// then reads the result from widgets found by object name, from stored settings or from files. A
// modal dialog blocks the command that opens it, so its answer has to be queued before the command
// runs, and several answers have to be queued in the order in which their dialogs appear. Every
// test gets a new folder and a new window from init.
class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Settings are prepared before the form is built, because a new TMainForm takes stored
    // settings over at construction, as viewSettingsAreRemembered shows. Clearing the recent
    // projects keeps one test's list out of the next.
    void init() {
        ClearRecentProjects();
        folder = std::make_unique<Folder>();
        WriteCurrentDir(folder->StdPath());
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
    }
    // Modified is cleared first so that no pending edit can raise the save question during
    // teardown. The form goes before the two counts are taken, so a dialog raised while it is
    // destroyed is counted too. The folder stays until the next init replaces it, so it outlives
    // the form.
    void cleanup() {
        form->WorkingProject.Modified = false;
        form.reset();
        // A handler left in the queue means that a dialog the test expected did not appear.
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void newProjectExistsOnlyAfterSave() {
        const QString path = folder->Path("Shop.cvp");
        QString title;
        ChooseInNextFileDialog({path}, &title);
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("New Project"));
        QCOMPARE(form->windowTitle(), "Corvane - " + path);
        // The executable name comes from the project's file name: Shop.cvp gives Shop.exe.
        QCOMPARE(Find<QLineEdit>(*form, "TargetExe")->text(), QStringLiteral("Shop.exe"));
        // Choosing a name fills in the form but writes nothing; the file has to wait for Ctrl+S
        // below.
        QVERIFY(!Exists(path));
        // init stored this same folder, so the check shows that the remembered folder is still the
        // project's own after the choice.
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), folder->Path());
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 0);

        // An edit marks the project as modified, which the title shows by a trailing asterisk;
        // saving takes it away again.
        Retype(Find<QLineEdit>(*form, "AppClass"), "a.Main");
        QCOMPARE(form->windowTitle(), "Corvane - " + path + "*");
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(Exists(path));
        QCOMPARE(form->windowTitle(), "Corvane - " + path);
        QCOMPARE(RecentCaptions(*form), QStringList{path});
    }

    void newOnAnExistingFileAsksAgain() {
        SaveProjectFile(folder->Path("old.cvp"), "old.Main");
        form->OpenProjectFile(folder->StdPath("old.cvp"));

        MessageBoxSeen seen;
        // Three answers are used up in order: the file dialog picks old.cvp, the message box
        // refuses the overwrite, and the file dialog that comes back is cancelled. Without the
        // third answer the second file dialog would meet no handler.
        ChooseInNextFileDialog({folder->Path("old.cvp")});
        AnswerNextMessageBox(QMessageBox::No, &seen);
        ChooseInNextFileDialog({});  // shown again, then cancelled
        Find<QAction>(*form, "NewProject")->trigger();
        QCOMPARE(seen.title, QStringLiteral("Confirmation"));
        QCOMPARE(seen.text,
                 QStringLiteral("This project file already exists!\n\nAre you sure you want to overwrite it?"));
        // Backing out leaves the open project in the form.
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("old.Main"));

        ChooseInNextFileDialog({folder->Path("old.cvp")});
        AnswerNextMessageBox(QMessageBox::Yes);
        Find<QAction>(*form, "NewProject")->trigger();
        // The file on disk still says old.Main, so an empty field shows that the form was reset
        // for a new project and not loaded from the chosen file.
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QString());
        QCOMPARE(Find<QLineEdit>(*form, "TargetExe")->text(), QStringLiteral("old.exe"));
    }

    // One edit is carried through all three answers. Both Cancel answers must leave it pending,
    // otherwise the later questions would not come up.
    void saveQuestionGuardsUnsavedChanges() {
        SaveProjectFile(folder->Path("a.cvp"), "a.Main");
        form->OpenProjectFile(folder->StdPath("a.cvp"));
        Retype(Find<QLineEdit>(*form, "AppClass"), "changed.Main");

        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Cancel, &seen);
        // No file dialog answer is queued here: Cancel has to stop the command before its open
        // dialog, and a dialog without an answer would fail the check in cleanup.
        Find<QAction>(*form, "OpenProject")->trigger();
        QCOMPARE(seen.text,
                 QStringLiteral("You have made some updates to this project.\nWould you like to save the project?"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("changed.Main"));

        // Closing the window: Cancel keeps it open.
        AnswerNextMessageBox(QMessageBox::Cancel);
        // QWidget::close returns false when the close event is refused, which is how the cancelled
        // question shows up here.
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());

        // Yes saves, then goes on.
        SaveProjectFile(folder->Path("b.cvp"), "b.Main");
        AnswerNextMessageBox(QMessageBox::Yes);
        QString title;
        // Queued after the Yes, because the save question comes before the open dialog.
        ChooseInNextFileDialog({folder->Path("b.cvp")}, &title);
        Find<QAction>(*form, "OpenProject")->trigger();
        QCOMPARE(title, QStringLiteral("Open Project"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("b.Main"));
        // Reading a.cvp back from disk proves that Yes wrote the edit before b.cvp took its place
        // in the form.
        corvane::Project saved;
        saved.Load(folder->StdPath("a.cvp"));
        QCOMPARE(saved.AppClass, std::string("changed.Main"));
    }

    // The icon is typed with its full path but lies in the same folder as Shop.cvp, so saving
    // shortens it to app.ico. The field and the saved file must both hold the short form.
    void saveKeepsAnIconBesideTheProjectByName() {
        folder->WriteIcon("app.ico");
        form->CreateNewProject(folder->StdPath("Shop.cvp"));
        Retype(Find<QLineEdit>(*form, "AppIcon"), folder->Path("app.ico"));
        form->SaveProjectExecute();
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), QStringLiteral("app.ico"));
        corvane::Project saved;
        saved.Load(folder->StdPath("Shop.cvp"));
        QCOMPARE(saved.AppIcon, std::string("app.ico"));
    }

    void saveAsOffersTheExecutableName() {
        form->CreateNewProject(folder->StdPath("Shop.cvp"));
        Retype(Find<QLineEdit>(*form, "TargetExe"), "store.exe");
        QString offered;
        // The handler runs inside trigger(), while the dialog is open, so capturing the local by
        // reference is sound. Rejecting the dialog ends its modal loop and lets trigger() return.
        OnNextModal([&offered](QWidget* widget) {
            auto* dialog = static_cast<QFileDialog*>(widget);
            // fileNameEdit is the object name of the name field inside Qt's own file dialog
            // widget, so this lookup depends on Qt's dialog being used instead of the system's.
            offered = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            static_cast<QDialog*>(dialog)->reject();
        });
        Find<QAction>(*form, "SaveAsProject")->trigger();
        // The suggestion follows the edited executable name without its suffix, so store.exe gives
        // store and not Shop.
        QCOMPARE(offered, QStringLiteral("store"));
    }

    void recentProjectsKeepFourNewestFirst() {
        QStringList paths;
        for (int i = 1; i <= 5; ++i) {
            paths << folder->Path(QStringLiteral("p%1.cvp").arg(i));
            SaveProjectFile(paths.constLast(), "p.Main");
            form->OpenProjectFile(paths.constLast().toStdString());
        }
        // Indexes start at 0, so paths[4] is p5.cvp. After five openings the list reads p5, p4,
        // p3, p2, and p1 has dropped out.
        QCOMPARE(RecentCaptions(*form), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
        // Opening p3.cvp again leaves it in third place; a project already on the list is not
        // moved to the front.
        form->OpenProjectFile(paths[2].toStdString());
        QCOMPARE(RecentCaptions(*form), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
        QCOMPARE(QString::fromStdString(ReadSetting("RecentProject1")), paths[4]);

        // A recent entry opens its project.
        SaveProjectFile(paths[1], "second.Main");
        Find<QMenu>(*form, "RecentProjects")->actions().at(3)->trigger();
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("second.Main"));
    }

    // The child index of a tree node matches the index of its sheet, so child(2) belongs to sheet
    // 2. A refused click has to leave both the selected node and the sheet where they were.
    void treeRefusesPagesThatDoNotApply() {
        QTreeWidgetItem* root = Find<QTreeWidget>(*form, "ProjectView")->topLevelItem(0);
        form->ShowNode(ClasspathNode);
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 2);

        // Item views receive mouse events through their viewport, and visualItemRect gives
        // coordinates relative to it. The Service node does not apply yet, so the selection must
        // return to child(2).
        QTest::mouseClick(Find<QTreeWidget>(*form, "ProjectView")->viewport(), Qt::LeftButton, {},
                          Find<QTreeWidget>(*form, "ProjectView")->visualItemRect(root->child(4)).center());
        QCOMPARE(Find<QTreeWidget>(*form, "ProjectView")->currentItem(), root->child(2));
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 2);
        QTest::mouseClick(Find<QTreeWidget>(*form, "ProjectView")->viewport(), Qt::LeftButton, {},
                          Find<QTreeWidget>(*form, "ProjectView")->visualItemRect(root).center());
        QCOMPARE(Find<QTreeWidget>(*form, "ProjectView")->currentItem(), root->child(2));

        // Allowing the program to run as a service makes child(4) apply, and the same click that
        // was refused above now reaches sheet 4.
        Click(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        QTest::mouseClick(Find<QTreeWidget>(*form, "ProjectView")->viewport(), Qt::LeftButton, {},
                          Find<QTreeWidget>(*form, "ProjectView")->visualItemRect(root->child(4)).center());
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 4);

        Click(Find<QRadioButton>(*form, "ConsoleApp"));
        // For a console program child(5) does not apply. A sheet index of 5 afterwards would mean
        // that the click had been let through.
        QTest::mouseClick(Find<QTreeWidget>(*form, "ProjectView")->viewport(), Qt::LeftButton, {},
                          Find<QTreeWidget>(*form, "ProjectView")->visualItemRect(root->child(5)).center());
        // Click showed the Executable page; no move
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 0);
        QVERIFY(root->isExpanded());
        // The root has to be open again by the time collapseItem returns, since no event loop runs
        // before the next check.
        Find<QTreeWidget>(*form, "ProjectView")->collapseItem(root);
        QVERIFY(root->isExpanded());
    }

    void generateShortcutIsTheCommand() {
        form->CreateNewProject(folder->StdPath("Shop.cvp"));
        Retype(Find<QLineEdit>(*form, "AppClass"), "a.Main");
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "a.jar");
        // Checked before the key press because the shortcut of a disabled action triggers nothing,
        // and the spy would then fail without showing the reason.
        QVERIFY(Find<QAction>(*form, "GenerateProject")->isEnabled());
        QSignalSpy spy(Find<QAction>(*form, "GenerateProject"), &QAction::triggered);
        QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
        // A count of one shows that the shortcut fires this very action, and does so once.
        QCOMPARE(spy.count(), 1);
        QVERIFY(Find<QToolBar>(*form, "ToolBar")->actions().contains(Find<QAction>(*form, "GenerateProject")));
        // The menu text carries the mnemonic and the dots, while the icon text used on the toolbar
        // has neither.
        QCOMPARE(Find<QAction>(*form, "GenerateProject")->text(), QStringLiteral("&Generate Executable..."));
        QCOMPARE(Find<QAction>(*form, "GenerateProject")->iconText(), QStringLiteral("Generate Executable"));
    }

    // Alt and a letter reach every menu command, each letter once per menu.
    void everyMenuCommandHasItsOwnMnemonic() {
        int commands = 0;
        for (const char* name : {"FileMenu", "ViewMenu", "HelpMenu"}) {
            // A new set for each menu: the same letter may occur in two menus but not twice in
            // one.
            QSet<QChar> letters;
            for (const QAction* action : Find<QMenu>(*form, name)->actions()) {
                if (action->isSeparator()) continue;
                const qsizetype at = action->text().indexOf(QLatin1Char('&'));
                // A mnemonic needs a character after the ampersand, so a text that ends in one
                // fails as well as a text without any.
                QVERIFY2(at >= 0 && at + 1 < action->text().size(), qPrintable(action->text()));
                // Case is dropped before comparing, so "&Save" and "Clo&se" would clash on s.
                const QChar letter = action->text().at(at + 1).toLower();
                // The inner parentheses make a QString first; without them the expression would
                // try to add two char pointers.
                QVERIFY2(!letters.contains(letter), qPrintable(name + (": " + action->text())));
                letters.insert(letter);
                ++commands;
            }
        }
        // Guards against an empty pass: with no entries in the menus the loops would check
        // nothing.
        QVERIFY(commands >= 12);
    }

    // Not the home folder, nor the folder of an earlier project.
    void fileDialogsStartInTheProjectFolder() {
        Folder project, elsewhere;
        corvane::Project saved = ValidProject(project.StdPath("shop.cvp"));
        saved.Save(saved.ProjectFile);
        form->OpenProjectFile(saved.ProjectFile);
        // Written after the project is opened, so the remembered folder and the project's folder
        // differ and the test can tell which one a dialog starts in.
        WriteCurrentDir(elsewhere.StdPath());
        QStringList started;
        // Notes the starting folder and cancels, so neither command changes the project. It is
        // queued once for each of the two dialogs, since a queued handler answers a single dialog.
        const auto record = [&started](QWidget* dialog) {
            started << QDir::cleanPath(static_cast<QFileDialog*>(dialog)->directory().absolutePath());
            static_cast<QDialog*>(dialog)->reject();
        };
        OnNextModal(record);
        Reveal(Find<QPushButton>(*form, "ClasspathAddJar"));
        Click(Find<QPushButton>(*form, "ClasspathAddJar"));
        OnNextModal(record);
        Find<QAction>(*form, "SaveAsProject")->trigger();
        QCOMPARE(started, QStringList({project.Path(), project.Path()}));
    }

    // Each switch is stored as soon as it is used, while the first window is still open. The
    // second and third windows show what a new start would read from those settings.
    void viewSettingsAreRemembered() {
        Find<QAction>(*form, "ShowToolbar")->trigger();
        QVERIFY(!Find<QToolBar>(*form, "ToolBar")->isVisible());
        QCOMPARE(ReadSetting("ToolBar"), std::string("0"));
        Find<QAction>(*form, "ShowStatusBar")->trigger();
        QVERIFY(!form->statusBar()->isVisible());
        Find<QAction>(*form, "ShowToolBarCaptions")->trigger();
        QCOMPARE(Find<QToolBar>(*form, "ToolBar")->toolButtonStyle(), Qt::ToolButtonIconOnly);

        TMainForm second;
        QVERIFY(!Find<QAction>(second, "ShowToolbar")->isChecked());
        QVERIFY(!Find<QAction>(second, "ShowStatusBar")->isChecked());
        QCOMPARE(Find<QToolBar>(second, "ToolBar")->toolButtonStyle(), Qt::ToolButtonIconOnly);
        for (const char* name : {"ToolBar", "ToolBarCaptions", "StatusBar"})
            WriteSetting(name, "abc");  // not a number: the default
        TMainForm third;
        QVERIFY(Find<QAction>(third, "ShowToolbar")->isChecked());
        QVERIFY(Find<QAction>(third, "ShowStatusBar")->isChecked());
    }

    // Tests and lookups find controls by object name, so renaming one breaks them. MakeEveryPage
    // has to run before the search, so that the controls of pages not yet shown exist.
    void everyControlCarriesItsName() {
        // clang-format off
        const char* names[] = {
            "ProjectView", "TabSheets", "ToolBar", "StatusBar", "Executable", "JavaRuntime", "Classes",
            "AppDetails", "Service", "SplashScreen", "Version", "Manifest", "Messages", "GraphicalApp", "ConsoleApp",
            "AllowAsServiceYes", "AllowAsServiceNo", "TargetExe", "TargetExe64", "TargetExeArm64", "AppIcon", "BrowseIcon", "IconImage",
            "IconPanel", "StdoutNone", "StdoutFile", "StdoutMsg", "RedirectStdOut", "StdOutAppend", "StderrNone",
            "StderrFile", "StderrMsg", "RedirectStdErr", "StdErrAppend", "ProcessPriority", "JvmMinVer", "JvmDll",
            "JvmSearchOrder", "ChangeJvmSearchOrder", "JvmOptions", "JvmErrMsgOpt", "JvmErrUrlOpt", "JvmErrUrlText",
            "JvmErrExeOpt", "JvmErrExeText", "JvmErrExeBtn", "JvmDllPanel", "JvmSearchPanel", "JvmErrPanel",
            "ClasspathTabSheets", "ClasspathTab", "EmbeddedJarTab", "Classpath", "ClasspathAddJar",
            "ClasspathAddFolder", "JarFiles", "EmbedAddJar", "EmbedAddFolder", "ExtractJarsLocal", "DeleteJars",
            "AppClass", "StaticAppOptions", "AppOptions", "AppDir", "AppDirLabel", "AppIniFile", "StayInCurrentDir",
            "AllPathsRelative", "AllowMultInstYes", "AllowMultInstNo", "MultiInstanceInvoke",
            "MultiInstanceInvokeArgs", "ServiceName", "ServiceDesc", "InstallCmd", "UninstallCmd", "StartOptions",
            "StopOptions", "StopOptionsLabel", "SvcStartupType", "RunAsServiceOnly", "SvcInteractDesktop",
            "SvcAllowCustomize", "SvcStopExit", "ServiceDependency", "SplashScreenTitle", "SplashScreenBitmap",
            "SplashScreenBrowse", "SplashScreenWatch", "SplashScreenTimeout", "SplashScreenTimeoutSecs",
            "SplashScreenPreview", "IncludeVersion", "FileVer0", "FileVer3", "ProdVer0", "ProdVer3", "VerLang",
            "VerLangBtn", "VerValues", "ManifestFileType", "ManifestFile", "ManifestFileBtn", "MessageTabs",
            "AddNewSet", "DelCurSet", "ResetSelected", "ResetAll", "NewProject", "OpenProject", "SaveProject",
            "SaveAsProject", "GenerateProject", "Help", "ExitProgram", "NewProjectWizard",
        };
        // clang-format on
        form->MakeEveryPage();
        // Searches for QObject and not QWidget because the list also holds actions, such as
        // NewProject. The failure message is the name that was not found.
        for (const char* name : names) QVERIFY2(form->findChild<QObject*>(QString::fromLatin1(name)), name);
        QCOMPARE(Find<QComboBox>(*form, "ProcessPriority")->count(), 6);
        QCOMPARE(Find<QComboBox>(*form, "ManifestFileType")->itemText(4), QStringLiteral("Custom manifest file..."));
        QCOMPARE(Find<QAction>(*form, "NewProject")->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(Find<QAction>(*form, "ExitProgram")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(Find<QAction>(*form, "NewProjectWizard")->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
        QCOMPARE(Find<QAction>(*form, "Help")->shortcut(), QKeySequence(QStringLiteral("F1")));
    }

    // Dialogs cost start-up time, so none exists until its command first shows it.
    void eachDialogIsMadeWhenFirstShown_data() {
        // Both columns hold object names. A command may be an action, such as OpenProject, or a
        // button on a page, such as BrowseIcon. Qt Test runs init and cleanup around every row, so
        // each row starts with a window that has made no dialog.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("open") << "OpenProject"
                              << "OpenDialog";
        QTest::newRow("save as") << "SaveAsProject"
                                 << "SaveDialog";
        QTest::newRow("new from JAR") << "NewProjectfromExecutableJAR"
                                      << "OpenExeJarDialog";
        QTest::newRow("wizard") << "NewProjectWizard"
                                << "WizardForm";
        QTest::newRow("icon") << "BrowseIcon"
                              << "OpenIconDialog";
        QTest::newRow("splash") << "SplashScreenBrowse"
                                << "OpenSplashDialog";
        QTest::newRow("manifest") << "ManifestFileBtn"
                                  << "OpenMftDialog";
        QTest::newRow("class path JAR") << "ClasspathAddJar"
                                        << "OpenJarDialog";
        QTest::newRow("JVM error program") << "JvmErrExeBtn"
                                           << "OpenExeDialog";
        QTest::newRow("search order") << "ChangeJvmSearchOrder"
                                      << "JvmSearchOrderForm";
        QTest::newRow("version language") << "VerLangBtn"
                                          << "LanguageForm";
    }
    void eachDialogIsMadeWhenFirstShown() {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QVERIFY(form->findChildren<QDialog*>().isEmpty());
        QWidget* shown = nullptr;
        // The handler just stores the pointer. It is read after TriggerCommand has returned, so
        // the dialog has to outlive the command that showed it.
        RunNextDialog([&shown](QWidget* widget) { shown = widget; }, false);
        TriggerCommand(*form, command);
        QVERIFY(shown);
        QCOMPARE(shown->objectName(), dialog);
        // No other dialog came with it (the wizard's own file dialogs are its children).
        for (QDialog* made : form->findChildren<QDialog*>()) {
            // Climbs the parent chain from the dialog found. It stops at the shown dialog when
            // this one is that dialog or lies beneath it, and at null when it is unrelated, which
            // fails the check.
            const QObject* owner = made;
            while (owner && owner != shown) owner = owner->parent();
            QVERIFY2(owner == shown, qPrintable(made->objectName()));
        }
    }

    void theProgressConsoleIsMadeWhenFirstAskedFor() {
        // Looks through the application's top-level windows, which finds the console even if it is
        // not a child of the main form.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(windows.begin(), windows.end(),
                             [](const QWidget* widget) { return qobject_cast<const TGenerateForm*>(widget); }));
        // The first call makes the console; the later calls must return the same object.
        QVERIFY(form->GenerateForm() != nullptr);
        QCOMPARE(form->GenerateForm(), form->GenerateForm());
    }

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<Folder> folder;
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included after
// it below.
CORVANE_EDITOR_TEST_MAIN(CommandsTest)
#include "tst_commands.moc"
