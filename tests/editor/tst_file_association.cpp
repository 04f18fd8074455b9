// The association of project files with the editor in the freedesktop form,
// checked and written against temporary XDG folders; the remembered folder.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>

#include "EditorTestSupport.h"
#include "editor/shell/DesktopFiles.h"
#include "editor/shell/FileAssociation.h"
#include "editor/shell/MimeAppsList.h"
#include "editor/shell/Preferences.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// A file that cannot be opened reads as empty text, so a missing file shows up as a failed
// comparison in the test.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A minimal entry that starts `program`, quoted as Exec needs it, with %f standing for the opened
// file. It has no MimeType line; the check accepts such an entry, as the PATH case below shows.
QString EntryFor(const QString& program) {
    return "[Desktop Entry]\nType=Application\nName=X\nExec=" + ExecArgument(program) + " %f\n";
}

}  // namespace

// Each test starts from empty folders and changes one thing, mostly after a successful write, so
// that a failing check can be put down to that one change.
class FileAssociationTest : public QObject {
    Q_OBJECT

private slots:
    // The variables point into a new temporary folder before each test and each data row, so
    // neither the user's real files nor an earlier test's take part.
    void init() {
        folder = std::make_unique<Folder>();
        // The user's folders and the system's, all empty at the start.
        qputenv("XDG_DATA_HOME", folder->Path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", folder->Path("config").toUtf8());
        qputenv("XDG_DATA_DIRS", folder->Path("system").toUtf8());
        qputenv("XDG_CONFIG_DIRS", folder->Path("system-config").toUtf8());
        // With a current desktop set, a list of that desktop's own, named after it, could come
        // before mimeapps.list.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    // Both counts must be back at zero, so a test cannot end with a prepared answer unused or with
    // a dialog it did not expect.
    void cleanup() {
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // An empty string from WriteFileAssociation stands for success. The check before the write
    // shows that the later success comes from what was written.
    void missingUntilWrittenThenInPlace() {
        QVERIFY(!CheckFileAssociation());
        QCOMPARE(WriteFileAssociation(), QString());
        QVERIFY(CheckFileAssociation());

        QCOMPARE(ReadAll(folder->Path("data/mime/packages/corvane.xml")), MimePackageText());
        const QString entry = ReadAll(folder->Path("data/applications/corvane.desktop"));
        // The line break before Exec ties the match to the start of a line, so a TryExec line
        // would not do.
        QVERIFY2(entry.contains("\nExec=" + ExecArgument(ProgramFile()) + " %f\n"), qPrintable(entry));
        QVERIFY(entry.contains("MimeType=" + ProjectMimeType() + ";"));
        // The list is read back through MimeAppsList, and the type must have exactly one default.
        QCOMPARE(MimeAppsList(ReadAll(folder->Path("config/mimeapps.list"))).Defaults(ProjectMimeType()),
                 QStringList{"corvane.desktop"});
    }

    void writingReplacesAnEarlierVersionsPackage() {
        // Earlier versions wrote the package under another name than the
        // system installation's; left beside it, the type would be declared twice.
        folder->MakeFolder("data/mime/packages");
        // The content is the current package's; only the file name is the earlier one, so the name
        // alone must be enough for its removal.
        folder->WriteFile("data/mime/packages/corvane-project.xml", MimePackageText().toUtf8());
        QCOMPARE(WriteFileAssociation(), QString());
        QCOMPARE(QDir(folder->Path("data/mime/packages")).entryList(QDir::Files), QStringList{"corvane.xml"});
        QVERIFY(CheckFileAssociation());
    }

    void eachMissingPartFailsTheCheck_data() {
        QTest::addColumn<QString>("removed");
        QTest::newRow("MIME package") << "data/mime/packages/corvane.xml";
        QTest::newRow("desktop entry") << "data/applications/corvane.desktop";
    }
    // Everything is written first and then one file is taken away, so the check fails for that
    // file alone.
    void eachMissingPartFailsTheCheck() {
        QFETCH(QString, removed);
        QCOMPARE(WriteFileAssociation(), QString());
        // Were the file not really removed, the check below would be looking at a complete
        // association.
        QVERIFY(QFile::remove(folder->Path(removed)));
        QVERIFY(!CheckFileAssociation());
    }

    void pointingElsewhereFailsTheCheck() {
        QCOMPARE(WriteFileAssociation(), QString());
        // The program moved (or another one took the entry).
        folder->WriteFile("data/applications/corvane.desktop", EntryFor("/opt/elsewhere/corvane").toUtf8());
        QVERIFY(!CheckFileAssociation());
    }

    void anotherDefaultApplicationFailsTheCheck() {
        QCOMPARE(WriteFileAssociation(), QString());
        // The other application's entry really exists, so the list names a usable default and not
        // a dangling one.
        folder->WriteFile("data/applications/editor.desktop", EntryFor("/usr/bin/editor").toUtf8());
        folder->WriteFile("config/mimeapps.list",
                          "[Default Applications]\n" + ProjectMimeType().toUtf8() + "=editor.desktop;\n");
        QVERIFY(!CheckFileAssociation());
    }

    void aHiddenEntryFailsTheCheck() {
        QCOMPARE(WriteFileAssociation(), QString());
        const QString path = folder->Path("data/applications/corvane.desktop");
        // The entry stays complete but for the added line. In a desktop entry, Hidden=true means
        // that it counts as deleted, though the file is there.
        folder->WriteFile("data/applications/corvane.desktop", (ReadAll(path) + "Hidden=true\n").toUtf8());
        QVERIFY(!CheckFileAssociation());
    }

    // The type already has a default here. The new one goes in front and the old one stays behind
    // it, giving corvane.desktop;editor.desktop; while the entries of other types are kept as they
    // were.
    void writingKeepsTheOtherDefaults() {
        folder->MakeFolder("config");
        folder->WriteFile("config/mimeapps.list",
                          "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
                          "text/html=browser.desktop;\n" +
                              ProjectMimeType().toUtf8() + "=editor.desktop;\n");
        QCOMPARE(WriteFileAssociation(), QString());
        const QString text = ReadAll(folder->Path("config/mimeapps.list"));
        QVERIFY(text.contains("[Added Associations]\ntext/plain=gedit.desktop;\n"));
        QVERIFY(text.contains("text/html=browser.desktop;\n"));
        QVERIFY(text.contains(ProjectMimeType() + "=corvane.desktop;editor.desktop;\n"));
        QVERIFY(CheckFileAssociation());
    }

    // The same type under another section says something else (offered,
    // or taken away): only the entry of the defaults section changes. On the
    // list itself, as `xdg-mime default`, when installed, rewrites the file.
    void writingChangesOnlyTheDefaultsSection_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString type = ProjectMimeType();
        // The defaults section has no entry for the type, so one is added directly below its
        // heading, above text/html; the entry in the later section must not be mistaken for it.
        QTest::newRow("later section only") << "[Default Applications]\ntext/html=browser.desktop;\n\n"
                                               "[Added Associations]\n" +
                                                   type + "=editor.desktop;\n"
                                            << "[Default Applications]\n" + type +
                                                   "=corvane.desktop;\ntext/html=browser.desktop;\n\n"
                                                   "[Added Associations]\n" +
                                                   type + "=editor.desktop;\n";
        // The removed section already names corvane.desktop. That line must survive unchanged, and
        // must not pass for a default that is already set.
        QTest::newRow("both sections") << "[Default Applications]\n" + type +
                                              "=editor.desktop;\n\n[Removed Associations]\n" + type +
                                              "=corvane.desktop;\n"
                                       << "[Default Applications]\n" + type +
                                              "=corvane.desktop;editor.desktop;\n\n[Removed Associations]\n" + type +
                                              "=corvane.desktop;\n";
        // Without a defaults section, one is added at the end, after a blank line.
        QTest::newRow("earlier section only")
            << "[Added Associations]\n" + type + "=editor.desktop;\n"
            << "[Added Associations]\n" + type + "=editor.desktop;\n\n[Default Applications]\n" + type +
                   "=corvane.desktop;\n";
    }
    // Works on text in memory only and compares the whole result, so blank lines and the order of
    // sections count too.
    void writingChangesOnlyTheDefaultsSection() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        MimeAppsList list(before);
        list.SetDefault(ProjectMimeType(), QStringLiteral("corvane.desktop"));
        QCOMPARE(list.Text(), after);
    }

    // Everything lies in the system's folders and no mimeapps.list exists, so the check must also
    // pass without a default being named for the type.
    void aSystemWideInstallThroughALinkIsInPlace() {
        // As `cmake --install` lays it out: bin/corvane links to the program.
        folder->MakeFolder("prefix/bin");
        folder->MakeFolder("system/mime/packages");
        folder->MakeFolder("system/applications");
        const QString link = folder->Path("prefix/bin/corvane");
        QVERIFY(QFile::link(ProgramFile(), link));
        folder->WriteFile("system/mime/packages/corvane.xml", MimePackageText().toUtf8());
        // Exec names the link, not the file it leads to, so comparing the two paths as text would
        // find them different.
        folder->WriteFile("system/applications/corvane.desktop", DesktopEntryText(link).toUtf8());
        QVERIFY(CheckFileAssociation());

        // A program found through PATH counts the same.
        const QByteArray path = qgetenv("PATH");
        // PATH is replaced, not extended, so the bare name can be found only in prefix/bin.
        qputenv("PATH", folder->Path("prefix/bin").toUtf8());
        folder->WriteFile("system/applications/corvane.desktop", EntryFor("corvane").toUtf8());
        // The result is kept until PATH is restored: a failing QVERIFY returns at once and would
        // leave the changed PATH to the tests that follow.
        const bool viaPath = CheckFileAssociation();
        qputenv("PATH", path);
        QVERIFY(viaPath);
    }

    // Two layers of escaping meet here. Within quotes, a dollar sign, a quote or a backslash gets
    // a backslash before it; then each backslash is doubled, as in any string value of the file. A
    // dollar sign thus has two backslashes before it and a backslash becomes four. The C++
    // literals double them once more. A percent sign is doubled because a single one starts a
    // field code, and needs no quotes.
    void execWordsRoundTrip_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("word");
        QTest::newRow("plain") << "/usr/lib/corvane/corvane"
                               << "/usr/lib/corvane/corvane";
        QTest::newRow("blank") << "/opt/my apps/corvane"
                               << "\"/opt/my apps/corvane\"";
        QTest::newRow("dollar and quote") << "/opt/a$b\"c/corvane"
                                          << "\"/opt/a\\\\$b\\\\\"c/corvane\"";
        QTest::newRow("backslash") << "/opt/a\\b/corvane"
                                   << "\"/opt/a\\\\\\\\b/corvane\"";
        QTest::newRow("percent") << "/opt/100%/corvane"
                                 << "/opt/100%%/corvane";
    }
    // Tested in both directions: ExecProgram gets the whole Exec value and must return only the
    // program, with quotes and escapes undone and %f left off.
    void execWordsRoundTrip() {
        QFETCH(QString, path);
        QFETCH(QString, word);
        QCOMPARE(ExecArgument(path), word);
        QCOMPARE(ExecProgram(word + " %f"), path);
    }

