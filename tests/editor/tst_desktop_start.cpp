// The editor as a desktop program: the project named at start, the welcome
// loop, projects dropped on the window or handed over by a later start.
#include <QAction>
#include <QDropEvent>
#include <QStackedWidget>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include "EditorTestSupport.h"
#include "editor/pages/TWelcomeForm.h"
#include "editor/shell/DesktopShell.h"
#include "editor/shell/FileAssociation.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/ProjectFileDrop.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Writes a project that can be loaded and is told apart by its AppClass, which the tests look for
// in the form after opening.
void SaveProjectFile(const QString& path, const std::string& appClass) {
    corvane::Project project = ValidProject("");
    project.AppClass = appClass;
    project.Save(path.toStdString());
}

// The caller owns the result. The drag events keep just a pointer to it, so it must live until
// DragAndDrop has returned.
QMimeData* FilesData(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

// Drags `data` onto `target` and drops it there; the drop's accepted action.
Qt::DropAction DragAndDrop(QWidget* target, const QMimeData* data) {
    const QPoint where = target->rect().center();
    // The events are sent straight to the target, with no real drag behind them. Both copy and
    // move are offered, and the target's choice is read from the drop event.
    QDragEnterEvent enter(where, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(where, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QTest::qWait(20);  // the drop is handled once the drag has ended
    // A drop that nobody accepted is reported as IgnoreAction, whatever action the event still
    // carries.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Answers the welcome dialog: checks what it shows, then picks `item`
// (-1: cancel) by double-click, or by Enter when `item` is 0.
void AnswerWelcome(int item, int expectedItems = -1) {
    // The arguments are captured by value because the handler runs later, when the welcome dialog
    // opens, and this function has returned by then.
    OnNextModal([item, expectedItems](QWidget* widget) {
        QCOMPARE(widget->windowTitle(), QStringLiteral("Welcome"));
        auto* list = widget->findChild<QListWidget*>("ActionsList");
        // The first row has to be current and the list focused, so that a plain Enter works
        // without touching the list first.
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(widget->focusWidget(), list);
        // The default of -1 leaves the number of rows unchecked.
        if (expectedItems >= 0) QCOMPARE(list->count(), expectedItems);
        if (item < 0) {
            static_cast<QDialog*>(widget)->reject();
        } else if (item == 0) {
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            list->setCurrentRow(item);
            // A double-click as the system delivers it: press, release, then the double-click.
            const QPoint cell = list->visualItemRect(list->item(item)).center();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell);
        }
    });
}

}  // namespace

// Tests the shell around the main window by calling its entry points directly: FormShow for the
// first show, FormActivate for the welcome loop and HandOffReceived for a later start. Unlike a
// fixture that builds its window in init, this one leaves that to Start, so a test can first write
// the settings and project files that the window and shell are to find.
class DesktopStartTest : public QObject {
    Q_OBJECT

private slots:
    // The XDG variables point into the test's own folder, so that writing a file association does
    // not reach the user's desktop settings. They are set anew for each test because the folder
    // changes.
    void init() {
        folder = std::make_unique<Folder>();
        qputenv("XDG_DATA_HOME", folder->Path("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", folder->Path("config").toUtf8());
        qputenv("XDG_DATA_DIRS", folder->Path("system").toUtf8());
        ClearRecentProjects();
        // Keeps the association question out of tests that are about something else; the two
        // association tests overwrite this value.
        WriteSetting("CheckAssociation", "0");
        WriteCurrentDir(folder->StdPath());
    }
    void cleanup() {
        // The form is missing if a test ended before Start. Otherwise clearing Modified leaves no
        // pending edit to ask about during teardown.
        if (form) form->WorkingProject.Modified = false;
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // --- first show ---------------------------------------------------------

    void theProjectNamedAtStartOpensAndTheAssociationIsChecked() {
        SaveProjectFile(folder->Path("a.cvp"), "com.example.A");
        // Replaces the "0" from init, so that FormShow is to raise the association question.
        WriteSetting("CheckAssociation", "");
        Start({"a.cvp"});
        RunNextDialog(
            [](QWidget* dialog) {
                QCOMPARE(dialog->windowTitle(), QStringLiteral("Corvane File Association Check"));
                dialog->findChild<QPushButton*>("CancelBtn")->click();
            },
            false);
        // The working directory belongs to the whole process, so it is put back after the one call
        // that needs it.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(folder->Path());  // the argument is relative to it
        shell->FormShow();
        QDir::setCurrent(previous);
        // The argument was the bare name a.cvp; the project must hold the full path, or it could
        // not be found again from another directory.
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("a.cvp"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("com.example.A"));
        // It enters the recent projects, by its full path, menu included.
        QCOMPARE(form->RecentProjectFiles(), std::vector<std::string>{folder->StdPath("a.cvp")});
        QCOMPARE(ReadSetting("RecentProject1"), folder->StdPath("a.cvp"));
        const QList<QAction*> recentItems = Find<QMenu>(*form, "RecentProjects")->actions();
        QCOMPARE(recentItems.size(), 1);
        QCOMPARE(recentItems.constFirst()->text(), folder->Path("a.cvp"));
        shell->FormActivate();  // a project is open: no welcome
        // Declining the association just now does not switch off the check for later starts.
        QCOMPARE(ReadSetting("CheckAssociation"), std::string("1"));
    }

    void anAssociationInPlaceAsksNothing() {
        // An empty text means that the association was written; any other text fails the test
        // here.
        QCOMPARE(WriteFileAssociation(), QString());
        // The check is switched on, so the silence must come from the association in place and not
        // from the "0" set by init.
        WriteSetting("CheckAssociation", "1");
        Start({});
        shell->FormShow();  // an unexpected dialog fails the test in cleanup
        QVERIFY(CheckFileAssociation());
    }

    // --- welcome loop -------------------------------------------------------

    void enterCreatesANewProject() {
        Start({});
        // With no recent projects the list has its four fixed rows. Row 0, taken by Enter, leads
        // to the file dialog answered next.
        AnswerWelcome(0, 4);
        ChooseInNextFileDialog({folder->Path("New.cvp")});
        shell->FormActivate();
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("New.cvp"));
        QVERIFY(form->isVisible());
    }

    // A single FormActivate call uses all four answers: welcome, cancelled file dialog, welcome
    // again, chosen file. The loop ends once a project is open.
    void aCancelledChoiceShowsTheWelcomeAgain() {
        SaveProjectFile(folder->Path("b.cvp"), "com.example.B");
        Start({});
        AnswerWelcome(TWelcomeForm::OpenProjectItem);
        ChooseInNextFileDialog({});  // the open dialog is cancelled
        AnswerWelcome(TWelcomeForm::OpenProjectItem);
        ChooseInNextFileDialog({folder->Path("b.cvp")});
        shell->FormActivate();
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("b.cvp"));
    }

    void recentProjectsFollowTheFixedItems() {
        for (int i = 1; i <= 3; ++i) {
            const QString path = folder->Path(QStringLiteral("r%1.cvp").arg(i));
            SaveProjectFile(path, "com.example.R" + std::to_string(i));
            // Stored before Start, so the entries are in place when the window is built.
            WriteSetting("RecentProject" + std::to_string(i), path.toStdString());
        }
        Start({});
        OnNextModal([this](QWidget* widget) {
            auto* list = widget->findChild<QListWidget*>("ActionsList");
            // Four fixed rows and three recent ones make seven. Row 4 is r1.cvp, so row 5 is
            // r2.cvp.
            QCOMPARE(list->count(), 7);
            QCOMPARE(list->item(5)->text(), "Open " + folder->Path("r2.cvp"));
            list->setCurrentRow(5);
            widget->findChild<QPushButton*>("OkBtn")->click();
        });
        shell->FormActivate();
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("r2.cvp"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("com.example.R2"));
    }

    // Cancelling the welcome must hide a window that was visible before, and must leave no project
    // behind.
    void cancelEndsTheProgramWithNoWindowLeft() {
        Start({});
        QVERIFY(form->isVisible());
        AnswerWelcome(-1, 4);
        shell->FormActivate();
        QVERIFY(!form->isVisible());
        QVERIFY(form->WorkingProject.ProjectFile.empty());
    }

    // --- drag and drop ------------------------------------------------------

    void oneDroppedFileOpensEvenOverAnEdit() {
        SaveProjectFile(folder->Path("d.cvp"), "com.example.D");
        // A made-up folder that differs from the one holding d.cvp, so the last check can show
        // that a drop leaves the remembered folder alone.
        WriteCurrentDir("/remembered");
        Start({});
        const std::unique_ptr<QMimeData> data(FilesData({folder->Path("d.cvp")}));
        // A line edit accepts text drops by itself. Here the file must open as a project and not
        // end up as a path in the field.
        QCOMPARE(DragAndDrop(Find<QLineEdit>(*form, "AppClass"), data.get()), Qt::CopyAction);
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("d.cvp"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("com.example.D"));
        QCOMPARE(ReadCurrentDir(), std::string("/remembered"));
    }

    // Cancel has to keep both the old project and the edit that was typed into it.
    void aDropOnAModifiedProjectAsksFirst() {
        SaveProjectFile(folder->Path("d.cvp"), "com.example.D");
        Start({});
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        Retype(Find<QLineEdit>(*form, "AppClass"), "changed.Main");
        MessageBoxSeen question;
        AnswerNextMessageBox(QMessageBox::Cancel, &question);
        const std::unique_ptr<QMimeData> data(FilesData({folder->Path("d.cvp")}));
        DragAndDrop(Find<QStackedWidget>(*form, "TabSheets"), data.get());
        QCOMPARE(question.title, QStringLiteral("Confirmation"));
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("old.cvp"));
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("changed.Main"));
    }

    void severalDroppedFilesAreRefused() {
        Start({});
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        // Neither file exists on disk. The drop is refused for its count of two, before either
        // would have to be read.
        const std::unique_ptr<QMimeData> data(FilesData({folder->Path("a.cvp"), folder->Path("b.cvp")}));
        DragAndDrop(Find<QStackedWidget>(*form, "TabSheets"), data.get());
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("Too many files!"));
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("old.cvp"));
    }

    void draggedTextKeepsItsMeaning() {
        Start({});
        ShowProject(*form, ValidProject(folder->StdPath("old.cvp")));
        QMimeData text;
        text.setText(QStringLiteral("some text"));
        QCOMPARE(DragAndDrop(form.get(), &text), Qt::CopyAction);  // the window takes it and does nothing
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("old.cvp"));
        // Emptied first, so that the field afterwards holds the dropped text and nothing else.
        Retype(Find<QLineEdit>(*form, "AppClass"), "");
        DragAndDrop(Find<QLineEdit>(*form, "AppClass"), &text);  // an edit still takes dropped text
        QCOMPARE(Find<QLineEdit>(*form, "AppClass")->text(), QStringLiteral("some text"));
    }

    // --- hand-off from a later start ----------------------------------------

    void aHandedOverProjectOpensAfterTheSaveQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("opened");
        // Yes and No both go on to the new project and differ in whether the old one is saved;
        // Cancel stays with the old one. The button travels as an int and is cast back in the
        // test.
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << true;
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    }
    void aHandedOverProjectOpensAfterTheSaveQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, opened);
        SaveProjectFile(folder->Path("b.cvp"), "com.example.B");
        Start({});
        // a.cvp is shown in the form but not written, so its presence on disk at the end can come
        // only from the Yes answer.
        ShowProject(*form, ValidProject(folder->StdPath("a.cvp")));
        Retype(Find<QLineEdit>(*form, "AppClass"), "changed.Main");
        // A window minimized at this point has to be restored by the hand-off, whichever answer is
        // given.
        form->showMinimized();
        MessageBoxSeen question;
        AnswerNextMessageBox(static_cast<QMessageBox::StandardButton>(answer), &question);
        shell->HandOffReceived(folder->Path("b.cvp"));
        QCOMPARE(question.count, 1);
        QVERIFY(!form->isMinimized());
        QCOMPARE(form->WorkingProject.ProjectFile, (opened ? folder->StdPath("b.cvp") : folder->StdPath("a.cvp")));
        QCOMPARE(QFileInfo::exists(folder->Path("a.cvp")), answer == QMessageBox::Yes);
    }

    void aHandOffWaitsForAnOpenDialog() {
        SaveProjectFile(folder->Path("b.cvp"), "com.example.B");
        Start({});
        ShowProject(*form, ValidProject(folder->StdPath("a.cvp")));
        // The hand-off arrives while the open dialog is running. The project must still be a.cvp
        // inside the handler, because replacing it there would change the form beneath an open
        // dialog.
        OnNextModal([this](QWidget* dialog) {
            shell->HandOffReceived(folder->Path("b.cvp"));
            QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("a.cvp"));
            static_cast<QDialog*>(dialog)->reject();
        });
        form->OpenProjectExecute();
        // The waiting project opens some time after the dialog has closed, so the check runs the
        // event loop and tries again until it matches or times out.
        QTRY_COMPARE(form->WorkingProject.ProjectFile, folder->StdPath("b.cvp"));
    }

    // The progress console keeps the window disabled until Dismiss; a project
    // handed over meanwhile opens only after that.
    void aHandOffWaitsForTheDisabledWindow() {
        SaveProjectFile(folder->Path("b.cvp"), "com.example.B");
        Start({});
        ShowProject(*form, ValidProject(folder->StdPath("a.cvp")));
        form->setEnabled(false);
        shell->HandOffReceived(folder->Path("b.cvp"));
        // Keeps the event loop running for 600 ms, so that an opening that did not wait for the
        // window would have time to show.
        QTest::qWait(600);
        QCOMPARE(form->WorkingProject.ProjectFile, folder->StdPath("a.cvp"));
        form->setEnabled(true);
        QTRY_COMPARE(form->WorkingProject.ProjectFile, folder->StdPath("b.cvp"));
    }

private:
    // The form comes first because the shell is given a reference to it. FormShow and FormActivate
    // are left to the tests, which queue their dialog answers before calling them.
    void Start(const QStringList& arguments) {
        form = std::make_unique<TMainForm>();
        shell = new DesktopShell(*form, nullptr, arguments);
        ShowForm(*form);
    }

    std::unique_ptr<Folder> folder;
    std::unique_ptr<TMainForm> form;
    // Set by Start together with the form it refers to, so it must not be used after cleanup has
    // reset that form.
    DesktopShell* shell = nullptr;
};

CORVANE_EDITOR_TEST_MAIN(DesktopStartTest)
#include "tst_desktop_start.moc"
