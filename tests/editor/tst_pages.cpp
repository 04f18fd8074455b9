// Page behaviour: browse buttons, relative paths, service command checks and
// the class path buttons.
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "EditorTestSupport.h"
#include "core/project/ProjectEnums.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/shell/Preferences.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

// Works the page widgets by object name as a user would, then reads back the fields, the
// remembered folder and the problem code. Browse tests first make a file, then queue the answer
// with ChooseInNextFileDialog and click the button; the answer has to be queued first because the
// click opens the dialog. Two tables call the path functions directly: MakeRelativeToProject
// leaves a path outside the project folder as it is, while PathFromProjectFolder climbs to it with
// ".." or gives none. The service tests queue message box answers in the same way and check which
// fields are put back to their defaults.
class PagesTest : public QObject {
    Q_OBJECT

private slots:
    // The project file lies directly in the new folder, so the paths that the tests choose can be
    // named relative to that folder.
    void init() {
        form = std::make_unique<TMainForm>();
        folder = std::make_unique<Folder>();
        ShowForm(*form);
        ShowProject(*form, ValidProject(folder->StdPath("shop.cvp")));
    }
    void cleanup() {
        // The form goes first so that a dialog raised by its destruction is counted below. A
        // handler left pending fails the test as surely as an unexpected dialog does.
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // The function works on text alone, so Windows and POSIX rows run on the same system. A path
    // is shortened when it is the project folder or lies below it, and comes back unchanged
    // otherwise.
    void relativeToProject_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");
        QTest::newRow("inside") << "C:\\work\\app\\shop.cvp"
                                << "C:\\work\\app\\lib\\a.jar"
                                << "lib\\a.jar";
        // Cutting the folder off its own path would leave nothing, so "." stands for it, with or
        // without a separator at the end.
        QTest::newRow("the folder") << "C:\\work\\app\\shop.cvp"
                                    << "C:\\work\\app"
                                    << ".";
        QTest::newRow("the folder and separator") << "C:\\work\\app\\shop.cvp"
                                                  << "C:\\work\\app\\"
                                                  << ".";
        QTest::newRow("direct child") << "C:\\work\\app\\shop.cvp"
                                      << "C:\\work\\app\\x"
                                      << "x";
        QTest::newRow("other drive") << "C:\\work\\app\\shop.cvp"
                                     << "D:\\lib\\a.jar"
                                     << "D:\\lib\\a.jar";
        QTest::newRow("sibling") << "C:\\work\\app\\shop.cvp"
                                 << "C:\\work\\other\\a.jar"
                                 << "C:\\work\\other\\a.jar";
        // "C:\\work\\app" is also the start of the text "C:\\work\\apps". The match has to end at
        // a separator, or the result would be "s\\a.jar".
        QTest::newRow("longer name") << "C:\\work\\app\\shop.cvp"
                                     << "C:\\work\\apps\\a.jar"
                                     << "C:\\work\\apps\\a.jar";
        // The folder of this project is the drive root, whose separator is part of it. Taking one
        // more separator off would cut into "lib".
        QTest::newRow("drive root") << "C:\\shop.cvp"
                                    << "C:\\lib\\a.jar"
                                    << "lib\\a.jar";
        // Letter case counts even in a Windows path: "Work" is not "work" here, so the full path
        // is kept.
        QTest::newRow("case differs") << "C:\\work\\app\\shop.cvp"
                                      << "C:\\Work\\app\\a.jar"
                                      << "C:\\Work\\app\\a.jar";
        QTest::newRow("posix inside") << "/work/app/shop.cvp"
                                      << "/work/app/lib/a.jar"
                                      << "lib/a.jar";
        QTest::newRow("posix folder") << "/work/app/shop.cvp"
                                      << "/work/app"
                                      << ".";
        // The project folder is "/" itself, so just that one character is removed from the path.
        QTest::newRow("posix root") << "/shop.cvp"
                                    << "/lib/a.jar"
                                    << "lib/a.jar";
        QTest::newRow("posix outside") << "/work/app/shop.cvp"
                                       << "/opt/a.jar"
                                       << "/opt/a.jar";
        // With no project file there is no folder to compare with, and the path stays as it was.
        QTest::newRow("no project file") << ""
                                         << "/work/app/a.jar"
                                         << "/work/app/a.jar";
    }
    void relativeToProject() {
        QFETCH(QString, project);
        QFETCH(QString, path);
        QFETCH(QString, result);
        QCOMPARE(QString::fromStdString(MakeRelativeToProject(project.toStdString(), path.toStdString())), result);
    }

