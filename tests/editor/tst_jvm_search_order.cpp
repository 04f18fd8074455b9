// The JVM search order dialog and its display on the Java Runtime page.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "EditorTestSupport.h"
#include "editor/pages/JvmLocations.h"
#include "editor/pages/TJvmSearchOrderForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Lists the texts from the top row down, so comparing the result checks the order as well as the
// contents.
QStringList Names(const QListWidget* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row) names << list->item(row)->text();
    return names;
}

// Clicks the entry `name` of a list, as the user selects it.
void Select(QListWidget* list, const QString& name) {
    // A failing QVERIFY returns from this helper only; the test is marked as failed but its next
    // lines still run.
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // The rectangle is in viewport coordinates, which is why the click goes to the viewport and
    // not to the list itself. The check after it catches a click that missed.
    const QRect cell = list->visualItemRect(found.constFirst());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(found.constFirst()->isSelected());
}

// The dialog as the page's button fills it from the page, left open to work on.
TJvmSearchOrderForm* OpenedFromThePage(TMainForm& form) {
    // The cast is unchecked and relies on this button opening a TJvmSearchOrderForm.
    return static_cast<TJvmSearchOrderForm*>(ReopenedDialogOf(Find<QPushButton>(form, "ChangeJvmSearchOrder")));
}

}  // namespace