    void theDesktopEntryOpensTheDeclaredType() {
        QVERIFY(ProjectMimeType().startsWith("application/"));
        QVERIFY(MimePackageText().contains("<glob pattern=\"*.cvp\"/>"));
        QVERIFY(DesktopEntryText("/x/corvane").contains("\nMimeType=" + ProjectMimeType() + ";"));
        QVERIFY(!DesktopEntryText("/x/corvane").contains("@"));
    }

    void askingYesWritesTheAssociation() {
        // Emptied first, so the "1" read at the end can only come from this answer.
        WriteSetting("CheckAssociation", "");
        // The answer has to be prepared before the call: AskFileAssociation returns only when its
        // dialog has been dealt with.
        RunNextDialog(
            [](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Corvane File Association Check"));
                dialog->findChild<QPushButton*>("OKBtn")->click();
            },
            true);
        AskFileAssociation(nullptr);
        QVERIFY(CheckFileAssociation());
        QCOMPARE(ReadSetting("CheckAssociation"), std::string("1"));
    }

    void askingNoWithDontAskWritesNothing() {
        RunNextDialog(
            [](QWidget* dialog) {
                // The box is ticked before the click, since the click ends the dialog.
                dialog->findChild<QCheckBox*>("DontAsk")->setChecked(true);
                dialog->findChild<QPushButton*>("CancelBtn")->click();
            },
            false);
        AskFileAssociation(nullptr);
        QVERIFY(!CheckFileAssociation());
        QVERIFY(!QFileInfo::exists(folder->Path("data/applications/corvane.desktop")));
        QCOMPARE(ReadSetting("CheckAssociation"), std::string("0"));
    }

