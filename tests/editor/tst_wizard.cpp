// The project wizard: its steps and checks, and the project it makes with
// the files it copies into the project folder.
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "EditorTestSupport.h"
#include "editor/pages/TWizardForm.h"
#include "editor/shell/DesktopShell.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Finds a control by object name at any depth below the parent. A name that matches nothing ends
// the whole test program through qFatal, so callers may use the result without a null check.
template <class W> W* Child(const QWidget* parent, const char* name) {
    W* child = parent->findChild<W*>(QString::fromLatin1(name));
    if (!child) qFatal("No control %s", name);
    return child;
}

// A file that cannot be opened gives a null string, so a copy that was never made shows up in the
// callers as a plain text mismatch.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Enabled state of Back, Next and Finish, as "BNF" with "-" for disabled.
QString Buttons(const QWidget* wizard) {
    // The position of a letter is fixed: "B-F" means Back and Finish are enabled and Next is not.
    // Being enabled does not depend on being visible.
    QString state;
    state += Child<QPushButton>(wizard, "BackButton")->isEnabled() ? 'B' : '-';
    state += Child<QPushButton>(wizard, "NextButton")->isEnabled() ? 'N' : '-';
    state += Child<QPushButton>(wizard, "FinishButton")->isEnabled() ? 'F' : '-';
    return state;
}

}  // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it, and does so
// again for each row of a data table. The helpers below stand under plain private, which keeps
// them from being run as tests.
class WizardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // The new folder is made before the old one is released, and cleanup() has already
        // destroyed the wizard that used it.
        folder = std::make_unique<Folder>();
        wizard = std::make_unique<TWizardForm>(nullptr);
        wizard->ClearPages();
        wizard->show();
    }
    void cleanup() {
        // The wizard goes first because a failing QCOMPARE returns at once, and the window must
        // not live on into the next test. Both counts below have to be zero, so a test that passes
        // its own checks can still fail here.
        wizard.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // With no project chosen, Next is disabled along with Back and Finish, so a user cannot leave
    // the first step yet.
    void startsEmptyOnTheFirstStep() {
        QCOMPARE(wizard->windowTitle(), QStringLiteral("Project Wizard"));
        QCOMPARE(wizard->CurrentStep(), 0);
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("---"));
        QVERIFY(Child<QRadioButton>(wizard.get(), "GuiApp")->isChecked());
    }

    // Each row gives the step to stand on, the value to enter there and the message that Next must
    // then show. Steps that take no typed value leave it empty.
    void theStepsCheckWhatTheyCollect_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no project") << 0 << ""
                                    << "Project name cannot be blank!";
        QTest::newRow("project not .cvp") << 0 << "Shop.txt"
                                          << "Invalid project extension";
        QTest::newRow("no executable") << 1 << ""
                                       << "Executable name cannot be blank!";
        // Three blanks do not count as an empty name: they pass the check for a blank and fail the
        // one for the extension, so the message differs from the row above.
        QTest::newRow("blanks for an executable") << 1 << "   "
                                                  << "Invalid executable extension";
        QTest::newRow("executable not .exe") << 1 << "shop.bin"
                                             << "Invalid executable extension";
        // ReachStep() adds a JAR only when it has to pass this step, so stopping on it leaves the
        // list empty.
        QTest::newRow("no JAR file") << int(TWizardForm::JarStep) << ""
                                     << "You must add at least one JAR file!";
        QTest::newRow("no main class") << int(TWizardForm::MainClassStep) << ""
                                       << "Application main class cannot be blank!";
    }
    void theStepsCheckWhatTheyCollect() {
        QFETCH(int, step);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // The project field is read-only, so a bad name can only come in through the file dialog.
        // For the empty name ReachStep(0) returns at once and the wizard stays as init() left it.
        if (step == 0 && !value.isEmpty())
            Browse("ProjectBrowse", folder->Path(value));
        else
            ReachStep(step);
        // The step opens with a name derived from the project, such as Shop.exe, so even the empty
        // value has to be entered over it.
        if (step == 1) Retype(Child<QLineEdit>(wizard.get(), "ExeName"), value);
        if (step == TWizardForm::MainClassStep) Retype(Child<QLineEdit>(wizard.get(), "MainClass"), value);
        MessageBoxSeen seen;
        // The answer is queued before the call because the message box is modal: NextButtonClick()
        // does not return until the box is closed.
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        wizard->NextButtonClick();  // the button itself is disabled for most of these
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.text, message);
        // A failed check must leave the wizard on the step it was on.
        QCOMPARE(wizard->CurrentStep(), step);
    }

    // The 64-bit and ARM64 names may stay empty; given, they end in ".exe".
    void theOptionalExecutablesNeedTheirExtension() {
        for (const char* name : {"ExeName64", "ExeNameArm64"}) {
            // ReachStep() counts its Next clicks from the first step, which is why the loop ends
            // with ClearPages(). Without that, the second name would start from step 2.
            ReachStep(1);
            auto* edit = Child<QLineEdit>(wizard.get(), name);
            Retype(edit, "shop.bin");
            MessageBoxSeen seen;
            AnswerNextMessageBox(QMessageBox::Ok, &seen);
            wizard->NextButtonClick();
            QCOMPARE(seen.count, 1);
            QCOMPARE(seen.text, QStringLiteral("Invalid executable extension"));
            QCOMPARE(wizard->CurrentStep(), 1);
            // The same field emptied again lets Next move from step 1 to step 2, this time with no
            // message box expected.
            Retype(edit, "");
            wizard->NextButtonClick();
            QCOMPARE(wizard->CurrentStep(), 2);
            wizard->ClearPages();
        }
    }

    // The extension check ignores case, and the executable takes the base name as spelled:
    // MyApp.CVP gives MyApp.exe.
    void anUpperCaseExtensionPassesAndNamesTheExecutable() {
        // The project file is a new one: the dialog saves rather than opens.
        OnNextModal([](QWidget* dialog) {
            // The cast is unchecked and relies on the Browse button opening a Qt file dialog as
            // the next modal window. Rejecting it chooses nothing, so the real choice below starts
            // from an empty field.
            auto* files = static_cast<QFileDialog*>(dialog);
            QCOMPARE(files->windowTitle(), QStringLiteral("Save project"));
            QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
            files->reject();
        });
        Click(Child<QPushButton>(wizard.get(), "ProjectBrowse"));
        Browse("ProjectBrowse", folder->Path("MyApp.CVP"));
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("-N-"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(wizard->CurrentStep(), 1);
        QCOMPARE(Child<QLineEdit>(wizard.get(), "ExeName")->text(), QStringLiteral("MyApp.exe"));
        QCOMPARE(wizard->focusWidget(), Child<QLineEdit>(wizard.get(), "ExeName"));
    }

    // Leaving the first step derives the executable name afresh from Shop.cvp, so the typed
    // Other.exe gives way to Shop.exe. The main class behaves differently: there a typed value is
    // kept.
    void goingBackAndOnDerivesTheExecutableAgain() {
        ReachStep(1);
        Retype(Child<QLineEdit>(wizard.get(), "ExeName"), "Other.exe");
        Click(Child<QPushButton>(wizard.get(), "BackButton"));
        QCOMPARE(wizard->CurrentStep(), 0);
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("-N-"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(Child<QLineEdit>(wizard.get(), "ExeName")->text(), QStringLiteral("Shop.exe"));
    }

    void theButtonsFollowTheSteps() {
        // ReachStep() stops here with no JAR added, so Next is disabled until the first one is
        // listed.
        ReachStep(TWizardForm::JarStep);
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("B--"));
        folder->WriteFile("a.jar");
        Browse("AddJarButton", folder->Path("a.jar"));
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("BN-"));
        auto* jars = Child<QListWidget>(wizard.get(), "JarFiles");
        // The remove button works on the selection, so the entry has to be selected first.
        // Removing the last one disables Next again.
        jars->item(0)->setSelected(true);
        Click(Child<QPushButton>(wizard.get(), "RemoveJarButton"));
        QCOMPARE(jars->count(), 0);
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("B--"));

        // Back from the JAR step and on again: the list still has its entry.
        Browse("AddJarButton", folder->Path("a.jar"));
        // The step before the JARs allows Next although no icon was chosen, because the icon is
        // optional.
        Click(Child<QPushButton>(wizard.get(), "BackButton"));
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("BN-"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("BN-"));

        // The main class step follows; a.jar names none, so Next waits for one.
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(wizard->CurrentStep(), int(TWizardForm::MainClassStep));
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("B--"));
        QCOMPARE(wizard->focusWidget(), Child<QLineEdit>(wizard.get(), "MainClass"));
        Retype(Child<QLineEdit>(wizard.get(), "MainClass"), "com.example.Shop");
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("BN-"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        // The second click passes the step between the main class and the last one, which needs no
        // input.
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(wizard->CurrentStep(), int(TWizardForm::ReadyStep));
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("B-F"));
        // Next is disabled on the last step, so its handler is called directly to show that it
        // does not run past the end.
        wizard->NextButtonClick();
        QCOMPARE(wizard->CurrentStep(), int(TWizardForm::ReadyStep));
    }

    // The JARs come first, so an executable JAR's manifest names the main
    // class; a class the user typed stays.
    void theMainClassIsProposedFromAManifest() {
        // This JAR has a manifest without a Main-Class line and stands first in the list, so the
        // search has to go on to the next JAR instead of giving up.
        MakeJar(*folder, "lib.jar", "Manifest-Version: 1.0\r\n\r\n");
        MakeJar(*folder, "shop.jar", "Manifest-Version: 1.0\r\nMain-Class: com.acme.Shop\r\n\r\n");
        MakeJar(*folder, "tool.jar", "Manifest-Version: 1.0\r\nMain-Class: com.acme.Tool\r\n\r\n");
        ReachStep(TWizardForm::JarStep);
        for (const char* jar : {"lib.jar", "shop.jar", "tool.jar"}) Browse("AddJarButton", folder->Path(jar));
        auto* mainClass = Child<QLineEdit>(wizard.get(), "MainClass");
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(mainClass->text(), QStringLiteral("com.acme.Shop"));  // the first JAR that names one
        QCOMPARE(Buttons(wizard.get()), QStringLiteral("BN-"));

        // Back, the executable JAR removed: the proposal follows the list.
        Click(Child<QPushButton>(wizard.get(), "BackButton"));
        // The list keeps the order in which the JARs were added, so item 1 is shop.jar. With it
        // gone, lib.jar and tool.jar remain, and the proposal becomes com.acme.Tool.
        Child<QListWidget>(wizard.get(), "JarFiles")->item(1)->setSelected(true);
        Click(Child<QPushButton>(wizard.get(), "RemoveJarButton"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(mainClass->text(), QStringLiteral("com.acme.Tool"));

        // A proposed text is replaced when the list changes, but a typed one has to survive the
        // same trip back and on, even though tool.jar still names a class.
        Retype(mainClass, "com.acme.Mine");
        Click(Child<QPushButton>(wizard.get(), "BackButton"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        QCOMPARE(mainClass->text(), QStringLiteral("com.acme.Mine"));
    }

    // A fully qualified class name is long: the edits take the step's width.
    void theEditsTakeTheWidthOfTheStep() {
        // The walk ends on the step whose width is measured, so that page is the visible one and
        // has its real size.
        ReachStep(TWizardForm::MainClassStep);
        // Each edit must be wider than two thirds of this: on a step 600 pixels wide, more than
        // 400. The control's name is passed as the failure message.
        const int step = Child<QWidget>(wizard.get(), "Step5")->width();
        for (const char* name : {"ProjectName", "ExeName", "ExeName64", "ExeNameArm64", "MainClass"})
            QVERIFY2(Child<QLineEdit>(wizard.get(), name)->width() > step * 2 / 3, name);
    }

    // Only Browse fills these fields, and they look it.
    void browseOnlyFieldsLookReadOnly() {
        // The executable name can be typed, so its background serves as the reference for an
        // editable field.
        const QColor editable = Child<QLineEdit>(wizard.get(), "ExeName")->palette().color(QPalette::Base);
        for (const char* name : {"ProjectName", "IconName"}) {
            auto* field = Child<QLineEdit>(wizard.get(), name);
            QVERIFY2(field->isReadOnly(), name);
            // The field takes the window's background. The check after it makes sure that this
            // differs from an editable field, which the first comparison alone would not show if
            // the palette used one colour for both.
            QCOMPARE(field->palette().color(QPalette::Base), wizard->palette().color(QPalette::Window));
            QVERIFY2(field->palette().color(QPalette::Base) != editable, name);
        }
        auto* project = Child<QLineEdit>(wizard.get(), "ProjectName");
        // Real key events are sent, so this tests the behaviour and not just the read-only flag.
        QTest::keyClicks(project, "typed.cvp");
        QCOMPARE(project->text(), QString());
    }

    void theTextsReadCorrectly() {
        const QString all = AllLabels();
        QVERIFY(all.contains("All executables generated by Corvane have a default icon"));
        QVERIFY(all.contains("You may take this opportunity to review"));
        QVERIFY(all.contains("select the \"Generate\" function"));
    }

    void answersCarryWhatWasCollected() {
        folder->WriteIcon("app.ico");
        folder->WriteFile("a.jar");
        folder->WriteFile("b.jar");
        // ReachStep() fills in just the project, so the executable names checked below are the
        // derived ones.
        ReachStep(TWizardForm::IconStep);
        Browse("IconBrowse", folder->Path("app.ico"));
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        Browse("AddJarButton", folder->Path("a.jar"));
        Browse("AddJarButton", folder->Path("b.jar"));
        Browse("AddJarButton", folder->Path("a.jar"));  // listed again, as chosen
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        Retype(Child<QLineEdit>(wizard.get(), "MainClass"), "com.example.Shop");
        Click(Child<QPushButton>(wizard.get(), "NextButton"));
        Click(Child<QRadioButton>(wizard.get(), "ConsoleApp"));
        // The answers are read one step before the last and without Finish, so they reflect the
        // controls as they stand.
        const WizardAnswers answers = wizard->Answers();
        QCOMPARE(answers.projectName, folder->StdPath("Shop.cvp"));
        QCOMPARE(answers.exeName, std::string("Shop.exe"));
        // The 64-bit name is derived from the project name like the first one, while the ARM64
        // name stays empty until the user gives one.
        QCOMPARE(answers.exeName64, std::string("Shop64.exe"));
        QCOMPARE(answers.exeNameArm64, std::string());
        QCOMPARE(answers.iconName, folder->StdPath("app.ico"));
        QCOMPARE(answers.mainClass, std::string("com.example.Shop"));
        QVERIFY(answers.consoleApp);
        // Order and duplicates are kept: choosing a, b and a again gives three entries.
        QCOMPARE(answers.jarFiles, (std::vector<std::string>{folder->StdPath("a.jar"), folder->StdPath("b.jar"),
                                                             folder->StdPath("a.jar")}));
    }

    void finishingWritesTheProjectAndCopiesOnlyOutsideFiles() {
        TMainForm form;
        auto* shell = new DesktopShell(form, nullptr, {});
        Q_UNUSED(shell);
        ShowForm(form);

        // Two folders outside the project, so that the files chosen from them have to be copied
        // in.
        Folder other1, other2;
        folder->MakeFolder("project");
        folder->MakeFolder("project/target");
        const QString project = folder->Path("project/Shop.cvp");
        // A build's JAR below the project folder is named where it is.
        folder->WriteFile("project/target/local.jar", "local");
        other1.WriteFile("a.jar", "a");
        other1.WriteIcon("app.ico");
        other2.WriteFile("b.jar", "b");
        // The project folder has a different b.jar: the user is asked and keeps it.
        folder->WriteFile("project/b.jar", "older b");

        MessageBoxSeen replace;
        // The handler must be in place before Ctrl+W is pressed, because the wizard is modal and
        // the key press returns only after it has closed. That also keeps the locals captured by
        // reference alive while it runs.
        RunNextDialog(
            [&](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Project Wizard"));
                Drive(dialog, project, other1.Path("app.ico"), "com.example.Shop",
                      {folder->Path("project/target/local.jar"), other1.Path("a.jar"), other2.Path("b.jar")});
                // Queued only after Drive(), which answers file dialogs of its own, so this answer
                // is left for the question that Finish brings up.
                AnswerNextMessageBox(QMessageBox::No, &replace);
                Child<QPushButton>(dialog, "FinishButton")->click();
            },
            true);
        QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);

        // Exactly one question: a.jar and app.ico have no namesake in the project folder, and
        // local.jar is not copied at all.
        QCOMPARE(replace.count, 1);
        QCOMPARE(replace.title, QStringLiteral("Confirmation"));
        QVERIFY(replace.text.contains("b.jar"));
        QCOMPARE(ReadAll(folder->Path("project/a.jar")), QStringLiteral("a"));
        QCOMPARE(ReadAll(folder->Path("project/b.jar")), QStringLiteral("older b"));
        QCOMPARE(ReadAll(folder->Path("project/target/local.jar")), QStringLiteral("local"));
        // A file already below the project folder must not get a second copy at its top.
        QVERIFY(!QFileInfo::exists(folder->Path("project/local.jar")));
        QVERIFY(QFileInfo::exists(folder->Path("project/app.ico")));

        // What the last step promised is on disk, every path relative.
        QVERIFY(QFileInfo::exists(project));
        // Loading into a fresh project proves that the values come from the file and not from what
        // the form holds in memory.
        corvane::Project saved;
        saved.Load(project.toStdString());
        QCOMPARE(saved.TargetExe, std::string("Shop.exe"));
        QCOMPARE(saved.TargetExe64, std::string("Shop64.exe"));
        QCOMPARE(saved.AppIcon, std::string("app.ico"));
        QCOMPARE(saved.AppClass, std::string("com.example.Shop"));
        // Entries are joined by ";|", where "|" stands for a line break in the form's text field,
        // as the check of that field below shows. b.jar is listed although its copy was declined,
        // and so means the file that was already there.
        QCOMPARE(saved.Classpath, std::string("target/local.jar;|a.jar;|b.jar"));
        QVERIFY(!QString::fromStdString(saved.Classpath).contains(folder->Path()));

        QCOMPARE(form.WorkingProject.ProjectFile, project.toStdString());
        QCOMPARE(Find<QLineEdit>(form, "TargetExe")->text(), QStringLiteral("Shop.exe"));
        QCOMPARE(Find<QLineEdit>(form, "TargetExe64")->text(), QStringLiteral("Shop64.exe"));
        QCOMPARE(Find<QLineEdit>(form, "AppIcon")->text(), QStringLiteral("app.ico"));
        QCOMPARE(Find<QLineEdit>(form, "AppClass")->text(), QStringLiteral("com.example.Shop"));
        QVERIFY(Find<QRadioButton>(form, "GraphicalApp")->isChecked());
        QCOMPARE(Find<QPlainTextEdit>(form, "Classpath")->toPlainText(),
                 QStringLiteral("target/local.jar;\na.jar;\nb.jar"));
        // The wizard has just saved the project, so it must not count as changed.
        QVERIFY(!form.WorkingProject.Modified);
        QCOMPARE(form.windowTitle(), "Corvane - " + project);
        QCOMPARE(Find<QStackedWidget>(form, "TabSheets")->currentIndex(), 0);
    }

    void cancellingLeavesTheProjectAsItWas() {
        TMainForm form;
        new DesktopShell(form, nullptr, {});
        ShowForm(form);
        ShowProject(form, ValidProject(folder->StdPath("Old.cvp")));
        // The handler fills in nothing, and the dialog is then dismissed without being accepted.
        RunNextDialog([](QWidget*) {}, false);
        QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(form.WorkingProject.ProjectFile, folder->StdPath("Old.cvp"));
        QCOMPARE(Find<QLineEdit>(form, "AppClass")->text(), QStringLiteral("com.example.Shop"));
    }

private:
    // The path is queued before the click, since the click opens a modal file dialog and returns
    // only once that is answered.
    void Browse(const char* button, const QString& path) {
        ChooseInNextFileDialog({path});
        Click(Child<QPushButton>(wizard.get(), button));
    }

    // Fills the steps before `step` with valid values and shows it.
    void ReachStep(int step) {
        // The wizard must be on its first step when this is called. For step 0 no project is
        // chosen, which the "no project" row depends on.
        if (step == 0) return;
        Browse("ProjectBrowse", folder->Path("Shop.cvp"));
        for (int at = 0; at < step; ++at) {
            // Of the steps passed here, only the JAR list and the main class need input of their
            // own. The executable names come from Shop.cvp, and the icon may stay empty.
            if (at == TWizardForm::JarStep) {
                folder->WriteFile("plain.jar");
                Browse("AddJarButton", folder->Path("plain.jar"));
            }
            if (at == TWizardForm::MainClassStep)
                Retype(Child<QLineEdit>(wizard.get(), "MainClass"), "com.example.Shop");
            Click(Child<QPushButton>(wizard.get(), "NextButton"));
        }
        QCOMPARE(wizard->CurrentStep(), step);
    }

    // Walks a wizard shown by the form through every step.
    static void Drive(QWidget* dialog, const QString& project, const QString& icon, const QString& mainClass,
                      const QStringList& jars) {
        // Clicking a disabled button does nothing, so a step that refuses its input leaves the
        // walk behind, and the checks on the result fail.
        auto next = [dialog] { Child<QPushButton>(dialog, "NextButton")->click(); };
        auto choose = [dialog](const char* button, const QString& path) {
            ChooseInNextFileDialog({path});
            Child<QPushButton>(dialog, button)->click();
        };
        choose("ProjectBrowse", project);
        // The first click leaves the project step, and the second accepts the derived executable
        // names.
        next();
        next();
        choose("IconBrowse", icon);
        next();
        for (const QString& jar : jars) choose("AddJarButton", jar);
        next();
        Child<QLineEdit>(dialog, "MainClass")->setText(mainClass);
        // The first click leaves the main class step, and the second keeps the preselected kind of
        // application and reaches the last step.
        next();
        next();
    }

    QString AllLabels() const {
        QString all;
        // The search is recursive and ignores visibility, so the labels of steps not on show are
        // included.
        for (const QLabel* label : wizard->findChildren<QLabel*>()) all += label->text() + '\n';
        return all;
    }

    // Declared before the wizard, so that it is destroyed after it.
    std::unique_ptr<Folder> folder;
    std::unique_ptr<TWizardForm> wizard;
};

CORVANE_EDITOR_TEST_MAIN(WizardTest)
#include "tst_wizard.moc"
