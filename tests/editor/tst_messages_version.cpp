// The Messages page with its language dialog, and the Version page.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include "EditorTestSupport.h"
#include "editor/pages/TLanguageForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;
using corvane::MessageSet;
using corvane::Project;

namespace {

// The cast is unchecked: it relies on each page of the tab widget being the grid itself, not a
// container around it. Tab numbers shift when a set is deleted, so the tests ask again by index
// after such a step instead of keeping an old pointer.
QTableWidget* Grid(TMainForm& form, int tab) {
    return static_cast<QTableWidget*>(Find<QTabWidget>(form, "MessageTabs")->widget(tab));
}

// Picks the entry of `lcid` in the next language dialog and confirms it;
// records which entry the dialog opened on.
void ChooseLanguage(unsigned lcid, QString* openedOn = nullptr, bool confirm = true) {
    RunNextDialog(
        [lcid, openedOn](QWidget* widget) {
            auto* dialog = static_cast<TLanguageForm*>(widget);
            // Read before the loop below moves the current row; afterwards it would give the
            // picked entry instead.
            if (openedOn) *openedOn = dialog->SelectedText();
            for (int row = 0; row < dialog->LangList->count(); ++row)
                if (dialog->LangList->item(row)->data(Qt::UserRole).toUInt() == lcid)
                    dialog->LangList->setCurrentRow(row);
        },
        confirm);
}

// The point is in viewport coordinates, so a mouse click at it must be sent to `grid->viewport()`
// and not to the grid, whose headers would shift it.
QPoint CellCentre(QTableWidget* grid, int row, int column) {
    return grid->visualRect(grid->model()->index(row, column)).center();
}

}  // namespace

