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
#include "editor/shell/ValidationRules.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

const char* const Hint = " Double-click on message to resolve.";

struct CheckCase {
    const char* name;
    std::function<void(TMainForm&, const Folder&)> breakIt;
    int code;
    const char* message;
    int page;  // shown after a double-click
};

void Check(QAbstractButton* button) { Click(button); }

std::vector<CheckCase> Checks() {
    return {
        {"1 empty executable", [](TMainForm& f, const Folder&) { Retype(f.TargetExe, "  "); }, 1,
         "The project needs an executable filename.", 0},
        {"2 same executables", [](TMainForm& f, const Folder&) { Retype(f.TargetExe64, " shop.exe "); }, 1,
         "The 32-bit and 64-bit executable filename cannot be the same.", 0},
        {"3 icon missing", [](TMainForm& f, const Folder&) { Retype(f.AppIcon, "nothere.ico"); }, 16,
         "The executable icon file is missing.", 0},
        {"4 stdout file", [](TMainForm& f, const Folder&) { Check(f.StdoutFile); Retype(f.RedirectStdOut, ""); }, 2,
         "The redirection file for stdout is not specified.", 0},
        {"5 stderr file", [](TMainForm& f, const Folder&) { Check(f.StderrFile); Retype(f.RedirectStdErr, ""); }, 3,
         "The redirection file for stderr is not specified.", 1 - 1},
        {"6 version", [](TMainForm& f, const Folder&) { Retype(f.JvmMinVer, "1.6.0_20"); }, 4,
         "The minimum JVM version string is invalid.", 1},
        {"7 no classpath", [](TMainForm& f, const Folder&) { Retype(f.Classpath, " \n "); }, 6,
         "The project needs a valid classpath.", 2},
        {"8 classpath syntax", [](TMainForm& f, const Folder&) { Retype(f.Classpath, "a.jar\nb.jar"); }, 6,
         "Classpath is invalid. Please check that the entries are delimited by semi-colons.", 2},
        {"9 embedded syntax", [](TMainForm& f, const Folder&) { Retype(f.JarFiles, "a.jar;\t\nb.jar"); }, 7,
         "Classpath specified for embedded JAR files is invalid. Please check that the entries are delimited by "
         "semi-colons.",
         2},
        {"10 main class", [](TMainForm& f, const Folder&) { Retype(f.AppClass, " "); }, 8,
         "The project needs a main application class.", 3},
        {"11 instance arguments",
         [](TMainForm& f, const Folder&) { f.MultiInstanceInvoke->setCurrentIndex(1); }, 9,
         "Arguments for multiple instance invocation needs to be provided.", 3},
        {"12 service name", [](TMainForm& f, const Folder&) { Check(f.AllowAsServiceYes); }, 11,
         "The project needs a service name.", 4},
        {"13 service commands",
         [](TMainForm& f, const Folder&) {
             Check(f.AllowAsServiceYes);
             Retype(f.ServiceName, "ShopService");
             Retype(f.UninstallCmd, " -install");
         },
         12, "The service install command cannot be identical to the service uninstall command.", 4},
        {"14 splash title",
         [](TMainForm& f, const Folder&) {
             Retype(f.SplashScreenBitmap, "splash.bmp");
             Retype(f.SplashScreenTitle, "");
         },
         10, "The project needs a title for the splash screen.", 5},
        {"15 splash missing", [](TMainForm& f, const Folder&) { Retype(f.SplashScreenBitmap, "gone.bmp"); }, 17,
         "The splash screen bitmap file is missing.", 5},
        {"16 custom manifest", [](TMainForm& f, const Folder&) { f.ManifestFileType->setCurrentIndex(4); }, 13,
         "The project needs a custom manifest file.", 7},
        {"17 manifest missing",
         [](TMainForm& f, const Folder&) {
             f.ManifestFileType->setCurrentIndex(4);
             Retype(f.ManifestFile, "gone.xml");
         },
         14, "The custom manifest file is missing.", 7},
    };
}

QWidget* ExpectedFocus(TMainForm& form, int code) {
    switch (code) {
    case 1: return form.TargetExe->text().trimmed().isEmpty() ? form.TargetExe : form.TargetExe64;
    case 2: return form.RedirectStdOut;
    case 3: return form.RedirectStdErr;
    case 4: return form.JvmMinVer;
    case 6: return form.Classpath;
    case 7: return form.JarFiles;
    case 8: return form.AppClass;
    case 9: return form.MultiInstanceInvokeArgs;
    case 10: return form.SplashScreenTitle;
    case 11: return form.ServiceName;
    case 12: return form.InstallCmd;
    case 13:
    case 14: return form.ManifestFile;
    case 16: return form.AppIcon;
    case 17: return form.SplashScreenBitmap;
    default: return nullptr;
    }
}

}  // namespace

class ValidationTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        folder = std::make_unique<Folder>();
        folder->WriteBitmap("splash.bmp");
        ShowForm(*form);
        ShowProject(*form, ValidProject(folder->StdPath("shop.cvp")));
    }
    void cleanup() {
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void validProjectReportsNothing() {
        QCOMPARE(form->ProblemCode, 0);
        QCOMPARE(form->StatusText->text(), QString());
        QVERIFY(form->GenerateProject->isEnabled());
        QCOMPARE(form->windowTitle(), "Corvane - " + folder->Path("shop.cvp"));
    }

    void eachCheckReportsItsProblem_data() {
        QTest::addColumn<int>("index");
        const auto checks = Checks();
        for (int i = 0; i < static_cast<int>(checks.size()); ++i)
            QTest::newRow(checks[static_cast<std::size_t>(i)].name) << i;
    }
    void eachCheckReportsItsProblem() {
        QFETCH(int, index);
        const CheckCase check = Checks()[static_cast<std::size_t>(index)];
        check.breakIt(*form, *folder);

        QCOMPARE(form->ProblemCode, check.code);
        QCOMPARE(form->StatusText->text(), QString::fromLatin1(check.message) + Hint);
        QCOMPARE(QString::fromStdString(form->StatusMessage), form->StatusText->text());
        QVERIFY(!form->GenerateProject->isEnabled());
        QVERIFY(form->windowTitle().endsWith('*'));

        // The double-click lands on the page and the field that resolve it.
        form->TabSheets->setCurrentIndex(8);
        QTest::mouseDClick(form->StatusText, Qt::LeftButton);
        QCOMPARE(form->TabSheets->currentIndex(), check.page);
        QCOMPARE(form->focusWidget(), ExpectedFocus(*form, check.code));
        if (check.code == 6)
            QCOMPARE(form->ClasspathTabSheets->currentWidget(), form->ClasspathTab);
        if (check.code == 7)
            QCOMPARE(form->ClasspathTabSheets->currentWidget(), form->EmbeddedJarTab);
    }

    void projectWithoutFileMustBeSaved() {
        ShowProject(*form, ValidProject(""));
        QCOMPARE(form->ProblemCode, 15);
        QCOMPARE(form->StatusText->text(),
                 QStringLiteral("This project needs to be saved to disk before it can be generated.") + Hint);
        QCOMPARE(form->windowTitle(), QStringLiteral("Corvane - [New]"));

        // Code 15 runs Save As.
        QString title;
        ChooseInNextFileDialog({}, &title);
        QTest::mouseDClick(form->StatusText, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Save project"));

        // An earlier problem hides it.
        Retype(form->AppClass, "");
        QCOMPARE(form->ProblemCode, 8);
    }

    void onlyTheFirstProblemIsReported() {
        Retype(form->AppClass, "");
        Retype(form->JvmMinVer, "1..2");
        Retype(form->TargetExe64, "shop.exe");
        QCOMPARE(form->ProblemCode, 1);
        Retype(form->TargetExe64, "shop64.exe");
        QCOMPARE(form->ProblemCode, 4);
        Retype(form->JvmMinVer, "1.6.0");
        QCOMPARE(form->ProblemCode, 8);
        Retype(form->AppClass, "a.B");
        QCOMPARE(form->ProblemCode, 0);
        QVERIFY(form->GenerateProject->isEnabled());
    }

    void executableNamesCompareCaseSensitively() {
        Retype(form->TargetExe, "app.exe");
        Retype(form->TargetExe64, "App.exe");
        QCOMPARE(form->ProblemCode, 0);
    }

    void blankTextsPassTheUntrimmedChecks() {
        Check(form->StdoutFile);
        Retype(form->RedirectStdOut, "  ");
        form->MultiInstanceInvoke->setCurrentIndex(1);
        Retype(form->MultiInstanceInvokeArgs, " ");
        QCOMPARE(form->ProblemCode, 0);
    }

    void multipleInstancesAllowedClearsTheArgumentCheck() {
        form->MultiInstanceInvoke->setCurrentIndex(1);
        QCOMPARE(form->ProblemCode, 9);
        Check(form->AllowMultInstYes);
        QCOMPARE(form->ProblemCode, 0);
        QVERIFY(!form->MultiInstanceInvoke->isEnabled());
        QVERIFY(!form->MultiInstanceInvokeArgs->isEnabled());
    }

    void consoleProjectStillNeedsItsSplashFile() {
        Retype(form->SplashScreenBitmap, "gone.bmp");
        Check(form->ConsoleApp);
        QCOMPARE(form->ProblemCode, 17);
        Retype(form->SplashScreenTitle, "");
        Retype(form->SplashScreenBitmap, "splash.bmp");
        QCOMPARE(form->ProblemCode, 0);  // the title check is for graphical projects only
    }

    void iconIsLookedUpBesideTheProject_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("present");
        QTest::newRow("bare name") << "app.ico" << true;
        QTest::newRow("relative with slash") << "icons/app.ico" << true;
        QTest::newRow("relative with backslash") << "icons\\app.ico" << true;
        QTest::newRow("absolute") << "<folder>/icons/app.ico" << true;
        QTest::newRow("other folder") << "other\\app.ico" << false;
        QTest::newRow("folder missing") << "nope/app.ico" << false;
        QTest::newRow("a folder, not a file") << "icons" << false;
    }
    void iconIsLookedUpBesideTheProject() {
        QFETCH(QString, entry);
        QFETCH(bool, present);
        folder->MakeFolder("icons");
        folder->MakeFolder("other");
        folder->WriteIcon("app.ico");
        folder->WriteIcon("icons/app.ico");
        entry.replace("<folder>", folder->Path());
        Retype(form->AppIcon, entry);
        QCOMPARE(form->ProblemCode, present ? 0 : 16);
        QCOMPARE(form->AppIcon->text(), entry);
        if (present) {
            QCOMPARE(form->IconImage->pixmap().size(), QSize(48, 48));
        } else {
            QVERIFY(form->IconImage->pixmap().isNull());
        }
    }

    void aFileThatIsNoIconEmptiesTheField() {
        folder->WriteFile("fake.ico", "this is not an icon");
        Retype(form->AppIcon, "fake.ico");
        QCOMPARE(form->AppIcon->text(), QString());
        QVERIFY(form->IconImage->pixmap().isNull());
        QCOMPARE(form->ProblemCode, 0);
    }

    void splashPreviewShowsTheBitmap() {
        QVERIFY(form->SplashScreenPreview->pixmap().isNull());
        Retype(form->SplashScreenBitmap, folder->Path("splash.bmp"));
        QCOMPARE(form->SplashScreenPreview->pixmap().size(), QSize(120, 80));
        // A changed file shows its new picture at the next run.
        folder->WriteBitmap("splash.bmp", 60, 40);
        Retype(form->AppOptions, "-x");
        QCOMPARE(form->SplashScreenPreview->pixmap().size(), QSize(60, 40));
        folder->WriteFile("fake.bmp", "no picture");
        Retype(form->SplashScreenBitmap, "fake.bmp");
        QCOMPARE(form->SplashScreenBitmap->text(), QString());
        QVERIFY(form->SplashScreenPreview->pixmap().isNull());
    }

    void titleShowsTheModifiedStar() {
        const QString saved = "Corvane - " + folder->Path("shop.cvp");
        QCOMPARE(form->windowTitle(), saved);
        Retype(form->AppOptions, "-x");
        QCOMPARE(form->windowTitle(), saved + "*");
        // Another page keeps the star.
        form->ShowNode(TMainForm::ManifestNode);
        QCOMPARE(form->TabSheets->currentIndex(), 7);
        QCOMPARE(form->windowTitle(), saved + "*");
    }

    void dependentControlsFollowTheirSwitches() {
        QVERIFY(form->AppDir->isEnabled());
        QVERIFY(!form->AllPathsRelative->isEnabled());  // no working directory yet
        Retype(form->AppDir, "bin");
        QVERIFY(form->AllPathsRelative->isEnabled());
        Check(form->StayInCurrentDir);
        QVERIFY(!form->AppDir->isEnabled());
        QVERIFY(!form->AppDirLabel->isEnabled());
        QVERIFY(!form->AllPathsRelative->isEnabled());

        QVERIFY(form->StopOptions->isEnabled());
        Check(form->SvcStopExit);
        QVERIFY(!form->StopOptions->isEnabled());
        QVERIFY(!form->StopOptionsLabel->isEnabled());

        QVERIFY(!form->RedirectStdOut->isEnabled());
        QVERIFY(!form->StdErrAppend->isEnabled());
        Check(form->StdoutFile);
        Check(form->StderrFile);
        QVERIFY(form->RedirectStdOut->isEnabled());
        QVERIFY(form->StdErrAppend->isEnabled());
        // One file, one mode.
        form->StdOutAppend->setCurrentIndex(1);
        Retype(form->RedirectStdErr, "stdout.log");
        QVERIFY(!form->StdErrAppend->isEnabled());
        QCOMPARE(form->StdErrAppend->currentIndex(), 1);

        QVERIFY(!form->VerValues->isEnabled());
        QVERIFY(!form->FileVer[2]->isEnabled());
        Check(form->IncludeVersion);
        QVERIFY(form->VerValues->isEnabled());
        QVERIFY(form->VerLangBtn->isEnabled());
        QVERIFY(form->ProdVer[3]->isEnabled());

        QVERIFY(!form->MultiInstanceInvokeArgs->isEnabled());
        form->MultiInstanceInvoke->setCurrentIndex(1);
        QVERIFY(form->MultiInstanceInvokeArgs->isEnabled());

        QVERIFY(!form->JvmErrUrlText->isEnabled());
        Check(form->JvmErrUrlOpt);
        QVERIFY(form->JvmErrUrlText->isEnabled());
        QVERIFY(!form->JvmErrExeBtn->isEnabled());
        Check(form->JvmErrExeOpt);
        QVERIFY(form->JvmErrExeText->isEnabled());
        QVERIFY(form->JvmErrExeBtn->isEnabled());

        QVERIFY(!form->ManifestFileBtn->isEnabled());
        form->ManifestFileType->setCurrentIndex(4);
        QVERIFY(form->ManifestFile->isEnabled());
        QVERIFY(form->ManifestFileLabel->isEnabled());
        QVERIFY(form->ManifestFileBtn->isEnabled());
    }

    void treeImagesFollowTheApplicationType() {
        QTreeWidgetItem* root = form->ProjectView->topLevelItem(0);
        QTreeWidgetItem* service = root->child(4);
        QTreeWidgetItem* splash = root->child(5);
        QCOMPARE(splash->data(0, Qt::UserRole + 1).toInt(), 5);
        QCOMPARE(service->data(0, Qt::UserRole + 1).toInt(), 8);
        Check(form->ConsoleApp);
        Check(form->AllowAsServiceYes);
        QCOMPARE(splash->data(0, Qt::UserRole + 1).toInt(), 9);
        QCOMPARE(service->data(0, Qt::UserRole + 1).toInt(), 4);
    }

    void minVersionRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted") << "1.2.0" << true;
        QTest::newRow("underscores") << "1_5_0" << true;
        QTest::newRow("mixed") << "1.5_0" << true;
        QTest::newRow("two parts") << "1.6" << false;
        QTest::newRow("four parts") << "1.6.0_20" << false;
        QTest::newRow("empty part") << "1..2" << false;
        QTest::newRow("leading separator") << ".1.2" << false;
        QTest::newRow("trailing separator") << "1.2.3." << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "1.x.0" << false;
        QTest::newRow("too large") << "1.99999999999.0" << false;
    }
    void minVersionRules() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidMinVersion(text.toStdString()), valid);
    }

    void pathListRules_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("one line") << "a.jar;b.jar" << true;
        QTest::newRow("break after semicolon") << "a.jar;\nb.jar" << true;
        QTest::newRow("CR LF after semicolon") << "a.jar;\r\nb.jar" << true;
        QTest::newRow("spaces before the break") << "a.jar;  \nb.jar" << true;
        QTest::newRow("break without semicolon") << "a.jar\nb.jar" << false;
        QTest::newRow("tab before the break") << "a.jar;\t\nb.jar" << false;
        QTest::newRow("trailing blank lines") << "a.jar\n\n  \n" << true;
        QTest::newRow("leading blank lines") << "\n\t a.jar" << true;
        QTest::newRow("empty line inside") << "a.jar;\n\nb.jar" << true;
    }
    void pathListRules() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(IsValidPathList(text.toStdString()), valid);
    }

private:
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<Folder> folder;
};

CORVANE_EDITOR_TEST_MAIN(ValidationTest)
#include "tst_validation.moc"