    // Unlike the table above, a path outside the project folder is reached by climbing: one ".."
    // for each project folder level that the two paths do not share, then the rest of the path.
    void pathFromProjectFolder_data() {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("result");  // "-" for none
        QTest::newRow("inside") << "/work/app/shop.cvp"
                                << "/work/app/lib/a.jar"
                                << "lib/a.jar";
        QTest::newRow("the folder") << "/work/app/shop.cvp"
                                    << "/work/app"
                                    << ".";
        // Both share "/work". One level, "app", is left on the project side, which gives one ".."
        // and then "lib/a.jar".
        QTest::newRow("sibling folder") << "/work/app/shop.cvp"
                                        << "/work/lib/a.jar"
                                        << "../lib/a.jar";
        // Whole folder names are compared, so "app" and "apps" have nothing in common beyond
        // "/work".
        QTest::newRow("longer name is a sibling") << "/work/app/shop.cvp"
                                                  << "/work/apps/a.jar"
                                                  << "../apps/a.jar";
        // Nothing of the path is left after climbing, so the result is a bare ".." with no
        // separator behind it.
        QTest::newRow("the parent folder") << "/work/app/shop.cvp"
                                           << "/work"
                                           << "..";
        // Only the root is shared, so both "work" and "app" have to be climbed out of.
        QTest::newRow("far away") << "/work/app/shop.cvp"
                                  << "/opt/java/lib/a.jar"
                                  << "../../opt/java/lib/a.jar";
        // Empty parts between doubled separators are dropped on both sides; counted as folders,
        // they would add a level to climb.
        QTest::newRow("doubled separators") << "/work//app/shop.cvp"
                                            << "/work/lib//a.jar"
                                            << "../lib/a.jar";
        // "target/.." cancels out before the paths are compared, so the result does not pass
        // through a folder that may not exist.
        QTest::newRow("climbing inside the path") << "/work/app/shop.cvp"
                                                  << "/work/app/target/../lib/a.jar"
                                                  << "lib/a.jar";
        // "C:" and "c:" are the same drive. The result keeps the backslashes of the paths it was
        // made from.
        QTest::newRow("Windows sibling") << "C:\\work\\app\\shop.cvp"
                                         << "c:\\work\\lib\\a.jar"
                                         << "..\\lib\\a.jar";
        // No number of ".." leads from one drive to another, so there is no relative path to give.
        QTest::newRow("another drive") << "C:\\work\\app\\shop.cvp"
                                       << "D:\\lib\\a.jar"
                                       << "-";
        // Gives none, where MakeRelativeToProject hands the path back; the caller can then tell
        // that there was no folder to start from.
        QTest::newRow("no project file") << ""
                                         << "/work/app/a.jar"
                                         << "-";
    }
    void pathFromProjectFolder() {
        QFETCH(QString, project);
        QFETCH(QString, path);
        QFETCH(QString, result);
        const std::optional<std::string> named = PathFromProjectFolder(project.toStdString(), path.toStdString());
        // The dash lets one text column hold both a path and the absence of one. An empty optional
        // must not be read, so it is tested first.
        QCOMPARE(named ? QString::fromStdString(*named) : QStringLiteral("-"), result);
    }