// Each test starts from a fresh form that shows a valid project on the Messages page. A test first
// queues the answers to the dialogs it expects, then clicks, then compares widgets,
// `WorkingProject` or a copy filled by `PagesToProject`. After it, `cleanup` fails the test if an
// answer was left over or a dialog came that nobody expected.
class MessagesVersionTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
        ShowProject(*form, ValidProject("/p/shop.cvp"));
        form->ShowNode(MessagesNode);
    }
    void cleanup() {
        // The form goes first, so a dialog raised while it is destroyed still counts in the checks
        // below.
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void newProjectHasOneSetInTheSystemLanguage() {
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 1);
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->tabText(0), QStringLiteral("English (United States)"));
        QTableWidget* grid = Grid(*form, 0);
        QCOMPARE(grid->objectName(), QStringLiteral("LCID1033"));
        // IDs start at 1 and rows at 0, so the last of the 21 rows, row 20, carries ID 21.
        QCOMPARE(grid->rowCount(), 21);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("ID"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Message"));
        QCOMPARE(grid->item(20, 0)->text(), QStringLiteral("21"));
        QCOMPARE(grid->item(20, 1)->text(), QStringLiteral("This program can only be run as a service."));
        QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));

        MessageBoxSeen seen;
        // Queued before the click, since the message box is answered while the click is still
        // being handled.
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        Click(Find<QPushButton>(*form, "DelCurSet"));
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QCOMPARE(seen.text, QStringLiteral("You cannot delete the only message set in this project!"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 1);
    }

    void languageDialogListsKnownLocalesSorted() {
        auto* dialog = static_cast<TLanguageForm*>(ReopenedDialogOf(Find<QPushButton>(*form, "AddNewSet")));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select language"));
        // A lower bound only, so adding locales to the list does not break the test.
        QVERIFY(dialog->LangList->count() > 50);
        QStringList texts;
        for (int row = 0; row < dialog->LangList->count(); ++row) texts << dialog->LangList->item(row)->text();
        QStringList sorted = texts;
        // The expected order comes from sorting a copy with the locale's own comparison. A plain
        // code point sort could place accented names differently and fail on a correct list.
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
        QCOMPARE(texts, sorted);
        QVERIFY(texts.contains(QStringLiteral("German (Germany) - 1031")));
        QVERIFY(texts.contains(QStringLiteral("English (United States) - 1033")));
        // Language 0 has no entry of its own here: it selects the 1033 entry, the same one the
        // dialog opens on in the tests below.
        dialog->SelectLanguage(0);
        QCOMPARE(dialog->SelectedText(), QStringLiteral("English (United States) - 1033"));
        dialog->hide();
    }

    void addingASetAppendsAnActiveTab() {
        QString openedOn;
        ChooseLanguage(1031, &openedOn);
        Click(Find<QPushButton>(*form, "AddNewSet"));
        QCOMPARE(openedOn, QStringLiteral("English (United States) - 1033"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 2);
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->currentIndex(), 1);
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->tabText(1), QStringLiteral("German (Germany)"));
        QCOMPARE(Grid(*form, 1)->objectName(), QStringLiteral("LCID1031"));
        QCOMPARE(Grid(*form, 1)->item(0, 1)->text(), QStringLiteral("An instance of this program is already running."));
        // The new set is in `WorkingProject` straight after the click, without `PagesToProject`.
        // Texts typed into a grid are collected through that call, as the test of deleting a set
        // does.
        QCOMPARE(form->WorkingProject.MessageSets.size(), std::size_t(2));
        QCOMPARE(form->WorkingProject.MessageSets[1].SetLang, 1031);

        // The same language again offers to switch to its tab.
        Find<QTabWidget>(*form, "MessageTabs")->setCurrentIndex(0);
        ChooseLanguage(1031);
        MessageBoxSeen seen;
        // Two answers wait now and are used one after the other: the language dialog picks 1031,
        // then the question about the existing set gets Yes.
        AnswerNextMessageBox(QMessageBox::Yes, &seen);
        Click(Find<QPushButton>(*form, "AddNewSet"));
        QCOMPARE(seen.title, QStringLiteral("Confirmation"));
        QCOMPARE(seen.text,
                 QStringLiteral("Message set for this language already exists in this project.\n\nWould you like to "
                                "switch to it?"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 2);
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->currentIndex(), 1);
    }

    void cancelledLanguageDialogAddsNothing() {
        // The entry is picked but the dialog is not confirmed, so the count must stay at 1.
        ChooseLanguage(1031, nullptr, false);
        Click(Find<QPushButton>(*form, "AddNewSet"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 1);
    }

    // The sets are 1033, 1031 and 1036 on tabs 0, 1 and 2. Deleting tab 1 must remove the same
    // entry from the project's list, so that 1036 moves to index 1 in both. If only one side
    // moved, later edits would be stored under the wrong language.
    void deletingTheMiddleSetKeepsTheOthersAligned() {
        Project project = ValidProject("/p/shop.cvp");
        for (int lcid : {1031, 1036}) {
            MessageSet set = project.DefaultMessages;
            set.SetLang = lcid;
            // Gives each set its own first message, "set de" or "set fr", so the checks can tell
            // which set a text came from. The other messages stay equal to the defaults.
            set.Messages[0] = u"set " + std::u16string(lcid == 1031 ? u"de" : u"fr");
            project.MessageSets.push_back(set);
        }
        ShowProject(*form, project);
        Find<QTabWidget>(*form, "MessageTabs")->setCurrentIndex(1);

        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Yes, &seen);
        Click(Find<QPushButton>(*form, "DelCurSet"));
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to delete this message set?"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 2);
        QCOMPARE(Grid(*form, 1)->objectName(), QStringLiteral("LCID1036"));

        // Edited after the deletion, when this grid has moved from index 2 to index 1; this is the
        // edit that a stale index would send to the wrong set.
        Grid(*form, 1)->item(1, 1)->setText(QStringLiteral("french two"));
        // The pages are written into a copy, which starts with everything the working project
        // already holds.
        Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        QCOMPARE(stored.MessageSets.size(), std::size_t(2));
        QCOMPARE(stored.MessageSets[1].SetLang, 1036);
        // An untouched text and the edited one must meet in the same set: message 0 comes from the
        // loaded project, message 1 from the cell changed above.
        QCOMPARE(stored.MessageSets[1].Messages[0], std::u16string(u"set fr"));
        QCOMPARE(stored.MessageSets[1].Messages[1], std::u16string(u"french two"));

        // No keeps the set.
        AnswerNextMessageBox(QMessageBox::No);
        Click(Find<QPushButton>(*form, "DelCurSet"));
        QCOMPARE(Find<QTabWidget>(*form, "MessageTabs")->count(), 2);
    }

    // With rows 2 to 4 selected, only row 2 gets its default text back. The rows below keep
    // "changed", which pins the rule that a reset takes one row even when the selection covers
    // more.
    void resetSelectedResetsOnlyTheTopRow() {
        QTableWidget* grid = Grid(*form, 0);
        for (int row = 2; row <= 4; ++row) grid->item(row, 1)->setText(QStringLiteral("changed"));
        // The range is given as top, left, bottom, right: rows 2 to 4 of the text column.
        grid->setRangeSelected(QTableWidgetSelectionRange(2, 1, 4, 1), true);
        Click(Find<QPushButton>(*form, "ResetSelected"));
        QCOMPARE(grid->item(2, 1)->text(), QStringLiteral("Error writing to file/directory: %s"));
        QCOMPARE(grid->item(3, 1)->text(), QStringLiteral("changed"));
        QCOMPARE(grid->item(4, 1)->text(), QStringLiteral("changed"));
    }

    // Rows 0 and 20 are the first and last of the 21, so a reset that misses either end of the
    // table is noticed. The No round comes first and must leave the typed text alone, before the
    // Yes round restores the defaults.
    void resetAllAsksFirst() {
        QTableWidget* grid = Grid(*form, 0);
        grid->item(0, 1)->setText(QStringLiteral("one"));
        grid->item(20, 1)->setText(QStringLiteral("twenty-one"));
        AnswerNextMessageBox(QMessageBox::No);
        Click(Find<QPushButton>(*form, "ResetAll"));
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("one"));

        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Yes, &seen);
        Click(Find<QPushButton>(*form, "ResetAll"));
        QCOMPARE(seen.text, QStringLiteral("Are you sure you want to reset all messages to their default values?"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("An instance of this program is already running."));
        QCOMPARE(grid->item(20, 1)->text(), QStringLiteral("This program can only be run as a service."));
    }

    void versionNumbersRewriteTheirCells() {
        Click(Find<QCheckBox>(*form, "IncludeVersion"));
        Find<QTableWidget>(*form, "VerValues")->item(2, 1)->setText(QStringLiteral("by hand"));
        Retype(Find<QSpinBox>(*form, "FileVer2"), "7");
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(2, 1)->text(), QStringLiteral("1.0.7.0"));
        Retype(Find<QSpinBox>(*form, "ProdVer0"), "3");
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(7, 1)->text(), QStringLiteral("3.0.0.0"));
        Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        // The numbers and the text are stored side by side, so both are checked; the next test
        // shows that they may differ.
        QCOMPARE(stored.FileVer, (std::array<int, 4>{1, 0, 7, 0}));
        QCOMPARE(stored.ProductVer, (std::array<int, 4>{3, 0, 0, 0}));
        QCOMPARE(stored.FileVersion, std::u16string(u"1.0.7.0"));
        QCOMPARE(stored.IncludeVersion, 1);
    }

    void storedFreeTextWinsUntilANumberChanges() {
        Project project = ValidProject("/p/shop.cvp");
        project.FileVersion = u"2024-05-01";
        project.FileVer = {4, 1, 0, 0};
        ShowProject(*form, project);
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(2, 1)->text(), QStringLiteral("2024-05-01"));
        Click(Find<QCheckBox>(*form, "IncludeVersion"));
        Retype(Find<QSpinBox>(*form, "FileVer3"), "9");
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(2, 1)->text(), QStringLiteral("4.1.0.9"));
    }

    // A refused character leaves the field empty, and an empty field reads as 0. In "1x2" only the
    // x is dropped, so the digits around it join to 12.
    void numberFieldsTakeDigitsOnly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("value");
        QTest::newRow("digit") << "9" << 9;
        QTest::newRow("letter") << "a" << 0;
        QTest::newRow("minus") << "-" << 0;
        QTest::newRow("point") << "." << 0;
        QTest::newRow("mixed") << "1x2" << 12;
    }
    void numberFieldsTakeDigitsOnly() {
        QFETCH(QString, typed);
        QFETCH(int, value);
        Click(Find<QCheckBox>(*form, "IncludeVersion"));
        QSpinBox* part = Find<QSpinBox>(*form, "FileVer1");
        Reveal(part);
        part->setFocus();
        part->selectAll();
        // Empties the field first, so that the result comes from the typed keys alone and not from
        // the old value.
        QTest::keyClick(part, Qt::Key_Delete);
        QTest::keyClicks(part, typed);
        QCOMPARE(part->value(), value);
        // The value alone would not show a refused character that is still displayed, so the text
        // is checked as well.
        QVERIFY(!part->text().contains(QRegularExpression("[^0-9]")));
    }

    // A click on the text column makes cell (4, 1) current. The following click on the key column,
    // one row lower, must change neither the row nor the column, so the current cell stays on a
    // value that can be edited.
    void keyColumnCannotBeSelected() {
        Click(Find<QCheckBox>(*form, "IncludeVersion"));
        Reveal(Find<QTableWidget>(*form, "VerValues"));
        QTest::mouseClick(Find<QTableWidget>(*form, "VerValues")->viewport(), Qt::LeftButton, {},
                          CellCentre(Find<QTableWidget>(*form, "VerValues"), 4, 1));
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->currentColumn(), 1);
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->currentRow(), 4);
        QTest::mouseClick(Find<QTableWidget>(*form, "VerValues")->viewport(), Qt::LeftButton, {},
                          CellCentre(Find<QTableWidget>(*form, "VerValues"), 5, 0));
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->currentColumn(), 1);
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->currentRow(), 4);
        QVERIFY(!(Find<QTableWidget>(*form, "VerValues")->item(5, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(Find<QTableWidget>(*form, "VerValues")->selectedItems().size() <= 1);
        QCOMPARE(Find<QTableWidget>(*form, "VerValues")->item(3, 0)->text(), QStringLiteral("Legal Copyright"));
    }

    void versionRowsFitTheirTextWhenFirstShown_data() {
        QTest::addColumn<int>("pointSize");  // 0 keeps the application's font
        QTest::newRow("usual font") << 0;
        QTest::newRow("large font") << 24;
    }
    void versionRowsFitTheirTextWhenFirstShown() {
        QFETCH(int, pointSize);
        const QFont usual = QApplication::font();
        // A failed check returns from the test at once, and the guard still puts the font back for
        // the tests that follow. It is declared before `fresh`, so the form is destroyed before
        // the font changes again.
        const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
        if (pointSize) {
            QFont large = usual;
            large.setPointSize(pointSize);
            QApplication::setFont(large);
        }
        // A new form is needed because the one from `init` was built before the font was changed.
        TMainForm fresh;
        ShowForm(fresh);
        // No event runs between showing the page and its first paint.
        fresh.ShowNode(VersionNode);
        auto* grid = Find<QTableWidget>(fresh, "VerValues");
        const int textHeight = grid->fontMetrics().height();
        QList<int> heights;
        for (int row = 0; row < grid->rowCount(); ++row) {
            heights << grid->rowHeight(row);
            // More than one line of text but less than two: with a text height of 30, row heights
            // from 31 to 59 pass. This catches cut-off text as well as rows sized for some other
            // font.
            QVERIFY2(grid->rowHeight(row) > textHeight && grid->rowHeight(row) < 2 * textHeight,
                     qPrintable(QStringLiteral("row %1: %2").arg(row).arg(grid->rowHeight(row))));
        }
        // Waiting lets pending events run. The heights noted before it must still hold, so the
        // rows had their final size at the first paint and do not jump.
        QTest::qWait(20);  // a later layout pass changes nothing
        for (int row = 0; row < grid->rowCount(); ++row) QCOMPARE(grid->rowHeight(row), heights.at(row));
    }

    // The dialog starts from the system language, 1033, although the field holds French.
    // Cancelling must keep 1036 even though German was picked in the list; only the confirmed
    // round changes the field.
    void languageButtonOpensOnTheSystemLanguage() {
        Project project = ValidProject("/p/shop.cvp");
        project.VerLang = 1036;
        ShowProject(*form, project);
        Click(Find<QCheckBox>(*form, "IncludeVersion"));
        QCOMPARE(Find<QLineEdit>(*form, "VerLang")->text(), QStringLiteral("French (France) - 1036"));

        QString openedOn;
        ChooseLanguage(1031, &openedOn, false);
        Click(Find<QPushButton>(*form, "VerLangBtn"));
        QCOMPARE(openedOn, QStringLiteral("English (United States) - 1033"));
        QCOMPARE(Find<QLineEdit>(*form, "VerLang")->text(), QStringLiteral("French (France) - 1036"));

        ChooseLanguage(1031);
        Click(Find<QPushButton>(*form, "VerLangBtn"));
        QCOMPARE(Find<QLineEdit>(*form, "VerLang")->text(), QStringLiteral("German (Germany) - 1031"));
        Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        // The field shows name and number together, while the project keeps just the number.
        QCOMPARE(stored.VerLang, 1031);
    }

private:
    std::unique_ptr<TMainForm> form;
};

// The class is declared in a .cpp file, so the moc output for its `Q_OBJECT` has to be included
// here, after the class.
CORVANE_EDITOR_TEST_MAIN(MessagesVersionTest)
#include "tst_messages_version.moc"
