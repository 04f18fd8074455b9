// The validation panel: checks in order, status text, double-click targets,
// dependent controls, previews and the window title.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "EditorTestSupport.h"
#include "core/project/ProjectChecks.h"
#include "core/project/ProjectEnums.h"
#include "editor/pages/AppDetailsPage.h"
#include "editor/shell/ProjectTree.h"
#include "editor/shell/ValidationChecks.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Drives the main editor form through its widgets and checks how project validation reacts. Each
// test starts from a valid project in a fresh folder, edits fields or switches, then reads
// ProblemCode, the status label, the Generate action, the title or the enabled state of controls.
// One table-driven test pairs each breaking edit by position with an entry of ProjectChecks(), so
// the two lists must keep the same order. Others cover precedence between problems, file lookup
// beside the project, previews and controls that depend on a switch. Hint is the suffix the status
// label adds to a check's own text.
const char* const Hint = " Double-click on message to resolve.";

// A click toggles a check box, so this turns one on only if it was off. A radio button that is
// already on stays on.
void Check(QAbstractButton* button) { Click(button); }

// W cannot be deduced from the arguments, so each caller names the widget class that Find has to
// look for.
template <class W> void RetypeIn(TMainForm& form, const char* name, const QString& text) {
    Retype(Find<W>(form, name), text);
}

// How to break each check of the table, in the table's order; the last check
// (a project without a file) has a test of its own.
struct BreakingEdit {
    // Shown as the data row's name. Its leading number is not the ProblemCode: "3 icon missing"
    // reports code 16, and two rows may share a number when they lead to different checks.
    const char* name;
    // Runs on the valid project that init() has just shown. It must trip its own check and none
    // that stands earlier in the table, because only the first problem is reported.
    std::function<void(TMainForm&)> breakIt;
};

// Position is what counts here: row i must break ProjectChecks()[i]. The first four rows all
// report code 1, so the test compares the message as well. Padded or blank values such as "
// shop.exe " and "  " also show that these checks ignore surrounding spaces.
std::vector<BreakingEdit> BreakingEdits() {
    return {
        {"1 no executable",
         [](TMainForm& f) {
             RetypeIn<QLineEdit>(f, "TargetExe", "  ");
             RetypeIn<QLineEdit>(f, "TargetExe64", "");
         }},
        {"1 no 32-bit executable", [](TMainForm& f) { RetypeIn<QLineEdit>(f, "TargetExe", "  "); }},
        {"2 same executables", [](TMainForm& f) { RetypeIn<QLineEdit>(f, "TargetExe64", " shop.exe "); }},
        {"2 ARM64 executable named as another",
         [](TMainForm& f) { RetypeIn<QLineEdit>(f, "TargetExeArm64", "SHOP.exe"); }},
        {"3 icon missing", [](TMainForm& f) { RetypeIn<QLineEdit>(f, "AppIcon", "nothere.ico"); }},
        {"4 stdout file",
         [](TMainForm& f) {
             // The file name field is disabled until this radio button is on, so the click comes
             // before the typing.
             Check(Find<QRadioButton>(f, "StdoutFile"));
             RetypeIn<QLineEdit>(f, "RedirectStdOut", "");
         }},
        {"5 stderr file",
         [](TMainForm& f) {
             Check(Find<QRadioButton>(f, "StderrFile"));
             RetypeIn<QLineEdit>(f, "RedirectStdErr", "");
         }},
        {"6 version", [](TMainForm& f) { RetypeIn<QLineEdit>(f, "JvmMinVer", "1.x"); }},
        {"7 no classpath", [](TMainForm& f) { RetypeIn<QPlainTextEdit>(f, "Classpath", " \n "); }},
        {"8 classpath syntax", [](TMainForm& f) { RetypeIn<QPlainTextEdit>(f, "Classpath", "a.jar\nb.jar"); }},
        {"8 classpath path of this machine",
         [](TMainForm& f) { RetypeIn<QPlainTextEdit>(f, "Classpath", "shop.jar;\n/home/dev/shop-util-1.0.jar;"); }},
        {"9 embedded syntax", [](TMainForm& f) { RetypeIn<QPlainTextEdit>(f, "JarFiles", "a.jar;\t\nb.jar"); }},
        {"10 main class", [](TMainForm& f) { RetypeIn<QLineEdit>(f, "AppClass", " "); }},
        {"11 instance arguments",
         [](TMainForm& f) {
             Find<QComboBox>(f, "MultiInstanceInvoke")->setCurrentIndex(MultiInstanceChoice::CallMainWithArguments);
         }},
        {"12 service name", [](TMainForm& f) { Check(Find<QRadioButton>(f, "AllowAsServiceYes")); }},
        {"13 service commands",
         [](TMainForm& f) {
             Check(Find<QRadioButton>(f, "AllowAsServiceYes"));
             // Without a name the service name check, code 11, would come first and hide the
             // command check, code 12.
             RetypeIn<QLineEdit>(f, "ServiceName", "ShopService");
             RetypeIn<QLineEdit>(f, "UninstallCmd", " -install");
         }},
        {"14 splash title",
         [](TMainForm& f) {
             // This bitmap exists, as init() writes it, so the empty title is the only thing
             // wrong.
             RetypeIn<QLineEdit>(f, "SplashScreenBitmap", "splash.bmp");
             RetypeIn<QLineEdit>(f, "SplashScreenTitle", "");
         }},
        {"15 splash missing", [](TMainForm& f) { RetypeIn<QLineEdit>(f, "SplashScreenBitmap", "gone.bmp"); }},
        {"16 custom manifest",
         [](TMainForm& f) {
             Find<QComboBox>(f, "ManifestFileType")->setCurrentIndex(corvane::ManifestKind::CustomFile);
         }},
        {"17 manifest missing",
         [](TMainForm& f) {
             // The file name field follows this choice. With the choice alone the row above gets
             // code 13; adding a name that does not exist moves the problem on to code 14.
             Find<QComboBox>(f, "ManifestFileType")->setCurrentIndex(corvane::ManifestKind::CustomFile);
             RetypeIn<QLineEdit>(f, "ManifestFile", "gone.xml");
         }},
    };
}

}  // namespace

