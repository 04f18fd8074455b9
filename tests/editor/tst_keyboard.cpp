// The keyboard and the look of the windows: Tab follows the layout on every
// page and dialog, Ctrl+Q quits beside Ctrl+E, and every window carries the
// program's icon.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStackedWidget>

#include "EditorTestSupport.h"
#include "editor/shell/ProgramIcon.h"
#include "editor/shell/TGenerateForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// A part of another control (a spin box's edit, a list's viewport), which
// Tab reaches through that control.
bool InsideAnotherControl(const QWidget* widget, const QWidget* container) {
    // Looks only at the widgets between the two: a container that is itself a scroll area does not
    // count, and a widget without such a parent ends the walk at the container or at null.
    for (const QWidget* up = widget->parentWidget(); up && up != container; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(up) || qobject_cast<const QComboBox*>(up) ||
            qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

// The controls of `container` that Tab visits, in Tab order.
QList<QWidget*> TabChain(QWidget* container) {
    QList<QWidget*> chain;
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the container and passes widgets outside it on the way.
    for (QWidget* widget = container->nextInFocusChain(); widget != container; widget = widget->nextInFocusChain()) {
        if (widget->window() != container->window() || !container->isAncestorOf(widget)) continue;
        // isVisibleTo() leaves out controls hidden within the container, whether or not the
        // container itself is on screen. Disabled controls stay in the chain, so their place in
        // the order is checked too.
        if (!(widget->focusPolicy() & Qt::TabFocus) || !widget->isVisibleTo(container) ||
            InsideAnotherControl(widget, container))
            continue;
        chain << widget;
    }
    return chain;
}

// Steps of the Tab order that go back up the layout, or back left along a row.
QStringList StepsAgainstTheLayout(QWidget* container) {
    QStringList wrong;
    const QList<QWidget*> chain = TabChain(container);
    // A chain of no or one control has no steps and gives an empty list, which reads as correct.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        // Both rectangles are mapped to the container, as controls in different group boxes have
        // positions relative to different parents.
        const QRect from(chain[i - 1]->mapTo(container, QPoint()), chain[i - 1]->size());
        const QRect to(chain[i]->mapTo(container, QPoint()), chain[i]->size());
        const bool up = to.bottom() < from.top();
        // Two controls share a row when their vertical extents overlap. One at y 10 to 29 and one
        // at 12 to 31 do, so the second may not lie wholly to the left of the first. One starting
        // at 40 is a new row and may start anywhere.
        const bool sameRow = to.top() <= from.bottom() && from.top() <= to.bottom();
        if (up || (sameRow && to.right() < from.left()))
            wrong << chain[i - 1]->objectName() + QStringLiteral(" -> ") + chain[i]->objectName();
    }
    return wrong;
}

// Icons are compared by what they draw at 32 pixels, since QIcon has no comparison of its own.
QImage IconImage(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

}  // namespace

// Each test gets a new, visible main form with an unmodified valid project, so a test may close it
// or change its page freely.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
        ShowProject(*form, ValidProject("/p/shop.cvp"));
    }
    void cleanup() {
        form->WorkingProject.Modified = false;
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void tabFollowsTheLayoutOnEveryPage() {
        auto* pages = Find<QStackedWidget>(*form, "TabSheets");
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            // Lets the page just made current be laid out; before that its controls may not have
            // their final positions.
            QApplication::processEvents();
            QWidget* shown = pages->widget(page);
            // Without a minimum, a page whose controls were all filtered out would pass with no
            // steps to check.
            QVERIFY2(TabChain(shown).size() >= 3, qPrintable(shown->objectName()));
            const QStringList wrong = StepsAgainstTheLayout(shown);
            QVERIFY2(wrong.isEmpty(), qPrintable(shown->objectName() + QStringLiteral(": ") + wrong.join(", ")));
        }
    }

    void tabFollowsTheLayoutInTheDialogs_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("search order") << "ChangeJvmSearchOrder";
        QTest::newRow("language") << "AddNewSet";
    }
    void tabFollowsTheLayoutInTheDialogs() {
        QFETCH(QString, button);
        QDialog* dialog = ReopenedDialogOf(Find<QPushButton>(*form, qPrintable(button)));
        const QStringList wrong = StepsAgainstTheLayout(dialog);
        // Hidden before the check, because a failing QVERIFY2 returns at once and would leave the
        // dialog open.
        dialog->hide();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
    }

    void ctrlQQuitsAndCtrlEStill_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Q") << int{Qt::Key_Q};
        QTest::newRow("Ctrl+E") << int{Qt::Key_E};
    }
    void ctrlQQuitsAndCtrlEStill() {
        QFETCH(int, key);
        QVERIFY(form->isVisible());
        // The keys go to a control on a page, not to the form, so the shortcut has to work while
        // the user is typing there.
        QTest::keyClick(Find<QWidget>(*form, "TargetExe"), static_cast<Qt::Key>(key), Qt::ControlModifier);
        QVERIFY(!form->isVisible());
    }

    void everyWindowCarriesTheProgramIcon() {
        const QImage program = IconImage(QIcon(QStringLiteral(":/desktop/icons/corvane-32.png")));
        // A missing resource gives a null image, and null images compare equal, so the comparisons
        // below could pass without any icon.
        QVERIFY(!program.isNull());
        QCOMPARE(IconImage(form->windowIcon()), program);
        QCOMPARE(IconImage(form->GenerateForm()->windowIcon()), program);
        QImage dialogIcon;
        // Reads the icon while the dialog is open. If no dialog came up, dialogIcon would stay
        // null and differ from the program's icon.
        RunNextDialog([&dialogIcon](QWidget* dialog) { dialogIcon = IconImage(dialog->windowIcon()); }, false);
        Find<QAction>(*form, "OpenProject")->trigger();
        QCOMPARE(dialogIcon, program);
    }

    // The window system takes every size the icon offers; each is drawn from
    // its own file, never scaled from another.
    void theProgramIconOffersTheWindowSizesFromTheirOwnFiles() {
        const QIcon icon = ProgramIcon();
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(!sizes.isEmpty());
        for (const QSize& size : sizes) {
            QVERIFY2(size.width() <= 64, "a large image makes the window's icon property large");
            // QImage's comparison takes the format into account, and a loaded PNG and a pixmap's
            // image may differ in it, so both are brought to one format first.
            const auto premultiplied = [](const QImage& image) {
                return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            };
            const QImage file(QStringLiteral(":/desktop/icons/corvane-%1.png").arg(size.width()));
            QCOMPARE(premultiplied(icon.pixmap(size, 1.0).toImage()), premultiplied(file));
        }
        // A request beyond the largest size gives that size and is not enlarged. This relies on
        // availableSizes() ending with the largest.
        QCOMPARE(icon.pixmap(QSize(256, 256), 1.0).size(), sizes.last());
        // At 200% a size is drawn from the file of twice as many pixels.
        QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).toImage().size(), QSize(32, 32));
    }

private:
    std::unique_ptr<TMainForm> form;
};

CORVANE_EDITOR_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
