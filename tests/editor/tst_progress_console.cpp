// The progress console: its lines, its buttons, and a whole generation on the
// worker thread with the real tool folders beside this program.
#include <thread>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextDocument>

#include "EditorTestSupport.h"
#include "core/project/ConsoleInterface.h"
#include "editor/shell/ConsoleText.h"
#include "editor/shell/LauncherStart.h"
#include "editor/shell/TGenerateForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// FormatConsoleText takes a va_list; this gives it one.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text is complete before va_end ends the argument list. The format attribute on the
// declaration lets the compiler compare the arguments with the format.
std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatConsoleText(format, arguments);
    va_end(arguments);
    return text;
}

// A project of `folder` whose launchers can be built: bare names, so both
// land beside the project file.
corvane::Project BuildableProject(const Folder& folder, bool with64) {
    corvane::Project project = ValidProject(folder.StdPath("shop.cvp"));
    project.TargetExe = "shop.exe";
    // An empty name means that no 64-bit launcher is wanted; its run button then stays disabled
    // after the generation.
    project.TargetExe64 = with64 ? "shop64.exe" : "";
    project.Save(project.ProjectFile);
    return project;
}

// A fake `wine` in `folder` running the shell script `body`.
void WriteFakeWine(const Folder& folder, const QByteArray& body) {
    folder.WriteFile(QStringLiteral("wine"), "#!/bin/sh\n" + body);
    // WriteFile gives the script its text; the execute permission is needed as well before it can
    // be found on PATH and started.
    QFile::setPermissions(folder.Path(QStringLiteral("wine")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// PATH holds only `folder`: a fake `wine` there when `withWine`, which
// records its working folder and arguments into wine.log beside it.
void SetPathWithWine(const Folder& folder, bool withWine) {
    if (withWine)
        WriteFakeWine(folder, "{ pwd; for a in \"$@\"; do echo \"$a\"; done; } > \"" +
                                  folder.Path(QStringLiteral("wine.log")).toUtf8() + "\"\n");
    // Replaces PATH instead of adding to it, so a Wine installed on this computer cannot be found.
    // The fake script must therefore get by with what the shell has built in, as pwd and echo are.
    qputenv("PATH", folder.Path().toUtf8());
}

// Waits for content, not for the file alone: the shell creates the log empty before the first
// command writes to it. A new QFileInfo in each round avoids a remembered size.
bool WaitForFile(const QString& path) {
    return QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, 10000);
}

}  // namespace

// A generation runs like this: Generate disables the main window and returns while a worker thread
// prints lines, GenerationFinished reports success or failure, and the buttons that make sense are
// enabled. Dismiss then hides the console and gives the main window back. Each test has its own
// console and folders. PATH and TMPDIR belong to the whole process, so they are saved once and put
// back after each test.
class ProgressConsoleTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init changes TMPDIR and the first test changes PATH.
    void initTestCase() {
        originalPath = qgetenv("PATH");
        originalTemp = qgetenv("TMPDIR");
    }

    // The server is ended only when WINEPREFIX is set, since without it "wineserver -k" would act
    // on the user's own default prefix.
    void cleanupTestCase() {
        // The Wine server of the test's prefix ends before its folder goes.
        if (!qEnvironmentVariableIsEmpty("WINEPREFIX") && !QStandardPaths::findExecutable("wineserver").isEmpty())
            QProcess::execute(QStandardPaths::findExecutable("wineserver"), {"-k"});
        wineFolder.reset();
    }

    void init() {
        console = std::make_unique<TGenerateForm>();
        mainWindow = std::make_unique<QWidget>();
        mainWindow->resize(800, 600);
        mainWindow->show();
        // The window must be on screen before a test compares the console's position with its
        // centre.
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
        projectFolder = std::make_unique<Folder>();
        workFolder = std::make_unique<Folder>();
        pathFolder = std::make_unique<Folder>();
        if (!wineFolder) wineFolder = std::make_unique<Folder>();  // one Wine prefix for the run
        // Sends temporary files into a folder of the test's own, so that a test can check that a
        // generation leaves nothing behind.
        qputenv("TMPDIR", workFolder->Path().toUtf8());
        QDir::setCurrent(QDir::rootPath());  // generation must not depend on it
    }

    void cleanup() {
        qputenv("PATH", originalPath);
        qputenv("TMPDIR", originalTemp);
        QDir::setCurrent(QDir::rootPath());
        // The console was handed the main window by Generate, so it is destroyed first.
        console.reset();
        mainWindow.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // LF, CR and the pair CR LF each count as one break. A break ends a line and does not start
    // another: "a\n" is one line, while "\n\r" ends two empty ones.
    void printSplitsLinesAtEveryBreak_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("plain") << "one" << QStringList{"one"};
        QTest::newRow("two inner breaks") << "a\nb\r\nc" << QStringList{"a", "b", "c"};
        QTest::newRow("carriage return alone") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("trailing break adds nothing") << "a\n" << QStringList{"a"};
        QTest::newRow("empty text adds nothing") << "" << QStringList{};
        QTest::newRow("one break is one empty line") << "\n" << QStringList{""};
        QTest::newRow("CR LF is one break") << "\r\n" << QStringList{""};
        QTest::newRow("LF CR is two") << "\n\r" << QStringList{"", ""};
        QTest::newRow("blank line inside") << "a\n\nb" << QStringList{"a", "", "b"};
    }
    void printSplitsLinesAtEveryBreak() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // A line before the text shows that printing starts on a line of its own and that empty
        // text changes nothing.
        console->AddLine(QStringLiteral("before"));
        // Passed through "%s" so that the text is not itself read as a format.
        console->Print("%s", text.toUtf8().constData());
        QCOMPARE(console->Lines(), QStringList{"before"} + lines);
    }

    // A text document with one empty line looks the same as one with no lines. The console has to
    // tell the two apart, or "x" would take the place of the empty line.
    void anEmptyFirstLineStaysALine() {
        console->Print("\n");
        console->Print("x");
        QCOMPARE(console->Lines(), (QStringList{"", "x"}));
        QCOMPARE(console->List->toPlainText(), QStringLiteral("\nx"));
    }

    void printFormatsAndCutsAtTheBuffer() {
        QCOMPARE(Format("%s %d%%", "50", 7), std::string("50 7%"));
        const std::string longText(10000, 'x');
        // One byte of the buffer is kept for the closing zero.
        QCOMPARE(Format("%s", longText.c_str()).size(), std::size_t(corvane::ConsoleInterface::ConsoleBufferSize - 1));
        // An "ü" (two bytes) across the cut is dropped whole, not halved.
        const std::string crossing = std::string(corvane::ConsoleInterface::ConsoleBufferSize - 2, 'x') + "\xC3\xBC";
        // The x's fill all but one of the bytes that fit, so the cut falls between the two bytes
        // of the "ü". The result is one byte shorter than the limit.
        QCOMPARE(Format("%s", crossing.c_str()), std::string(corvane::ConsoleInterface::ConsoleBufferSize - 2, 'x'));
    }

    void linesPrintedOnAnotherThreadArriveInOrder() {
        std::thread printer([this] {
            // Each call prints two lines, so 200 calls give 400. The two lines of a call have to
            // stay together.
            for (int i = 0; i < 200; ++i) console->Print("line %d\nmore %d", i, i);
        });
        // join blocks the window's thread, so Print must not wait for that thread, or neither
        // would go on. The lines may arrive later, which is why the next check keeps running the
        // event loop.
        printer.join();
        QTRY_COMPARE(console->Lines().size(), 400);
        const QStringList lines = console->Lines();
        for (int i = 0; i < 200; ++i) {
            QCOMPARE(lines.at(2 * i), QStringLiteral("line %1").arg(i));
            QCOMPARE(lines.at(2 * i + 1), QStringLiteral("more %1").arg(i));
        }
    }

    // A relative target is joined to the folder of the project file; an absolute one is kept. No
    // file has to exist for this.
    void setExecutablesExpandsAgainstTheProjectFolder() {
        corvane::Project project;
        project.ProjectFile = projectFolder->StdPath("shop.cvp");
        project.TargetExe = "out/app.exe";
        project.TargetExe64 = "/abs/app64.exe";
        console->SetExecutables(project);
        QCOMPARE(QString::fromStdString(console->Exe32Path), projectFolder->Path("out/app.exe"));
        QCOMPARE(QString::fromStdString(console->Exe64Path), QStringLiteral("/abs/app64.exe"));
    }

    void successfulGenerationWritesBothLaunchersAndEnablesTheButtons() {
        SetPathWithWine(*pathFolder, true);
        const corvane::Project project = BuildableProject(*projectFolder, true);
        // Set up before Generate, so that the signal cannot be missed.
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        // Lines show while the worker still runs: the window is not blocked.
        int linesShownWhileRunning = 0;
        // Counts the changes of the text that happen while the generation runs. Were the lines
        // held back until its end, the count would stay at 0.
        connect(console->List->document(), &QTextDocument::contentsChanged, this,
                [&] { linesShownWhileRunning += console->IsGenerating() ? 1 : 0; });

        // Returns while the worker is still running, so the checks below see the state during a
        // generation: main window and all four buttons disabled.
        console->Generate(mainWindow.get(), project);
        QVERIFY(!mainWindow->isEnabled());
        QVERIFY(console->isVisible());
        QCOMPARE(console->windowTitle(), QStringLiteral("Progress Console"));
        for (QPushButton* button : Buttons()) QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        const QPoint centre = mainWindow->geometry().center();
        // Allows one pixel, because the centre of an even width has to be rounded.
        QVERIFY(qAbs(console->geometry().center().x() - centre.x()) <= 1);

        QVERIFY(finished.wait(60000));
        // The first argument of the signal says whether the generation succeeded.
        QCOMPARE(finished.constFirst().constFirst().toBool(), true);
        const QString exe32 = projectFolder->Path("shop.exe");
        const QString exe64 = projectFolder->Path("shop64.exe");
        QVERIFY(QFileInfo(exe32).isFile());
        QVERIFY(QFileInfo(exe64).isFile());
        const QStringList lines = console->Lines();
        QCOMPARE(lines.constFirst(), QStringLiteral("Generating executable ..."));
        // The 32-bit launcher is reported before the 64-bit one, each with its full path although
        // the project holds bare names.
        QCOMPARE(lines.mid(lines.size() - 2),
                 (QStringList{"Corvane executable generated: " + exe32, "Corvane executable generated: " + exe64}));
        // TMPDIR points here, so an empty folder means that the temporary files were removed.
        QVERIFY(QDir(workFolder->Path()).isEmpty());
        QVERIFY(linesShownWhileRunning >= 2);

        QVERIFY(console->DismissButton->isEnabled());
        QVERIFY(console->CopyClipboardBtn->isEnabled());
        QVERIFY(console->RunExe->isEnabled());
        QVERIFY(console->RunExe64->isEnabled());
        QVERIFY(!mainWindow->isEnabled());  // until Dismiss

        QTest::mouseClick(console->CopyClipboardBtn, Qt::LeftButton);
        // Compared with the lines joined by single breaks, so the copied text has no break at its
        // end.
        QCOMPARE(QGuiApplication::clipboard()->text(), lines.join(QLatin1Char('\n')));

        QTest::mouseClick(console->DismissButton, Qt::LeftButton);
        QVERIFY(!console->isVisible());
        QVERIFY(mainWindow->isEnabled());
    }

    // A run button needs both its target and Wine. The first row leaves out the 64-bit target, the
    // second leaves out Wine, so RunExe64 is disabled in both, for different reasons.
    void runButtonsFollowTheTargetsAndWine_data() {
        QTest::addColumn<bool>("with64");
        QTest::addColumn<bool>("withWine");
        QTest::newRow("32-bit only, Wine") << false << true;
        QTest::newRow("both, no Wine") << true << false;
    }
    void runButtonsFollowTheTargetsAndWine() {
        QFETCH(bool, with64);
        QFETCH(bool, withWine);
        SetPathWithWine(*pathFolder, withWine);
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), BuildableProject(*projectFolder, with64));
        QVERIFY(finished.wait(60000));
        // On this system the answer depends on whether Wine can be found on PATH.
        QCOMPARE(IsWindows64(), withWine);
        QCOMPARE(console->RunExe->isEnabled(), withWine);
        QCOMPARE(console->RunExe64->isEnabled(), with64 && withWine);
        const QString reason = withWine ? QString() : NoLauncherHostReason();
        QCOMPARE(console->RunExe->toolTip(), reason);
        // The tooltip explains a missing Wine. A button that is disabled because its launcher was
        // not asked for gets none.
        QCOMPARE(console->RunExe64->toolTip(), with64 ? reason : QString());
        QTest::mouseClick(console->DismissButton, Qt::LeftButton);
    }

    void runStartsTheLauncherThroughWineInItsFolder() {
        SetPathWithWine(*pathFolder, true);
        // The target's folder is made in advance and is not the project's own, so the working
        // folder recorded below can tell the two apart.
        projectFolder->MakeFolder(QStringLiteral("out"));
        corvane::Project project = BuildableProject(*projectFolder, true);
        // Changed after the project was saved, so Generate has to use the object it is given and
        // not the file on disk.
        project.TargetExe64 = "out/shop64.exe";
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), project);
        QVERIFY(finished.wait(60000));

        QTest::mouseClick(console->RunExe64, Qt::LeftButton);
        const QString log = pathFolder->Path(QStringLiteral("wine.log"));
        QVERIFY(WaitForFile(log));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first recorded line is the working folder and the second the one argument: the
        // launcher runs in its own folder, not in the root folder that init made current.
        QCOMPARE(recorded, (QStringList{projectFolder->Path("out"), projectFolder->Path("out/shop64.exe")}));
        QTest::mouseClick(console->DismissButton, Qt::LeftButton);
    }

    void aLauncherThatCannotStartIsReported_data() {
        QTest::addColumn<bool>("withWine");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file gone") << true << "The file does not exist: ";
        QTest::newRow("no Wine") << false << "Wine was not found on PATH";
    }
    void aLauncherThatCannotStartIsReported() {
        QFETCH(bool, withWine);
        QFETCH(QString, reason);
        // Wine is there at first in both rows, so the generation ends with a launcher that could
        // be run; what it needs is taken away afterwards.
        SetPathWithWine(*pathFolder, true);
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), BuildableProject(*projectFolder, false));
        QVERIFY(finished.wait(60000));
        if (withWine)
            QVERIFY(QFile::remove(projectFolder->Path("shop.exe")));
        else
            SetPathWithWine(*workFolder, false);  // Wine went away since
        const QStringList before = console->Lines();

        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        console->RunExeClick();
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("Cannot launch executable"));
        // Only the beginning is compared, because the message about the missing file goes on with
        // its path.
        QVERIFY2(seen.detail.startsWith(reason), qPrintable(seen.detail));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // A launcher that does not start adds no line, not even the "Running" line that a started
        // one prints.
        QCOMPARE(console->Lines(), before);
        // The fake Wine writes this log whenever it runs, so its absence proves that the script
        // was not started.
        QVERIFY(!QFileInfo::exists(pathFolder->Path(QStringLiteral("wine.log"))));
        QTest::mouseClick(console->DismissButton, Qt::LeftButton);
    }

    // Both streams, in the order printed, while the launcher still runs; a
    // last line without its break when it ends.
    void aLaunchersOutputShowsAsItRuns() {
        // This file is the signal from the test to the script, which prints its first lines and
        // then waits for it to appear. The wait ends after 400 rounds of 0.05 seconds, about 20
        // seconds, so a failed test leaves no script running for good. The script sets its own
        // PATH because sleep is a separate program.
        const QString go = pathFolder->Path(QStringLiteral("go"));
        WriteFakeWine(*pathFolder,
                      "PATH=/usr/bin:/bin\necho 'out one'\necho 'err one' >&2\n"
                      "i=0; while [ ! -e '" +
                          go.toUtf8() +
                          "' ] && [ $i -lt 400 ]; do sleep 0.05; "
                          "i=$((i+1)); done\nprintf 'out two\\r\\n'\nprintf 'no break' >&2\nexit 3\n");
        qputenv("PATH", pathFolder->Path().toUtf8());
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), BuildableProject(*projectFolder, false));
        QVERIFY(finished.wait(60000));
        // The generation has printed its own lines already; this count lets the checks look at the
        // launcher's lines alone.
        const int before = console->Lines().size();
        const QString exe = projectFolder->Path("shop.exe");

        QTest::mouseClick(console->RunExe, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(console->Lines().mid(before), (QStringList{"Running " + exe, "out one", "err one"}),
                                  10000);
        QVERIFY(!QFileInfo::exists(go));  // so the launcher is still running
        // Opening for writing creates the file, which is all the script looks for.
        QFile(go).open(QIODevice::WriteOnly);
        // Skips the "Running" line and the two lines already compared. CR LF gives one line, and
        // the text without a break appears once the launcher has ended, before its exit code.
        QTRY_COMPARE_WITH_TIMEOUT(console->Lines().mid(before + 3),
                                  (QStringList{"out two", "no break", exe + " ended with exit code 3"}), 10000);
        QTest::mouseClick(console->DismissButton, Qt::LeftButton);
    }

    // Wine starts, finds it cannot run a 32-bit program and ends: that is
    // reported as a launcher that cannot start, with the reason.
    void a32BitLauncherOnAWineWithout32BitSupport_data() {
        QTest::addColumn<QByteArray>("wineDebug");
        QTest::newRow("Wine's messages") << QByteArray();
        QTest::newRow("Wine quiet") << QByteArray("-all");
    }
    // Uses the real Wine in /usr/bin, since the failure comes from Wine itself. It is tried with
    // and without Wine's own messages, as the reason has to be found even when they are switched
    // off.
    void a32BitLauncherOnAWineWithout32BitSupport() {
        QFETCH(QByteArray, wineDebug);
        const QString wine = QStandardPaths::findExecutable(QStringLiteral("wine"), {"/usr/bin"});
        if (wine.isEmpty() || QFileInfo::exists(QStringLiteral("/usr/lib/wine/wine")))
            QSKIP("needs Debian's Wine without its 32-bit part");
        qputenv("PATH", QFileInfo(wine).absolutePath().toUtf8());
        const QByteArray previousDebug = qgetenv("WINEDEBUG");
        qputenv("WINEDEBUG", wineDebug);
        // An empty value is not the same as no value, so the row with messages removes the
        // variable altogether.
        if (wineDebug.isEmpty()) qunsetenv("WINEDEBUG");
        // A prefix of the test's own keeps Wine away from the user's. It is shared by both rows,
        // so it has to be set up just once.
        qputenv("WINEPREFIX", wineFolder->Path("prefix").toUtf8());
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), BuildableProject(*projectFolder, false));
        QVERIFY(finished.wait(60000));

        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        QTest::mouseClick(console->RunExe, Qt::LeftButton);
        // Wine fills a new prefix on its first start, which can take far longer than the start
        // itself.
        QTRY_COMPARE_WITH_TIMEOUT(seen.count, 1, 120000);
        qputenv("WINEDEBUG", previousDebug);
        QCOMPARE(seen.text, QStringLiteral("Cannot launch executable"));
        QVERIFY2(seen.detail.contains("32-bit"), qPrintable(seen.detail));
        // An exit code as the last line would mean that the console had taken Wine's failure for a
        // launcher that ran and ended.
        QVERIFY(!console->Lines().constLast().contains("ended with exit code"));
        QTest::mouseClick(console->DismissButton, Qt::LeftButton);
    }

    // The rows separate a failure of Wine from a failure of the launcher. The words printed are
    // not enough: the same hint counts for a 32-bit launcher and is ignored for a 64-bit one, and
    // the format message is ignored when the program ended well.
    void wineStartFailures_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("is32Bit");
        QTest::addColumn<bool>("failed");     // Wine ended with a failure
        QTest::addColumn<QString>("reason");  // the start of it; empty for none
        const QString hint = QStringLiteral("it looks like wine32 is missing, you should install it.");
        const QString lacks32Bit = QStringLiteral("Wine on this system cannot run 32-bit programs.");
        QTest::newRow("Debian's hint") << hint << true << true << lacks32Bit;
        // Wine of Debian 12 returns 0 after the failed start of a 32-bit program.
        QTest::newRow("Debian's hint, Wine returned 0") << hint << true << false << lacks32Bit;
        // Debian's script gives the hint on every run.
        QTest::newRow("Debian's hint, a 64-bit launcher's own failure") << hint << false << true << "";
        // This message counts although Wine reported no failure, as the Debian hint does for a
        // 32-bit launcher.
        QTest::newRow("no WoW64 libraries")
            << "00fc:err:module:load_wow64_ntdll failed to load" << true << false << lacks32Bit;
        QTest::newRow("start program, 32-bit")
            << "Application could not be started, or no application associated with the specified file." << true << true
            << "Wine could not start this 32-bit program.";
        QTest::newRow("wrong format, 64-bit")
            << "wine: Bad EXE format for Z:\\p\\a64.exe." << false << true << "Wine could not start the program";
        QTest::newRow("a sign, yet the program ended well")
            << "wine: Bad EXE format for Z:\\p\\a64.exe." << false << false << "";
        // Output that matches none of Wine's messages gives no reason, so the failure is left to
        // the launcher itself.
        QTest::newRow("the program's own failure")
            << "Exception in thread \"main\" java.lang.Error" << true << true << "";
        QTest::newRow("nothing printed") << "" << false << true << "";
    }
    void wineStartFailures() {
        QFETCH(QString, output);
        QFETCH(bool, is32Bit);
        QFETCH(bool, failed);
        QFETCH(QString, reason);
        const QString found = WineStartFailure(output, is32Bit, failed);
        // An empty reason needs an exact comparison, because every text starts with the empty one
        // and the check would pass whatever was found.
        if (reason.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.startsWith(reason), qPrintable(found));
    }

    void failedGenerationEndsWithTheFailureLineAndOnlyDismiss() {
        SetPathWithWine(*pathFolder, true);
        corvane::Project project = BuildableProject(*projectFolder, true);
        // No such file is made, so the generation stops at the icon, before it has written a
        // launcher.
        project.AppIcon = "missing.ico";
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), project);
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.constFirst().constFirst().toBool(), false);

        const QStringList lines = console->Lines();
        // The whole list is compared: the failure is printed once even though two launchers were
        // asked for, and nothing follows the closing line.
        QCOMPARE(lines, (QStringList{"Generating executable ...", "Processing icon ...",
                                     "Unable to read from file: " + projectFolder->Path("missing.ico"),
                                     "Please check that the path is correct, and the file is not locked or corrupted.",
                                     "Project generation failed."}));
        QVERIFY(console->DismissButton->isEnabled());
        // Copying is allowed after a success but not after a failure, when Dismiss alone can be
        // used.
        QVERIFY(!console->CopyClipboardBtn->isEnabled());
        QVERIFY(!console->RunExe->isEnabled());
        QVERIFY(!console->RunExe64->isEnabled());
        QVERIFY(!QFileInfo::exists(projectFolder->Path("shop.exe")));
        // Temporary files are removed on the way out of a failure as well.
        QVERIFY(QDir(workFolder->Path()).isEmpty());

        QTest::keyClick(console.get(), Qt::Key_Escape);  // same as Dismiss once it can be used
        QVERIFY(!console->isVisible());
        QVERIFY(mainWindow->isEnabled());
    }

    // Tries to close the console straight after Generate, before the event loop has had a chance
    // to handle the end of the worker.
    void theConsoleCannotBeClosedWhileGenerating() {
        QSignalSpy finished(console.get(), &TGenerateForm::GenerationFinished);
        console->Generate(mainWindow.get(), BuildableProject(*projectFolder, false));
        // close() returns false when the window refuses to close.
        QVERIFY(!console->close());
        QTest::keyClick(console.get(), Qt::Key_Escape);
        QVERIFY(console->isVisible());
        QVERIFY(!mainWindow->isEnabled());
        QVERIFY(finished.wait(60000));
        // Once the generation is over, closing does the same as Dismiss: the console goes and the
        // main window can be used again.
        console->close();
        QVERIFY(!console->isVisible());
        QVERIFY(mainWindow->isEnabled());
    }

private:
    // The buttons belong to the console, so the list holds until cleanup destroys it.
    QList<QPushButton*> Buttons() const {
        return {console->DismissButton, console->CopyClipboardBtn, console->RunExe, console->RunExe64};
    }

    QByteArray originalPath;
    QByteArray originalTemp;
    std::unique_ptr<TGenerateForm> console;
    std::unique_ptr<QWidget> mainWindow;
    std::unique_ptr<Folder> projectFolder;
    std::unique_ptr<Folder> workFolder;
    std::unique_ptr<Folder> pathFolder;
    // Made by the first init and kept until cleanupTestCase, unlike the other folders, which each
    // init replaces. The Wine prefix inside it is reused.
    std::unique_ptr<Folder> wineFolder;
};

CORVANE_EDITOR_TEST_MAIN(ProgressConsoleTest)
#include "tst_progress_console.moc"
