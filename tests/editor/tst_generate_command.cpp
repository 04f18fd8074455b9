// The main window's Generate and Help commands and the save question's
// cancelled save, driven by clicks, menu items and shortcuts.
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include "EditorTestSupport.h"
#include "core/project/ProgramVersion.h"
#include "editor/shell/Manual.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TGenerateForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Looks the menu up by object name, not by its caption; the result is null if there is none of
// that name.
QMenu* MenuNamed(const TMainForm& form, const char* name) {
    return form.menuBar()->findChild<QMenu*>(QLatin1String(name));
}

// Opens `menu` and clicks the item of `command`, as the user does.
void ClickMenuItem(QMenu* menu, QAction* command) {
    // popup returns at once, where exec would block until the menu closes. The item's place is
    // asked for only when the menu is on screen, as its layout is then settled.
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
}

void ClickToolButton(const TMainForm& form, QAction* command) {
    // The bar makes the button for an action itself, so it is asked for it. The result is null for
    // an action that is not in the bar; the check then leaves this helper only, and the test goes
    // on, already marked as failed.
    QWidget* button = Find<QToolBar>(form, "ToolBar")->widgetForAction(command);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace

// Each test gets a new main window and two folders: one for the project and one that serves as the
// current folder, where nothing should turn up.
class GenerateCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The current folder and the remembered one are both set before the window is built, so it
    // starts out with them.
    void init() {
        startFolder = std::make_unique<Folder>();
        projectFolder = std::make_unique<Folder>();
        // The editor was started elsewhere: relative names must still mean the project's folder.
        QDir::setCurrent(startFolder->Path());
        WriteCurrentDir(startFolder->StdPath());
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
    }
    // Some tests end with the console still open or the project changed. Both are put right before
    // the window is destroyed, so no console and no reason for a save question is left.
    void cleanup() {
        if (form->GenerateForm()->isVisible()) form->GenerateForm()->DismissButtonClick();
        form->WorkingProject.Modified = false;
        form.reset();
        // Leaves the temporary folder before it is deleted: some systems refuse to remove a folder
        // that is a process's current one.
        QDir::setCurrent(QDir::rootPath());
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void generateFromToolBarMenuAndShortcut_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("tool button") << "button";
        QTest::newRow("menu item") << "menu";
        QTest::newRow("Ctrl+G") << "shortcut";
    }
    void generateFromToolBarMenuAndShortcut() {
        QFETCH(QString, way);
        // Both targets are relative, one in a subfolder and one beside the project file, so each
        // has to be resolved against the project's folder.
        OpenSavedProject("out/shop.exe", "shop64.exe");
        QVERIFY(Generate()->isEnabled());
        // The spy must exist before the command runs, as it records only what is emitted after its
        // creation.
        QSignalSpy finished(form->GenerateForm(), &TGenerateForm::GenerationFinished);

        if (way == QLatin1String("button"))
            ClickToolButton(*form, Generate());
        else if (way == QLatin1String("menu"))
            ClickMenuItem(MenuNamed(*form, "FileMenu"), Generate());
        else
            QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);

        QVERIFY(form->GenerateForm()->isVisible());
        // Checked before any waiting: the command has returned with the console open and the main
        // window disabled while the generation is still to finish.
        QVERIFY(!form->isEnabled());
        // wait() reports only a signal that arrives while it runs, so nothing that processes
        // events may come between the command and this line.
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
        const QString exe32 = projectFolder->Path("out/shop.exe");
        const QString exe64 = projectFolder->Path("shop64.exe");
        QVERIFY(QFileInfo(exe32).isFile());
        QVERIFY(QFileInfo(exe64).isFile());
        // Nothing may have been written relative to the current folder.
        QVERIFY(QDir(startFolder->Path()).isEmpty());
        const QStringList lines = form->GenerateForm()->Lines();
        QCOMPARE(lines.constFirst(), QStringLiteral("Generating executable ..."));
        // The two result lines come last, 32-bit before 64-bit, with full paths: of five lines,
        // mid(3) takes the fourth and fifth.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"Corvane executable generated: " + exe32, "Corvane executable generated: " + exe64}));
        QCOMPARE(QString::fromStdString(form->GenerateForm()->Exe32Path), exe32);

        // The end of the generation does not give the main window back; dismissing the console
        // does.
        QVERIFY(!form->isEnabled());
        QTest::mouseClick(form->GenerateForm()->DismissButton, Qt::LeftButton);
        QVERIFY(form->isEnabled());
        QVERIFY(!form->GenerateForm()->isVisible());
    }

    void aFailedGenerationIsShownInTheConsole() {
        // A folder cannot be made where the project file is.
        OpenSavedProject("shop.cvp/shop.exe", "");
        QSignalSpy finished(form->GenerateForm(), &TGenerateForm::GenerationFinished);
        ClickToolButton(*form, Generate());
        QVERIFY(finished.wait(60000));
        const QStringList lines = form->GenerateForm()->Lines();
        QCOMPARE(lines.constFirst(), QStringLiteral("Generating executable ..."));
        // The message shows the target as the project has it, relative, not the full path as on
        // success.
        QVERIFY(lines.contains("Unable to write to file: shop.cvp/shop.exe"));
        QCOMPARE(lines.constLast(), QStringLiteral("Project generation failed."));
        // After a failure the console can be dismissed, but there is nothing to copy or to run, so
        // those buttons stay disabled.
        QVERIFY(form->GenerateForm()->DismissButton->isEnabled());
        QVERIFY(!form->GenerateForm()->CopyClipboardBtn->isEnabled());
        QVERIFY(!form->GenerateForm()->RunExe->isEnabled());
        QVERIFY(!form->GenerateForm()->RunExe64->isEnabled());
        QTest::mouseClick(form->GenerateForm()->DismissButton, Qt::LeftButton);
        QVERIFY(form->isEnabled());
    }

    void theWindowStaysWhileGenerating() {
        OpenSavedProject("shop.exe", "");
        QSignalSpy finished(form->GenerateForm(), &TGenerateForm::GenerationFinished);
        QTest::keyClick(form.get(), Qt::Key_G, Qt::ControlModifier);
        // close() returns false when the window refuses. It has to be tried before the wait below,
        // while the generation is still running.
        QVERIFY(!form->close());
        QVERIFY(form->isVisible());
        QVERIFY(finished.wait(60000));
        QTest::mouseClick(form->GenerateForm()->DismissButton, Qt::LeftButton);
    }

    void aDisabledGenerateSaysWhy() {
        OpenSavedProject("shop.exe", "");
        QCOMPARE(Generate()->toolTip(), QStringLiteral("Generate Executable"));
        // The tool tip changes with the command's state: it gives the reason while the command is
        // disabled and its plain name again once the class is back.
        Retype(Find<QLineEdit>(*form, "AppClass"), "");
        QVERIFY(!Generate()->isEnabled());
        QCOMPARE(Generate()->toolTip(), QStringLiteral("The project needs a main application class."));
        // Menus do not show their actions' tool tips unless told to, so without this the reason
        // would be seen only on the tool bar.
        QVERIFY(MenuNamed(*form, "FileMenu")->toolTipsVisible());
        Retype(Find<QLineEdit>(*form, "AppClass"), "com.example.Shop");
        QCOMPARE(Generate()->toolTip(), QStringLiteral("Generate Executable"));
    }

    void helpOpensTheCurrentPagesSection_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("F1") << "F1";
        QTest::newRow("tool button") << "button";
        QTest::newRow("menu item") << "menu";
    }
    void helpOpensTheCurrentPagesSection() {
        QFETCH(QString, way);
        UrlCatcher catcher;
        // Takes over file addresses that would otherwise go to the desktop, so a help page sent to
        // a browser is recorded in the catcher.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
        form->ShowNode(ClasspathNode);
        // The focus is in a text field, so F1 must get through from there and not only from the
        // window itself.
        Find<QWidget>(*form, "Classpath")->setFocus();
        if (way == QLatin1String("F1"))
            QTest::keyClick(Find<QWidget>(*form, "Classpath"), Qt::Key_F1);
        else if (way == QLatin1String("button"))
            ClickToolButton(*form, Find<QAction>(*form, "Help"));
        else
            ClickMenuItem(MenuNamed(*form, "HelpMenu"), Find<QAction>(*form, "Help"));
        // The handler is removed before the first check, because a failing check returns at once
        // and the catcher is a local object that Qt would still point to.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The editor's own help window shows it; nothing goes to a browser.
        QVERIFY(catcher.opened.isEmpty());
        auto* help = Find<QWidget>(*form, "HelpForm");
        QVERIFY(help->isVisible());
        // The page shown is Classpath, and its section is the one PageHelpUrl gives for 2.
        QCOMPARE(Find<QTextBrowser>(*help, "HelpBrowser")->source(), PageHelpUrl(2));
    }

    void aboutShowsTheVersion() {
        MessageBoxSeen seen;
        // Prepared before the click, which opens the box.
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        ClickMenuItem(MenuNamed(*form, "HelpMenu"), Find<QAction>(*form, "AboutCorvane"));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("About Corvane"));
        // With an empty version the comparison below would accept any text that starts with the
        // program's name.
        QVERIFY(!QString::fromLatin1(corvane::ProgramVersion).isEmpty());
        QVERIFY2(seen.text.startsWith("Corvane " + QString::fromLatin1(corvane::ProgramVersion)),
                 qPrintable(seen.text));
    }

    // Each shortcut reaches its command while the user types in a field.
    void shortcutsWorkWhileTypingInAField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("dialogTitle");  // the dialog the command opens, if any
        // A row with a title expects a file dialog. Saving has none, since the project already has
        // a file, and generating shows the console instead.
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << "New Project";
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << "Open Project";
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << "";
        QTest::newRow("Ctrl+G") << int(Qt::Key_G) << "";
    }
    void shortcutsWorkWhileTypingInAField() {
        QFETCH(int, key);
        QFETCH(QString, dialogTitle);
        OpenSavedProject("shop.exe", "");
        auto* field = Find<QLineEdit>(*form, "TargetExe");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Home);  // the cursor moves; nothing changes
        QString title;
        // An empty choice cancels the dialog. It is prepared only for rows that open one;
        // otherwise it would be left over and fail cleanup.
        if (!dialogTitle.isEmpty()) ChooseInNextFileDialog({}, &title);
        QSignalSpy finished(form->GenerateForm(), &TGenerateForm::GenerationFinished);
        QTest::keyClick(field, Qt::Key(key), Qt::ControlModifier);
        if (key == Qt::Key_S) {
            QVERIFY(!form->WorkingProject.Modified);
        } else if (key == Qt::Key_G) {
            QVERIFY(form->GenerateForm()->isVisible());
            // The generation is waited for, so cleanup finds a finished console to dismiss.
            QVERIFY(finished.wait(60000));
        } else {
            QCOMPARE(title, dialogTitle);
        }
    }

    void exitWorksWhileTypingInAField() {
        Find<QLineEdit>(*form, "TargetExe")->setFocus();
        // The typed letter changes the project, so leaving brings up the save question; No gives
        // up the change and lets the window close.
        QTest::keyClicks(Find<QLineEdit>(*form, "TargetExe"), QStringLiteral("x"));
        AnswerNextMessageBox(QMessageBox::No);
        QTest::keyClick(Find<QLineEdit>(*form, "TargetExe"), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(!form->isVisible());
    }

    // Answering Yes and then cancelling the Save dialog must not lose the
    // project: the command that asked is cancelled.
    void aCancelledSaveCancelsTheCommand_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << "close";
        QTest::newRow("new") << "new";
        QTest::newRow("open") << "open";
    }
    void aCancelledSaveCancelsTheCommand() {
        QFETCH(QString, command);
        Retype(Find<QLineEdit>(*form, "AppClass"), "unsaved.Main");  // the start project has no file yet
        // The two answers follow the order of the dialogs: Yes to the save question, then no file
        // chosen in the Save dialog that it leads to.
        AnswerNextMessageBox(QMessageBox::Yes);
        QString title;
        ChooseInNextFileDialog({}, &title);  // the Save dialog, cancelled
        if (command == QLatin1String("close"))
            QVERIFY(!form->close());
        else if (command == QLatin1String("new"))
            Find<QAction>(*form, "NewProject")->trigger();
        else
            Find<QAction>(*form, "OpenProject")->trigger();
        // The title shows that the dialog cancelled was the one for saving, not the one of the
        // Open command.
        QCOMPARE(title, QStringLiteral("Save project"));
        QVERIFY(form->isVisible());
        // The edit is still in the field and the project still counts as changed, so the user can
        // try again.
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("unsaved.Main"));
        QVERIFY(form->WorkingProject.Modified);
    }

    void aFailedSaveCancelsTheCommand() {
        OpenSavedProject("shop.exe", "");
        Retype(Find<QLineEdit>(*form, "AppClass"), "unsaved.Main");
        // A folder where the project file should be: the save cannot replace it.
        QVERIFY(QFile::remove(projectFolder->Path("shop.cvp")));
        projectFolder->MakeFolder(QStringLiteral("shop.cvp"));
        // The project has a file name, so Yes saves without a file dialog. The next box is
        // therefore the error message, and it needs an answer of its own.
        AnswerNextMessageBox(QMessageBox::Yes);
        MessageBoxSeen error;
        AnswerNextMessageBox(QMessageBox::Ok, &error);
        QVERIFY(!form->close());
        QCOMPARE(error.title, QStringLiteral("Error"));
        QVERIFY(error.text.startsWith(QLatin1String("Unable to write to file: ")));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("unsaved.Main"));
        QVERIFY(form->WorkingProject.Modified);
    }

private:
    // A valid project saved in the project folder and opened, as a user would have it.
    void OpenSavedProject(const std::string& target32, const std::string& target64) {
        corvane::Project project = ValidProject(projectFolder->StdPath("shop.cvp"));
        project.TargetExe = target32;
        project.TargetExe64 = target64;
        projectFolder->MakeFolder(QStringLiteral("out"));
        project.Save(project.ProjectFile);
        form->OpenProjectFile(project.ProjectFile);
        // Code 0 means that the project has no problem, which the tests need in order to generate.
        // A failure here leaves only this helper, not the test that called it.
        QCOMPARE(form->ProblemCode, 0);
    }

    QAction* Generate() const { return Find<QAction>(*form, "GenerateProject"); }

    // Members are destroyed in reverse order, so the window would go before the folders it works
    // in.
    std::unique_ptr<Folder> startFolder;
    std::unique_ptr<Folder> projectFolder;
    std::unique_ptr<TMainForm> form;
};

CORVANE_EDITOR_TEST_MAIN(GenerateCommandTest)
#include "tst_generate_command.moc"