// Each test starts with a valid project shown and the dialog already open. Tests that go through
// the page's button themselves hide that dialog first.
class JvmSearchOrderTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
        ShowProject(*form, ValidProject("/p/shop.cvp"));
        dialog = OpenedFromThePage(*form);
    }
    // The dialog is hidden while the form still exists. The checks after the reset make a handler
    // that never ran, or a dialog nobody expected, fail the test that left it behind.
    void cleanup() {
        dialog->hide();
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void newProjectShowsEveryLocation() {
        // A stored order is a string of digits, each the index of a location in this list: 0 is
        // Private, 1 is JRE, and so on to 5 for JAVA_HOME.
        QCOMPARE(Find<QLineEdit>(*form, "JvmSearchOrder")->text(),
                 QStringLiteral("Private => JRE => JDK (client) => JDK (server) => JDK (classic) => JAVA_HOME"));
        QCOMPARE(Names(dialog->OrderList).size(), 6);
        QVERIFY(Names(dialog->FullList).isEmpty());
        QVERIFY(!dialog->Add->isEnabled());
        QVERIFY(!dialog->AddAll->isEnabled());
        QVERIFY(!dialog->Remove->isEnabled());
        QVERIFY(dialog->RemoveAll->isEnabled());
        QVERIFY(dialog->OK->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("JVM Search Order"));
    }

    void removedLocationsStayInIndexOrder() {
        // Index 3 is removed before index 0, so a list that merely appended would show them the
        // other way round.
        Select(dialog->OrderList, "JDK (server)");
        QVERIFY(dialog->Remove->isEnabled());
        QTest::mouseClick(dialog->Remove, Qt::LeftButton);
        Select(dialog->OrderList, "Private");
        QTest::mouseClick(dialog->Remove, Qt::LeftButton);
        QCOMPARE(Names(dialog->FullList), (QStringList{"Private", "JDK (server)"}));
        QCOMPARE(Names(dialog->OrderList), (QStringList{"JRE", "JDK (client)", "JDK (classic)", "JAVA_HOME"}));
        // The selected entry has left the list and no other takes over the selection, so there is
        // nothing to remove.
        QVERIFY(!dialog->Remove->isEnabled());
    }

    void removeAllThenAddAllRestoresTheDefault() {
        QTest::mouseClick(dialog->RemoveAll, Qt::LeftButton);
        // An empty order cannot be confirmed.
        QVERIFY(!dialog->OK->isEnabled());
        QVERIFY(!dialog->RemoveAll->isEnabled());
        QCOMPARE(Names(dialog->FullList).size(), 6);
        QTest::mouseClick(dialog->AddAll, Qt::LeftButton);
        QVERIFY(dialog->OK->isEnabled());
        QTest::mouseClick(dialog->OK, Qt::LeftButton);
        // The dialog object outlives its closing, so the confirmed order can still be read from
        // it.
        QCOMPARE(dialog->GetOrder(), std::string("012345"));
    }

    void moveButtonsFollowTheSelection() {
        QVERIFY(!dialog->MoveUp->isEnabled());
        QVERIFY(!dialog->MoveDown->isEnabled());
        Select(dialog->OrderList, "Private");
        QVERIFY(!dialog->MoveUp->isEnabled());
        QVERIFY(dialog->MoveDown->isEnabled());
        QTest::mouseClick(dialog->MoveDown, Qt::LeftButton);
        QCOMPARE(Names(dialog->OrderList).mid(0, 2), (QStringList{"JRE", "Private"}));
        // The selection moves with the entry, so further clicks keep moving the same one.
        QVERIFY(dialog->OrderList->item(1)->isSelected());
        QVERIFY(dialog->MoveUp->isEnabled());
        Select(dialog->OrderList, "JAVA_HOME");
        QVERIFY(!dialog->MoveDown->isEnabled());
        QTest::mouseClick(dialog->MoveUp, Qt::LeftButton);
        // From the last row, 5, one step up leads to row 4, above JDK (classic).
        QCOMPARE(Names(dialog->OrderList).at(4), QStringLiteral("JAVA_HOME"));
    }

    void confirmedOrderReachesPageAndProject() {
        dialog->hide();
        // The handler has to be in place before the click below, which opens the dialog.
        RunNextDialog(
            [](QWidget* widget) {
                auto* d = static_cast<TJvmSearchOrderForm*>(widget);
                QTest::mouseClick(d->RemoveAll, Qt::LeftButton);
                // Adding index 5 before index 1 must give "51"; a list sorted by index would give
                // "15".
                Select(d->FullList, "JAVA_HOME");
                QTest::mouseClick(d->Add, Qt::LeftButton);
                Select(d->FullList, "JRE");
                QTest::mouseClick(d->Add, Qt::LeftButton);
                QTest::mouseClick(d->OK, Qt::LeftButton);
            },
            true);
        Click(Find<QPushButton>(*form, "ChangeJvmSearchOrder"));
        QCOMPARE(Find<QLineEdit>(*form, "JvmSearchOrder")->text(), QStringLiteral("JAVA_HOME => JRE"));
        QVERIFY(form->windowTitle().endsWith('*'));
        // The pages write into a copy, so reading them back leaves the form's own project as it
        // was.
        corvane::Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        QCOMPARE(stored.JvmSearchOrder, std::string("51"));
    }

    void cancelKeepsTheOrder() {
        dialog->hide();
        RunNextDialog(
            [](QWidget* widget) {
                QTest::mouseClick(static_cast<TJvmSearchOrderForm*>(widget)->RemoveAll, Qt::LeftButton);
            },
            false);
        Click(Find<QPushButton>(*form, "ChangeJvmSearchOrder"));
        // RemoveAll emptied the list, yet without OK the dialog still reports the order it was
        // opened with.
        QCOMPARE(dialog->GetOrder(), std::string("012345"));
        QVERIFY(!form->windowTitle().endsWith('*'));
    }

    void invalidDigitsAreSkippedButKept() {
        corvane::Project project = ValidProject("/p/shop.cvp");
        // 5 gives JAVA_HOME, x names no location and is passed over, and 1 gives JRE.
        project.JvmSearchOrder = "5x1";
        ShowProject(*form, project);
        QCOMPARE(Find<QLineEdit>(*form, "JvmSearchOrder")->text(), QStringLiteral("JAVA_HOME => JRE"));
        dialog->hide();
        // The dialog opened by init() was filled from the earlier project, so it is opened again.
        dialog = OpenedFromThePage(*form);
        QCOMPARE(Names(dialog->OrderList), (QStringList{"JAVA_HOME", "JRE"}));
        QCOMPARE(Names(dialog->FullList), (QStringList{"Private", "JDK (client)", "JDK (server)", "JDK (classic)"}));
        corvane::Project stored = form->WorkingProject;
        form->PagesToProject(stored);
        // The order was never changed in the dialog, so the text is stored as it came, x included.
        QCOMPARE(stored.JvmSearchOrder, std::string("5x1"));
    }

    void descriptionOfOrders_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("shown");
        // 9 is a digit but lies past the last index, 5, so it is skipped like the letters.
        QTest::newRow("none valid") << "xyz9"
                                    << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("one") << "3"
                             << "JDK (server)";
        // Repeated locations are shown as often as they occur, not merged.
        QTest::newRow("repeated") << "11"
                                  << "JRE => JRE";
    }
    void descriptionOfOrders() {
        QFETCH(QString, order);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(DescribeSearchOrder(order.toStdString())), shown);
    }

private:
    std::unique_ptr<TMainForm> form;
    // Not owned here; init() sets it anew for each test, and it is not to be used once cleanup()
    // has reset the form.
    TJvmSearchOrderForm* dialog = nullptr;
};

CORVANE_EDITOR_TEST_MAIN(JvmSearchOrderTest)
#include "tst_jvm_search_order.moc"
