// A new project from the manifest of an executable JAR, from the menu and
// from the welcome dialog. Runs from the program folder: the manifest is
// read by its archive tool.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStackedWidget>

#include "EditorTestSupport.h"
#include "editor/pages/TWelcomeForm.h"
#include "editor/shell/DesktopShell.h"
#include "editor/shell/NewProjects.h"
#include "editor/shell/Preferences.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

// Each test builds a small JAR in its own folder, queues the answers for the dialogs in the order
// they will come, and triggers the import. It then checks the form and often the saved project
// file, loaded again from disk. Every queued answer has to be used and no other dialog may appear,
// so `cleanup` also checks the number of questions asked.
class NewFromJarTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        folder = std::make_unique<Folder>();
        // The setting and the current folder are written before the form and the shell exist, so
        // both start with the values of this test.
        WriteSetting("CheckAssociation", "0");
        WriteCurrentDir(folder->StdPath());
        form = std::make_unique<TMainForm>();
        shell = new DesktopShell(*form, nullptr, {});
        ShowForm(*form);
    }
    void cleanup() {
        // Some tests end with unsaved edits. The flag is cleared before the form is destroyed, so
        // that teardown does not meet a modified project.
        form->WorkingProject.Modified = false;
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void theManifestMakesTheProject() {
        folder->MakeFolder("dist");
        const QString jar = MakeJar("dist/shop.jar",
                                    "Manifest-Version: 1.0\r\nMain-Class: com.acme.Shop\r\n"
                                    "Class-Path: lib/a.jar lib/b.jar\r\n\r\n");
        QString title;
        // Three answers are queued in the order they are used: pick the JAR, accept the proposed
        // project file, close the information box.
        ChooseInNextFileDialog({jar}, &title);
        QString proposed;
        AcceptNextFileDialog(&proposed);
        MessageBoxSeen info;
        AnswerNextMessageBox(QMessageBox::Ok, &info);
        Find<QAction>(*form, "NewProjectfromExecutableJAR")->trigger();

        QCOMPARE(title, QStringLiteral("Select executable JAR file"));
        const QString project = folder->Path("dist/shop.cvp");
        QCOMPARE(proposed, project);  // beside a JAR that is no build's output
        QCOMPARE(info.title, QStringLiteral("Information"));
        QCOMPARE(info.icon, QMessageBox::Information);
        QCOMPARE(info.text, "A project for this executable JAR file has been created for you:\n\n" + project);
        QCOMPARE(Find<QLineEdit>(*form, "TargetExe")->text(), QStringLiteral("shop.exe"));
        QCOMPARE(Find<QLineEdit>(*form, "TargetExe64")->text(), QStringLiteral("shop64.exe"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("com.acme.Shop"));
        // The JAR itself comes first, followed by the `Class-Path` entries in the manifest's
        // order. The spaces between them become a semicolon and a new line.
        QCOMPARE(Find<QPlainTextEdit>(*form, "Classpath")->toPlainText(),
                 QStringLiteral("shop.jar;\nlib/a.jar;\nlib/b.jar"));
        // Written as the message says, before it shows.
        QCOMPARE(form->windowTitle(), "Corvane - " + project);
        // Loaded into a separate object, so the checks see what is in the file and not what the
        // form holds in memory.
        corvane::Project saved;
        saved.Load(project.toStdString());
        QCOMPARE(saved.TargetExe64, std::string("shop64.exe"));
        // The same three lines as in the field, with a bar in the file where the field has a line
        // break.
        QCOMPARE(saved.Classpath, std::string("shop.jar;|lib/a.jar;|lib/b.jar"));
        QCOMPARE(ReadCurrentDir(), folder->StdPath("dist"));
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 0);
    }

    // A JAR directly in `target` or in `build/libs` puts the project above that output folder; any
    // other place puts it beside the JAR. Only the folders right above the JAR count, so
    // `/build/p/dist` is not taken for build output.
    void theProjectFileIsProposedBesideTheBuildOutput_data() {
        QTest::addColumn<QString>("jar");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("beside the JAR") << "/p/dist/app.jar"
                                        << "/p/dist/app.cvp";
        QTest::newRow("Maven") << "/p/target/app.jar"
                               << "/p/app.cvp";
        QTest::newRow("Gradle") << "/p/build/libs/app.jar"
                                << "/p/app.cvp";
        // The folder above `target` is the root itself here, and the result must have one slash,
        // not two.
        QTest::newRow("at the root") << "/target/app.jar"
                                     << "/app.cvp";
        QTest::newRow("a build folder further up") << "/build/p/dist/app.jar"
                                                   << "/build/p/dist/app.cvp";
        QTest::newRow("no extension") << "/p/target/app"
                                      << "/p/app.cvp";
    }
    // Compares path text only, so none of these folders has to exist.
    void theProjectFileIsProposedBesideTheBuildOutput() {
        QFETCH(QString, jar);
        QFETCH(QString, proposed);
        QCOMPARE(QString::fromStdString(ProposedProjectFile(jar.toStdString())), proposed);
    }

    // The manifest names the class path from the JAR's folder; the project
    // names it from its own.
    void aBuildsJarMakesAProjectBesideTheOutputFolder_data() {
        QTest::addColumn<QString>("jarFolder");
        QTest::newRow("Maven") << "target";
        QTest::newRow("Gradle") << "build/libs";
    }
    // The project lands one level above the JAR for `target` and two levels for `build/libs`, so
    // each manifest entry needs a new relative path. From `target`, `lib/a.jar` becomes
    // `target/lib/a.jar` and `../shared/b.jar` becomes `shared/b.jar`.
    void aBuildsJarMakesAProjectBesideTheOutputFolder() {
        QFETCH(QString, jarFolder);
        folder->MakeFolder(jarFolder);
        const QString jar = MakeJar(jarFolder + "/shop.jar",
                                    "Manifest-Version: 1.0\r\nMain-Class: com.acme.Shop\r\n"
                                    "Class-Path: lib/a.jar ../shared/b.jar\r\n\r\n");
        ChooseInNextFileDialog({jar});
        QString proposed;
        AcceptNextFileDialog(&proposed);
        MessageBoxSeen info;
        AnswerNextMessageBox(QMessageBox::Ok, &info);
        Find<QAction>(*form, "NewProjectfromExecutableJAR")->trigger();

        const QString project = folder->Path("shop.cvp");
        QCOMPARE(proposed, project);
        QCOMPARE(info.text, "A project for this executable JAR file has been created for you:\n\n" + project);
        corvane::Project saved;
        saved.Load(project.toStdString());
        const QString parent = QFileInfo(jarFolder).path();  // "." or "build"
        // For `build/libs` the entry becomes `build/shared/b.jar`. The "." case is separate
        // because the expected path has no leading "./".
        const QString shared = parent == "." ? "shared/b.jar" : parent + "/shared/b.jar";
        QCOMPARE(QString::fromStdString(saved.Classpath),
                 jarFolder + "/shop.jar;|" + jarFolder + "/lib/a.jar;|" + shared);
        QCOMPARE(saved.TargetExe, std::string("shop.exe"));
    }

    // A clean build deletes its output folder: the project goes there only
    // when the user says so.
    void savingIntoTheOutputFolderAsksFirst_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saved");  // empty: no project made
        QTest::newRow("yes") << int(QMessageBox::Yes) << "target/shop.cvp";
        QTest::newRow("no, choose again") << int(QMessageBox::No) << "elsewhere/shop.cvp";
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "";
    }
    // The user picks a file inside `target` by hand, against the proposal. Yes saves there, No
    // opens the file dialog again, and Cancel ends the import with the old project still open.
    void savingIntoTheOutputFolderAsksFirst() {
        QFETCH(int, answer);
        QFETCH(QString, saved);
        folder->MakeFolder("target");
        folder->MakeFolder("elsewhere");
        const QString jar = MakeJar("target/shop.jar", "Manifest-Version: 1.0\r\nMain-Class: a.Shop\r\n\r\n");
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        ChooseInNextFileDialog({jar});
        ChooseInNextFileDialog({folder->Path("target/shop.cvp")});
        MessageBoxSeen question;
        AnswerNextMessageBox(QMessageBox::StandardButton(answer), &question);
        // Answers are queued only for dialogs that this case really reaches: a second file dialog
        // after No, and the information box only when a project is made. A spare one would fail
        // `cleanup`.
        if (answer == QMessageBox::No) ChooseInNextFileDialog({folder->Path("elsewhere/shop.cvp")});
        if (!saved.isEmpty()) AnswerNextMessageBox(QMessageBox::Ok);
        Find<QAction>(*form, "NewProjectfromExecutableJAR")->trigger();

        QCOMPARE(question.title, QStringLiteral("Confirmation"));
        QVERIFY2(question.text.contains(folder->Path("target")), qPrintable(question.text));
        // The file may exist in `target` after Yes only; after No it must not have been written
        // there before the second choice.
        QCOMPARE(QFileInfo::exists(folder->Path("target/shop.cvp")), saved == "target/shop.cvp");
        if (saved.isEmpty()) {
            QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("old.cvp"));
            return;
        }
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath(saved));
        corvane::Project project;
        project.Load(folder->StdPath(saved));
        // The entry is relative to the folder chosen in the end: `shop.jar` beside the JAR,
        // `../target/shop.jar` from `elsewhere`. The JAR's own entry keeps its semicolon even with
        // nothing after it.
        QCOMPARE(QString::fromStdString(project.Classpath),
                 QString(saved == "target/shop.cvp" ? "shop.jar;" : "../target/shop.jar;"));
    }

    void cancellingTheProjectFileDialogChangesNothing() {
        const QString jar = MakeJar("app.jar", "Manifest-Version: 1.0\r\nMain-Class: a.App\r\n\r\n");
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        ChooseInNextFileDialog({jar});
        // An empty list stands for a cancelled dialog. The JAR has been chosen by then, yet the
        // old project must stay open and no file may be left behind.
        ChooseInNextFileDialog({});
        Find<QAction>(*form, "NewProjectfromExecutableJAR")->trigger();
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("old.cvp"));
        QVERIFY(!QFileInfo::exists(folder->Path("app.cvp")));
    }

    void failuresLeaveTheProjectAsItWas_data() {
        QTest::addColumn<QByteArray>("manifest");
        QTest::addColumn<QString>("message");
        QTest::newRow("no manifest") << QByteArray() << "";  // the read error naming the JAR
        QTest::newRow("no main class") << QByteArray("Manifest-Version: 1.0\r\nCreated-By: test\r\n\r\n")
                                       << "Unable to parse executable JAR file.";
    }
    // The form holds an unsaved edit and the user declines to save it. That answer must not throw
    // the edit away: when the JAR turns out to be unusable, the text, the project file and the
    // modified flag are all as before.
    void failuresLeaveTheProjectAsItWas() {
        QFETCH(QByteArray, manifest);
        QFETCH(QString, message);
        const QString jar = MakeJar("tool.jar", manifest);
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        Retype(Find<QLineEdit>(*form, "AppClass"), "changed.Main");
        // The save question comes before the file dialog, so its answer is queued first.
        AnswerNextMessageBox(QMessageBox::No);  // don't save
        ChooseInNextFileDialog({jar});
        MessageBoxSeen error;
        AnswerNextMessageBox(QMessageBox::Ok, &error);
        Find<QAction>(*form, "NewProjectfromExecutableJAR")->trigger();

        // Exactly one error box: a failure must not be reported a second time by a later step.
        QCOMPARE(error.count, 1);
        QCOMPARE(error.title, QStringLiteral("Error"));
        // An empty column means the wording is not fixed; the text only has to contain the path of
        // the JAR.
        if (message.isEmpty())
            QVERIFY2(error.text.contains(jar), qPrintable(error.text));
        else
            QCOMPARE(error.text, message);
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("old.cvp"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("changed.Main"));
        QVERIFY(form->WorkingProject.Modified);
    }

    void cancellingTheFileDialogChangesNothing() {
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        Retype(Find<QLineEdit>(*form, "AppClass"), "changed.Main");
        AnswerNextMessageBox(QMessageBox::No);
        ChooseInNextFileDialog({});
        Find<QAction>(*form, "NewProjectfromExecutableJAR")->trigger();
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("changed.Main"));
        // The star in the title shows that the edit still counts as unsaved after the cancelled
        // import.
        QCOMPARE(form->windowTitle(), "Corvane - " + folder->Path("old.cvp") + "*");
    }

    void theWelcomeDialogOffersTheImport() {
        const QString jar = MakeJar("app.jar", "Manifest-Version: 1.0\r\nMain-Class: a.App\r\n\r\n");
        // Runs while the welcome dialog is open: it selects the import entry and accepts, after
        // which the same dialogs follow as from the menu.
        OnNextModal([](QWidget* welcome) {
            auto* list = welcome->findChild<QListWidget*>("ActionsList");
            list->setCurrentRow(TWelcomeForm::ExecutableJarItem);
            static_cast<QDialog*>(welcome)->accept();
        });
        ChooseInNextFileDialog({jar});
        ChooseInNextFileDialog({folder->Path("app.cvp")});
        AnswerNextMessageBox(QMessageBox::Ok);
        // Called directly to bring up the welcome dialog. The four queued answers are then used in
        // turn: welcome, JAR, project file, information box.
        shell->FormActivate();
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("app.cvp"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("a.App"));
    }

private:
    QString MakeJar(const QString& name, const QByteArray& manifest) {
        // The full name is needed because this member hides the free function of the same name
        // inside the class.
        return corvane::editor::test::MakeJar(*folder, name, manifest);
    }

    // `cleanup` leaves the folder alone, so it outlives the form that works in it and is replaced
    // by the next `init`.
    std::unique_ptr<Folder> folder;
    std::unique_ptr<TMainForm> form;
    // Points to the shell of the current test; `init` sets it anew together with the form it was
    // built on.
    DesktopShell* shell = nullptr;
};

CORVANE_EDITOR_TEST_MAIN(NewFromJarTest)
#include "tst_new_from_jar.moc"