// Qt Test runs the private slots in turn, with init() and cleanup() around each test and around
// each data row, so no edit carries over into the next one.
class ValidationTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        folder = std::make_unique<Folder>();
        // Written before the project is shown, and into the project's own folder, so that the bare
        // name "splash.bmp" can be found from the project file's location.
        folder->WriteBitmap("splash.bmp");
        ShowForm(*form);
        ShowProject(*form, ValidProject(folder->StdPath("shop.cvp")));
    }
    void cleanup() {
        // The form is destroyed before the counts are read, so anything its destruction sets off
        // is counted too. A count other than 0 fails the test that left it. The folder stays until
        // the next init() replaces it.
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // The baseline for the other tests: code 0 means no problem, so a code seen after an edit
    // comes from that edit.
    void validProjectReportsNothing() {
        QCOMPARE(form->ProblemCode, 0);
        QCOMPARE(Find<QLabel>(*form, "StatusText")->text(), QString());
        QVERIFY(Find<QAction>(*form, "GenerateProject")->isEnabled());
        QCOMPARE(form->windowTitle(), "Corvane - " + folder->Path("shop.cvp"));
    }

    void checksRunInTheirOrder() {
        QList<int> codes;
        for (const corvane::ProjectCheck& check : corvane::ProjectChecks()) codes << check.code;
        // Table order, not the number, decides which problem wins: code 16 stands fifth, ahead of
        // code 2, and code 15 is last.
        QCOMPARE(codes, (QList<int>{1, 1, 1, 1, 16, 2, 3, 4, 6, 6, 6, 7, 8, 9, 11, 12, 10, 17, 13, 14, 15}));
        // There are 20 edits for 21 checks, the extra one being the unsaved project. A new check
        // needs an edit at the same position, or the later rows would be compared with the wrong
        // check.
        QCOMPARE(BreakingEdits().size() + 1, corvane::ProjectChecks().size());
    }

    void eachCheckReportsItsProblem_data() {
        QTest::addColumn<int>("index");
        const auto edits = BreakingEdits();
        // Only the index goes into the row; the test builds the table again and picks its edit by
        // that number.
        for (int i = 0; i < static_cast<int>(edits.size()); ++i)
            QTest::newRow(edits[static_cast<std::size_t>(i)].name) << i;
    }
    void eachCheckReportsItsProblem() {
        QFETCH(int, index);
        const auto at = static_cast<std::size_t>(index);
        BreakingEdits()[at].breakIt(*form);
        const corvane::ProjectCheck& check = corvane::ProjectChecks()[at];
        const ProblemPlace* place = PlaceOfField(check.field);
        // QVERIFY returns from the test when it fails, so place is not dereferenced below if the
        // field has no entry.
        QVERIFY(place);

        QCOMPARE(form->ProblemCode, check.code);
        auto* status = Find<QLabel>(*form, "StatusText");
        // The text is passed with its length, so it does not have to end in a null character.
        QCOMPARE(status->text(),
                 QString::fromUtf8(check.text.data(), static_cast<qsizetype>(check.text.size())) + Hint);
        QCOMPARE(QString::fromStdString(form->StatusMessage), status->text());
        QVERIFY(!Find<QAction>(*form, "GenerateProject")->isEnabled());
        QVERIFY(form->windowTitle().endsWith('*'));

        // The double-click lands on the page and the field that resolve it,
        // in its tab when the page has tabs.
        auto* pages = Find<QStackedWidget>(*form, "TabSheets");
        // Nodes count from 1 and the stack's pages from 0, hence the minus one. Leaving for the
        // Messages page first means that a target on another page is reached only if the
        // double-click really switches.
        pages->setCurrentIndex(MessagesNode - 1);
        QTest::mouseDClick(status, Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), place->node - 1);
        // The form's own focus widget is asked for, not the application's, so the result does not
        // depend on the window being active.
        QWidget* focus = form->focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus->objectName(), QString::fromLatin1(place->focus));
        // A widget is visible only if its ancestors are, so a field on a tab that was not brought
        // to the front fails here.
        QVERIFY(focus->isVisible());
    }

    void projectWithoutFileMustBeSaved() {
        ShowProject(*form, ValidProject(""));
        QCOMPARE(form->ProblemCode, 15);
        QCOMPARE(Find<QLabel>(*form, "StatusText")->text(),
                 QStringLiteral("This project needs to be saved to disk before it can be generated.") + Hint);
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane - [New]"));

        // Code 15 runs Save As.
        QString title;
        // Has to be set up before the double-click, which is what opens the dialog. The empty list
        // chooses no file; title receives the dialog's caption.
        ChooseInNextFileDialog({}, &title);
        QTest::mouseDClick(Find<QLabel>(*form, "StatusText"), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Save project"));

        // An earlier problem hides it.
        Retype(Find<QLineEdit>(*form, "AppClass"), "");
        // The main class check is 13th in the table and the unsaved project check 21st, so code 8
        // wins.
        QCOMPARE(form->ProblemCode, 8);
    }

    // Three problems are planted in reverse table order: main class (code 8), version (4), equal
    // executables (1). Repairing them from the front then uncovers 1, 4, 8 and finally 0.
    void onlyTheFirstProblemIsReported() {
        Retype(Find<QLineEdit>(*form, "AppClass"), "");
        Retype(Find<QLineEdit>(*form, "JvmMinVer"), "1..2");
        Retype(Find<QLineEdit>(*form, "TargetExe64"), "shop.exe");
        QCOMPARE(form->ProblemCode, 1);
        Retype(Find<QLineEdit>(*form, "TargetExe64"), "shop64.exe");
        QCOMPARE(form->ProblemCode, 4);
        Retype(Find<QLineEdit>(*form, "JvmMinVer"), "1.6.0");
        QCOMPARE(form->ProblemCode, 8);
        Retype(Find<QLineEdit>(*form, "AppClass"), "a.B");
        QCOMPARE(form->ProblemCode, 0);
        QVERIFY(Find<QAction>(*form, "GenerateProject")->isEnabled());
    }

    // An entry rooted on this computer (typed, or from an older project) leads
    // nowhere on the computer the launcher runs on.
    void anAbsoluteClasspathEntryIsReported() {
        folder->MakeFolder("lib");
        folder->WriteFile("lib/inside.jar");
        Reveal(Find<QPushButton>(*form, "ClasspathAddJar"));
        // The file is chosen by its full path, yet the code stays 0 afterwards: what the button
        // adds does not count as an absolute entry.
        ChooseInNextFileDialog({folder->Path("lib/inside.jar")});
        Click(Find<QPushButton>(*form, "ClasspathAddJar"));
        QCOMPARE(form->ProblemCode, 0);

        Retype(Find<QPlainTextEdit>(*form, "Classpath"), "lib/inside.jar;\n/home/u/shop-util-1.0.jar;");
        QCOMPARE(form->ProblemCode, 6);
        // Three classpath checks share code 6 (empty, syntax, absolute path), so only the message
        // shows which one fired.
        QVERIFY(Find<QLabel>(*form, "StatusText")->text().contains("absolute path of this computer"));
        QVERIFY(!Find<QAction>(*form, "GenerateProject")->isEnabled());
    }

    // Windows takes both names for one file.
    void executableNamesCompareAsWindowsDoes() {
        Retype(Find<QLineEdit>(*form, "TargetExe"), "out/app.exe");
        // Differs from the first name in letter case and in the direction of the slash, and still
        // counts as the same file.
        Retype(Find<QLineEdit>(*form, "TargetExe64"), "OUT\\App.exe");
        QCOMPARE(form->ProblemCode, 1);
        Retype(Find<QLineEdit>(*form, "TargetExe64"), "out\\app64.exe");
        QCOMPARE(form->ProblemCode, 0);
    }

    // An empty stdout file or argument text is a problem (codes 2 and 9), but one made of spaces
    // passes. The executable and main class checks differ: there, spaces count as empty.
    void blankTextsPassTheUntrimmedChecks() {
        Check(Find<QRadioButton>(*form, "StdoutFile"));
        Retype(Find<QLineEdit>(*form, "RedirectStdOut"), "  ");
        Find<QComboBox>(*form, "MultiInstanceInvoke")->setCurrentIndex(MultiInstanceChoice::CallMainWithArguments);
        Retype(Find<QLineEdit>(*form, "MultiInstanceInvokeArgs"), " ");
        QCOMPARE(form->ProblemCode, 0);
    }

    void multipleInstancesAllowedClearsTheArgumentCheck() {
        Find<QComboBox>(*form, "MultiInstanceInvoke")->setCurrentIndex(MultiInstanceChoice::CallMainWithArguments);
        QCOMPARE(form->ProblemCode, 9);
        // Allowing several instances makes the choice of what a second one does irrelevant, so
        // code 9 goes away and both controls are disabled, though no arguments were typed.
        Check(Find<QRadioButton>(*form, "AllowMultInstYes"));
        QCOMPARE(form->ProblemCode, 0);
        QVERIFY(!Find<QComboBox>(*form, "MultiInstanceInvoke")->isEnabled());
        QVERIFY(!Find<QLineEdit>(*form, "MultiInstanceInvokeArgs")->isEnabled());
    }

    void consoleProjectStillNeedsItsSplashFile() {
        Retype(Find<QLineEdit>(*form, "SplashScreenBitmap"), "gone.bmp");
        Check(Find<QRadioButton>(*form, "ConsoleApp"));
        QCOMPARE(form->ProblemCode, 17);
        // With the bitmap present and the title empty, a graphical project would report code 10;
        // the console project reports 0.
        Retype(Find<QLineEdit>(*form, "SplashScreenTitle"), "");
        Retype(Find<QLineEdit>(*form, "SplashScreenBitmap"), "splash.bmp");
        QCOMPARE(form->ProblemCode, 0);  // the title check is for graphical projects only
    }

    void iconIsLookedUpBesideTheProject_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("present");
        QTest::newRow("bare name") << "app.ico" << true;
        QTest::newRow("relative with slash") << "icons/app.ico" << true;
        QTest::newRow("relative with backslash") << "icons\\app.ico" << true;
        // Qt Test calls the _data function before init(), so the folder of this row does not exist
        // yet. The placeholder is filled in by the test itself.
        QTest::newRow("absolute") << "<folder>/icons/app.ico" << true;
        QTest::newRow("other folder") << "other\\app.ico" << false;
        QTest::newRow("folder missing") << "nope/app.ico" << false;
        QTest::newRow("a folder, not a file") << "icons" << false;
    }
    void iconIsLookedUpBesideTheProject() {
        QFETCH(QString, entry);
        QFETCH(bool, present);
        folder->MakeFolder("icons");
        // Left empty, so "other\app.ico" names an existing folder without the file, while "nope"
        // has no folder at all.
        folder->MakeFolder("other");
        folder->WriteIcon("app.ico");
        folder->WriteIcon("icons/app.ico");
        entry.replace("<folder>", folder->Path());
        Retype(Find<QLineEdit>(*form, "AppIcon"), entry);
        QCOMPARE(form->ProblemCode, present ? 0 : 16);
        // A missing file leaves the entry as typed, so the user can correct it. A file that exists
        // but is no icon empties the field instead.
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), entry);
        if (present) {
            QCOMPARE(Find<QLabel>(*form, "IconImage")->pixmap().size(), QSize(48, 48));
        } else {
            QVERIFY(Find<QLabel>(*form, "IconImage")->pixmap().isNull());
        }
    }

    void aFileThatIsNoIconEmptiesTheField() {
        folder->WriteFile("fake.ico", "this is not an icon");
        Retype(Find<QLineEdit>(*form, "AppIcon"), "fake.ico");
        QCOMPARE(Find<QLineEdit>(*form, "AppIcon")->text(), QString());
        QVERIFY(Find<QLabel>(*form, "IconImage")->pixmap().isNull());
        // The emptied field is not a problem in itself, as an icon is optional.
        QCOMPARE(form->ProblemCode, 0);
    }

    void splashPreviewShowsTheBitmap() {
        QVERIFY(Find<QLabel>(*form, "SplashScreenPreview")->pixmap().isNull());
        Retype(Find<QLineEdit>(*form, "SplashScreenBitmap"), folder->Path("splash.bmp"));
        QCOMPARE(Find<QLabel>(*form, "SplashScreenPreview")->pixmap().size(), QSize(120, 80));
        // A changed file shows its new picture at the next run.
        folder->WriteBitmap("splash.bmp", 60, 40);
        // Editing an unrelated field is enough to run the checks again. The bitmap's path has not
        // changed, so a preview remembered by path alone would still show 120 by 80.
        Retype(Find<QLineEdit>(*form, "AppOptions"), "-x");
        QCOMPARE(Find<QLabel>(*form, "SplashScreenPreview")->pixmap().size(), QSize(60, 40));
        folder->WriteFile("fake.bmp", "no picture");
        Retype(Find<QLineEdit>(*form, "SplashScreenBitmap"), "fake.bmp");
        QCOMPARE(Find<QLineEdit>(*form, "SplashScreenBitmap")->text(), QString());
        QVERIFY(Find<QLabel>(*form, "SplashScreenPreview")->pixmap().isNull());
    }

    void titleShowsTheModifiedStar() {
        const QString saved = "Corvane - " + folder->Path("shop.cvp");
        QCOMPARE(form->windowTitle(), saved);
        Retype(Find<QLineEdit>(*form, "AppOptions"), "-x");
        QCOMPARE(form->windowTitle(), saved + "*");
        // Another page keeps the star.
        form->ShowNode(ManifestNode);
        // Index 7 is the Manifest page, one less than its node number.
        QCOMPARE(Find<QStackedWidget>(*form, "TabSheets")->currentIndex(), 7);
        QCOMPARE(form->windowTitle(), saved + "*");
    }

    void dependentControlsFollowTheirSwitches() {
        QVERIFY(Find<QLineEdit>(*form, "AppDir")->isEnabled());
        QVERIFY(!Find<QCheckBox>(*form, "AllPathsRelative")->isEnabled());  // no working directory yet
        Retype(Find<QLineEdit>(*form, "AppDir"), "bin");
        QVERIFY(Find<QCheckBox>(*form, "AllPathsRelative")->isEnabled());
        // Staying in the current directory overrides the working directory: the box for relative
        // paths goes off again although "bin" had been typed.
        Check(Find<QCheckBox>(*form, "StayInCurrentDir"));
        QVERIFY(!Find<QLineEdit>(*form, "AppDir")->isEnabled());
        QVERIFY(!Find<QLabel>(*form, "AppDirLabel")->isEnabled());
        QVERIFY(!Find<QCheckBox>(*form, "AllPathsRelative")->isEnabled());

        QVERIFY(Find<QLineEdit>(*form, "StopOptions")->isEnabled());
        Check(Find<QCheckBox>(*form, "SvcStopExit"));
        QVERIFY(!Find<QLineEdit>(*form, "StopOptions")->isEnabled());
        QVERIFY(!Find<QLabel>(*form, "StopOptionsLabel")->isEnabled());

        QVERIFY(!Find<QLineEdit>(*form, "RedirectStdOut")->isEnabled());
        QVERIFY(!Find<QComboBox>(*form, "StdErrAppend")->isEnabled());
        Check(Find<QRadioButton>(*form, "StdoutFile"));
        Check(Find<QRadioButton>(*form, "StderrFile"));
        QVERIFY(Find<QLineEdit>(*form, "RedirectStdOut")->isEnabled());
        QVERIFY(Find<QComboBox>(*form, "StdErrAppend")->isEnabled());
        // One file, one mode.
        Find<QComboBox>(*form, "StdOutAppend")->setCurrentIndex(1);
        // Both streams now name the same file, so the stderr mode takes over the stdout choice,
        // index 1, and can no longer be set by itself.
        Retype(Find<QLineEdit>(*form, "RedirectStdErr"), "stdout.log");
        QVERIFY(!Find<QComboBox>(*form, "StdErrAppend")->isEnabled());
        QCOMPARE(Find<QComboBox>(*form, "StdErrAppend")->currentIndex(), 1);

        QVERIFY(!Find<QTableWidget>(*form, "VerValues")->isEnabled());
        QVERIFY(!Find<QSpinBox>(*form, "FileVer2")->isEnabled());
        // One switch governs the whole version page; a different spin box is sampled before and
        // after it.
        Check(Find<QCheckBox>(*form, "IncludeVersion"));
        QVERIFY(Find<QTableWidget>(*form, "VerValues")->isEnabled());
        QVERIFY(Find<QPushButton>(*form, "VerLangBtn")->isEnabled());
        QVERIFY(Find<QSpinBox>(*form, "ProdVer3")->isEnabled());

        QVERIFY(!Find<QLineEdit>(*form, "MultiInstanceInvokeArgs")->isEnabled());
        Find<QComboBox>(*form, "MultiInstanceInvoke")->setCurrentIndex(MultiInstanceChoice::CallMainWithArguments);
        QVERIFY(Find<QLineEdit>(*form, "MultiInstanceInvokeArgs")->isEnabled());

        QVERIFY(!Find<QLineEdit>(*form, "JvmErrUrlText")->isEnabled());
        Check(Find<QCheckBox>(*form, "JvmErrUrlOpt"));
        QVERIFY(Find<QLineEdit>(*form, "JvmErrUrlText")->isEnabled());
        // Still off after the URL option was turned on: the two options work independently, each
        // enabling only its own controls.
        QVERIFY(!Find<QPushButton>(*form, "JvmErrExeBtn")->isEnabled());
        Check(Find<QCheckBox>(*form, "JvmErrExeOpt"));
        QVERIFY(Find<QLineEdit>(*form, "JvmErrExeText")->isEnabled());
        QVERIFY(Find<QPushButton>(*form, "JvmErrExeBtn")->isEnabled());

        QVERIFY(!Find<QPushButton>(*form, "ManifestFileBtn")->isEnabled());
        Find<QComboBox>(*form, "ManifestFileType")->setCurrentIndex(corvane::ManifestKind::CustomFile);
        QVERIFY(Find<QLineEdit>(*form, "ManifestFile")->isEnabled());
        QVERIFY(Find<QLabel>(*form, "ManifestFileLabel")->isEnabled());
        QVERIFY(Find<QPushButton>(*form, "ManifestFileBtn")->isEnabled());
    }

    void treeImagesFollowTheApplicationType() {
        auto* tree = Find<ProjectTree>(*form, "ProjectView");
        QCOMPARE(tree->NodeImage(SplashScreenNode), SplashScreenTreeImage);
        QCOMPARE(tree->NodeImage(ServiceNode), ServiceOffTreeImage);
        // The two switches act in opposite directions: a console project turns the splash image to
        // its off form, while allowing the service turns the service image on.
        Check(Find<QRadioButton>(*form, "ConsoleApp"));
        Check(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        QCOMPARE(tree->NodeImage(SplashScreenNode), SplashScreenOffTreeImage);
        QCOMPARE(tree->NodeImage(ServiceNode), ServiceTreeImage);
    }

private:
    // Members are destroyed in reverse order, which would remove the folder before the form, but
    // cleanup() has already released the form by then.
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<Folder> folder;
};

// The class with Q_OBJECT is declared in this .cpp file, so the moc output has to be included
// after it; without that its meta-object would be undefined at link time.
CORVANE_EDITOR_TEST_MAIN(ValidationTest)
#include "tst_validation.moc"