    void anUnwritableFolderIsReported() {
        // A plain file takes the place of the data folder, so nothing can be made below it,
        // whatever rights the user running the test has.
        folder->WriteFile("data", "a file where the folder should be");
        // Two answers are prepared in the order they are needed: Yes to the question, then OK to
        // the error message that follows the failed write.
        RunNextDialog([](QWidget* dialog) { dialog->findChild<QPushButton*>("OKBtn")->click(); }, true);
        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        AskFileAssociation(nullptr);
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        // The message must name the file that could not be written, here the MIME package.
        QVERIFY2(seen.text.contains(folder->Path("data/mime/packages/corvane.xml")), qPrintable(seen.text));
    }

    void theRememberedFolderDefaultsToHome() {
        // An empty remembered folder reads back as the home folder, so callers get a path to start
        // from in either case.
        WriteCurrentDir("");
        QCOMPARE(QString::fromStdString(ReadCurrentDir()), QDir::homePath());
        WriteCurrentDir(folder->StdPath());
        QCOMPARE(ReadCurrentDir(), folder->StdPath());
    }

private:
    // Replaced by init before each test; the earlier folder goes away only once the new one
    // exists.
    std::unique_ptr<Folder> folder;
};

CORVANE_EDITOR_TEST_MAIN(FileAssociationTest)
#include "tst_file_association.moc"