    // An icon in the project's own folder is entered as a bare name. The preview is 48 by 48
    // pixels here and also for the icon of size 64 in the next test, so it does not depend on the
    // file's size.
    void browsedIconBesideTheProjectKeepsItsName() {
        folder->WriteIcon("app.ico");
        QString title;
        ChooseInNextFileDialog({folder->Path("app.ico")}, &title);
        Click(Find<QPushButton>(*form, "BrowseIcon"));
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), QStringLiteral("app.ico"));
        QCOMPARE(Find<QLabel>(*form, "IconImage")->pixmap().size(), QSize(48, 48));
        // A successful browse remembers the folder of the chosen file.
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), folder->Path());
    }

    void browsedIconElsewhereKeepsItsPath() {
        // A second folder, so the icon does not lie beside the project and its full path has to be
        // kept.
        Folder other;
        other.WriteIcon("app.ico", 64);
        ChooseInNextFileDialog({other.Path("app.ico")});
        Click(Find<QPushButton>(*form, "BrowseIcon"));
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), other.Path("app.ico"));
        QCOMPARE(Find<QLabel>(*form, "IconImage")->pixmap().size(), QSize(48, 48));
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), other.Path());
    }

    void cancelledBrowseChangesNothing() {
        // A marker that no browse in this test could produce: it is still there afterwards just
        // when a cancelled dialog writes nothing.
        WriteCurrentDir("/before");
        Retype(Find<QLineEdit>(*form, "AppIcon"), "");
        // An empty choice stands for a cancelled dialog.
        ChooseInNextFileDialog({});
        Click(Find<QPushButton>(*form, "BrowseIcon"));
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), QString());
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), QStringLiteral("/before"));
    }

    // The path is shortened just when the icon lies directly in the project's folder. A subfolder
    // keeps its full path, where MakeRelativeToProject would give "icons/app.ico", and a
    // difference in letter case counts as another folder.
    void shortenIconPathComparesFoldersExactly_data() {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("result");
        QTest::newRow("same folder") << "C:\\p\\app.ico"
                                     << "C:\\p\\Shop.cvp"
                                     << "app.ico";
        QTest::newRow("case differs") << "C:\\P\\app.ico"
                                      << "C:\\p\\Shop.cvp"
                                      << "C:\\P\\app.ico";
        QTest::newRow("posix") << "/p/app.ico"
                               << "/p/Shop.cvp"
                               << "app.ico";
        QTest::newRow("subfolder") << "/p/icons/app.ico"
                                   << "/p/Shop.cvp"
                                   << "/p/icons/app.ico";
    }
    void shortenIconPathComparesFoldersExactly() {
        QFETCH(QString, icon);
        QFETCH(QString, project);
        QFETCH(QString, result);
        Find<QLineEdit>(*form, "AppIcon")->setText(icon);
        // The project path is passed in, so the rows can name folders that do not exist and differ
        // from the project that init loaded.
        form->ShortenIconPath(project.toStdString());
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), result);
    }

    void splashBrowseFillsTheFieldAndPreview() {
        folder->WriteBitmap("splash.bmp");
        QString title;
        ChooseInNextFileDialog({folder->Path("splash.bmp")}, &title);
        Click(Find<QPushButton>(*form, "SplashScreenBrowse"));
        QCOMPARE(title, QStringLiteral("Open bitmap file"));
        // The full path stays although the bitmap lies beside the project, unlike the icon field,
        // which is cut to the bare name.
        QCOMPARE(Find<QLineEdit>(*form, "SplashScreenBitmap")->text(), folder->Path("splash.bmp"));
        QVERIFY(!Find<QLabel>(*form, "SplashScreenPreview")->pixmap().isNull());
    }

    // Chooses a file in a subfolder: the field gets the path from the project folder,
    // "tools/setup.exe", and the remembered folder becomes "tools".
    void launchProgramIsMadeRelative() {
        folder->MakeFolder("tools");
        folder->WriteFile("tools/setup.exe");
        Click(Find<QCheckBox>(*form, "JvmErrExeOpt"));
        QString title;
        ChooseInNextFileDialog({folder->Path("tools/setup.exe")}, &title);
        Click(Find<QPushButton>(*form, "JvmErrExeBtn"));
        QCOMPARE(title, QStringLiteral("Open EXE file"));
        QCOMPARE(Find<QLineEdit>(*form, "JvmErrExeText")->text(), QStringLiteral("tools/setup.exe"));
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), folder->Path("tools"));
    }

    void manifestBrowseFillsTheField() {
        folder->WriteFile("app.xml", "<assembly/>");
        Find<QComboBox>(*form, "ManifestFileType")->setCurrentIndex(corvane::ManifestKind::CustomFile);
        // Choosing a custom manifest with no file named is a problem at once. The browse then has
        // to clear it, which shows that filling the field runs the check again.
        QCOMPARE(form->ProblemCode, 13);
        QString title;
        ChooseInNextFileDialog({folder->Path("app.xml")}, &title);
        Click(Find<QPushButton>(*form, "ManifestFileBtn"));
        QCOMPARE(title, QStringLiteral("Select manifest file"));
        QCOMPARE(Find<QLineEdit>(*form, "ManifestFile")->text(), folder->Path("app.xml"));
        QCOMPARE(form->ProblemCode, 0);
    }

    // The last two columns are what the fields hold after the check; an empty message means that
    // no box may appear.
    void serviceCommandChecks_data() {
        QTest::addColumn<QString>("install");
        QTest::addColumn<QString>("uninstall");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("installAfter");
        QTest::addColumn<QString>("uninstallAfter");
        // Blanks alone count as empty. The faulty field gets its default, "-install", and the
        // other one is left alone.
        QTest::newRow("install blank") << "  "
                                       << "-remove"
                                       << "Field cannot be blank"
                                       << "-install"
                                       << "-remove";
        QTest::newRow("uninstall blank") << "-add"
                                         << ""
                                         << "Field cannot be blank"
                                         << "-add"
                                         << "-uninstall";
        // The commands are compared without the blanks around them, so these two are equal.
        // Neither field is put back to a default; both keep exactly what was typed, blanks
        // included.
        QTest::newRow("same") << " -uninstall "
                              << "-uninstall"
                              << "Install and uninstall command cannot be the same"
                              << " -uninstall "
                              << "-uninstall";
        // A reserved command is replaced by the default of its own field, just as a blank one is.
        QTest::newRow("install reserved") << "-startlauncherinservicemode"
                                          << "-remove"
                                          << "This command is reserved"
                                          << "-install"
                                          << "-remove";
        QTest::newRow("uninstall reserved") << "-add"
                                            << "-startlauncherinservicemode"
                                            << "This command is reserved"
                                            << "-add"
                                            << "-uninstall";
        // The reserved word is matched with its letter case, so in capitals it passes without a
        // message.
        QTest::newRow("reserved in capitals") << "-STARTLAUNCHERINSERVICEMODE"
                                              << "-remove"
                                              << ""
                                              << "-STARTLAUNCHERINSERVICEMODE"
                                              << "-remove";
        QTest::newRow("fine") << "-add"
                              << "-remove"
                              << ""
                              << "-add"
                              << "-remove";
    }
    void serviceCommandChecks() {
        QFETCH(QString, install);
        QFETCH(QString, uninstall);
        QFETCH(QString, message);
        QFETCH(QString, installAfter);
        QFETCH(QString, uninstallAfter);
        // The service has to be allowed before its commands are edited, as the project from init
        // may not have it switched on.
        Click(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        Retype(Find<QLineEdit>(*form, "InstallCmd"), install);
        Retype(Find<QLineEdit>(*form, "UninstallCmd"), uninstall);

        MessageBoxSeen seen;
        // Queued after both fields are filled, because the box is expected from leaving the field
        // and not from typing. With no message expected, nothing is queued and seen.text stays
        // empty, which matches the row.
        if (!message.isEmpty()) AnswerNextMessageBox(QMessageBox::Ok, &seen);
        // Leaving the uninstall field checks both commands, which is why the install rows need no
        // step of their own.
        Leave(Find<QLineEdit>(*form, "UninstallCmd"));
        QCOMPARE(seen.text, message);
        if (!message.isEmpty()) {
            QCOMPARE(seen.title, QStringLiteral("Error"));
            QCOMPARE(seen.icon, QMessageBox::Critical);
        }
        QCOMPARE(Find<QLineEdit>(*form, "InstallCmd")->text(), installAfter);
        QCOMPARE(Find<QLineEdit>(*form, "UninstallCmd")->text(), uninstallAfter);
    }

    // The commands are checked on a click on the check box as well, not just on leaving a field.
    // The blank command gets its default, and the focus goes back to its field instead of staying
    // on the check box.
    void serviceCheckRunsOnCheckBoxes() {
        Click(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        Retype(Find<QLineEdit>(*form, "InstallCmd"), "");
        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        Click(Find<QCheckBox>(*form, "SvcInteractDesktop"));
        QCOMPARE(seen.text, QStringLiteral("Field cannot be blank"));
        QCOMPARE(Find<QLineEdit>(*form, "InstallCmd")->text(), QStringLiteral("-install"));
        QCOMPARE(form->focusWidget(), Find<QLineEdit>(*form, "InstallCmd"));
    }

    // Each entry ends in a semicolon and a line break. What was there before is tidied first:
    // "a.jar" gains its missing semicolon, and blank lines at the end are dropped so that no gap
    // is left before the new entry.
    void addJarEntries_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("chosen");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty list") << "" << QStringList{"lib/x.jar"} << "lib/x.jar;\n";
        QTest::newRow("missing semicolon") << "a.jar" << QStringList{"lib/x.jar"} << "a.jar;\nlib/x.jar;\n";
        QTest::newRow("trailing blanks") << "a.jar;\n\n  \n" << QStringList{"lib/x.jar"} << "a.jar;\nlib/x.jar;\n";
        QTest::newRow("three at once") << "" << QStringList{"lib/x.jar", "lib/y.jar", "lib/z.zip"}
                                       << "lib/x.jar;\nlib/y.jar;\nlib/z.zip;\n";
    }
    void addJarEntries() {
        QFETCH(QString, before);
        QFETCH(QStringList, chosen);
        QFETCH(QString, after);
        // The folder has to exist before the chosen files, whose names begin with "lib/", can be
        // written into it.
        folder->MakeFolder("lib");
        QStringList paths;
        for (const QString& name : chosen) {
            folder->WriteFile(name);
            // The dialog returns full paths, while the table expects names from the project
            // folder, so the button has to do the shortening.
            paths << folder->Path(name);
        }
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), before);
        QString title;
        ChooseInNextFileDialog(paths, &title);
        Click(Find<QPushButton>(*form, "ClasspathAddJar"));
        QCOMPARE(title, QStringLiteral("Open JAR/ZIP file"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(), after);
        QCOMPARE(form->ProblemCode, 0);
        QCOMPARE(form->focusWidget(), Find<QPlainTextEdit>(*form, "Classpath"));
        // All the chosen files lie in one folder, and that folder is what is remembered.
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), folder->Path("lib"));
    }

    // The launcher runs on another computer: a JAR beside the project folder
    // is named from it, never by this computer's full path.
    void addJarOutsideTheProjectClimbsOutOfIt() {
        Folder other;
        other.WriteFile("shared.jar");
        // Counts on both test folders having the same parent. With a project in /tmp/a and the
        // other folder at /tmp/b, the entry is "../b/shared.jar".
        const QString fromProject = "../" + QFileInfo(other.Path()).fileName() + "/shared.jar";
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "a.jar;");
        ChooseInNextFileDialog({other.Path("shared.jar")});
        Click(Find<QPushButton>(*form, "ClasspathAddJar"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(), "a.jar;\n" + fromProject + ";\n");
        QCOMPARE(form->ProblemCode, 0);

        // The embedded list names the file in the same way as the class path does while the
        // project has a file.
        Retype(Find<QPlainTextEdit>(*form, "JarFiles"), "");
        ChooseInNextFileDialog({other.Path("shared.jar")});
        Click(Find<QPushButton>(*form, "EmbedAddJar"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "JarFiles")->toPlainText(), fromProject + ";\n");
    }

    // Without a project file there is no folder to name a class path entry from.
    void addJarToAProjectWithoutAFileSaysWhy() {
        ShowProject(*form, ValidProject(""));
        folder->WriteFile("x.jar");
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "a.jar;");
        MessageBoxSeen seen;
        // Both answers are queued before the click, in the order in which the dialogs open: the
        // file choice first, then the box that refuses it.
        ChooseInNextFileDialog({folder->Path("x.jar")});
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        Click(Find<QPushButton>(*form, "ClasspathAddJar"));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QVERIFY2(seen.text.contains("Save the project first"), qPrintable(seen.text));
        // A refused entry leaves the list exactly as typed, with no line break added.
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(), QStringLiteral("a.jar;"));

        // The embedded list is read on this computer: the full path serves.
        Retype(Find<QPlainTextEdit>(*form, "JarFiles"), "");
        ChooseInNextFileDialog({folder->Path("x.jar")});
        Click(Find<QPushButton>(*form, "EmbedAddJar"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "JarFiles")->toPlainText(), folder->Path("x.jar") + ";\n");
    }

    // A folder becomes an entry like a file does, and the "a.jar" typed before it gets its
    // semicolon.
    void addFolderAppendsOneEntry() {
        folder->MakeFolder("libs");
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "a.jar");
        QString title;
        ChooseInNextFileDialog({folder->Path("libs")}, &title);
        Click(Find<QPushButton>(*form, "ClasspathAddFolder"));
        QCOMPARE(title, QStringLiteral("Please select folders"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(), QStringLiteral("a.jar;\nlibs;\n"));
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), folder->Path("libs"));  // the folder itself

        // The project folder itself becomes ".". The comparison below also needs the embedded list
        // to be empty in the project that init loads.
        ChooseInNextFileDialog({folder->Path()});
        Click(Find<QPushButton>(*form, "EmbedAddFolder"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "JarFiles")->toPlainText(), QStringLiteral(".;\n"));
    }

    // "a.jar" is left without its semicolon on purpose: the list is tidied when something is
    // added, not when the dialog is cancelled.
    void cancelledAddLeavesTheList() {
        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "a.jar");
        ChooseInNextFileDialog({});
        Click(Find<QPushButton>(*form, "ClasspathAddJar"));
        ChooseInNextFileDialog({});
        Click(Find<QPushButton>(*form, "ClasspathAddFolder"));
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(), QStringLiteral("a.jar"));
    }

private:
    std::unique_ptr<TMainForm> form;
    // Not reset in cleanup, so it is still there while the form is being destroyed.
    std::unique_ptr<Folder> folder;
};

CORVANE_EDITOR_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
