// The main window on the screen it is given: the test runs on several
// offscreen screens (ctest names them), sets CORVANE_EXPECT_SCROLLING to
// whether the pages fit there, and checks that the window, its dialogs, the
// help window, the welcome dialog and the Progress Console open inside the
// free area with every control reachable.
#include <functional>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>

#include "EditorTestSupport.h"
#include "editor/pages/TWelcomeForm.h"
#include "editor/shell/DesktopShell.h"
#include "editor/shell/PageTable.h"
#include "editor/shell/TGenerateForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

bool Scrolls(const QScrollArea& area) {
    return area.horizontalScrollBar()->maximum() > 0 || area.verticalScrollBar()->maximum() > 0;
}

bool IsControl(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QTableWidget*>(widget);
}

// Where a window showed and what of it a user could not reach: buttons and
// views beyond the free area or cut off by the window's edge, and views left
// without room for one line.
struct Placement {
    QRect area;
    QRect frame;
    QStringList unreachable;
};

Placement PlacementOf(const QWidget& window) {
    Placement placed{window.screen()->availableGeometry(), window.frameGeometry(), {}};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        const auto* view = qobject_cast<const QAbstractScrollArea*>(control);
        if (!(button || view) || !control->isVisibleTo(&window) || control->window() != &window) continue;
        const QRect onScreen(control->mapToGlobal(QPoint()), control->size());
        const QRect inWindow(control->mapTo(&window, QPoint()), control->size());
        if (!placed.area.contains(onScreen) || !window.rect().contains(inWindow) ||
            (view && view->viewport()->height() < view->fontMetrics().height()))
            placed.unreachable << control->objectName() + QLatin1Char('/') + (button ? button->text() : QString());
    }
    return placed;
}

// Opens a window the way the program does; the area stays empty when none opened.
using Opening = std::function<Placement(TMainForm&)>;

Opening DialogOfCommand(const QString& command) {
    return [command](TMainForm& form) {
        Placement placed;
        RunNextDialog([&placed](QWidget* dialog) { placed = PlacementOf(*dialog); }, false);
        TriggerCommand(form, command);
        return placed;
    };
}

// Help > Contents, which F1 also runs.
Placement HelpWindow(TMainForm& form) {
    TriggerCommand(form, QStringLiteral("Help"));
    auto* help = form.findChild<QWidget*>(QStringLiteral("HelpForm"));
    if (!help || !QTest::qWaitForWindowExposed(help)) return {};
    return PlacementOf(*help);
}

// Help again after the window was closed where the window manager had put it
// past the screen's edge (another screen, since unplugged).
Placement HelpWindowLeftPastTheEdge(TMainForm& form) {
    TriggerCommand(form, QStringLiteral("Help"));
    auto* help = form.findChild<QWidget*>(QStringLiteral("HelpForm"));
    if (!help) return {};
    help->hide();
    const QRect area = help->screen()->availableGeometry();
    help->move(area.right() - help->width() / 4, area.bottom() - help->height() / 4);
    return HelpWindow(form);
}

// The first activation with no project open; cancelling it closes the window.
Placement WelcomeDialog(TMainForm& form) {
    ShowProject(form, ValidProject(""));
    auto* shell = new DesktopShell(form, nullptr, {});
    Placement placed;
    RunNextDialog(
        [&placed, shell](QWidget* dialog) {
            if (dialog == shell->WelcomeForm) placed = PlacementOf(*dialog);
        },
        false);
    shell->FormActivate();
    return placed;
}

}  // namespace

Q_DECLARE_METATYPE(Opening)

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form = std::make_unique<TMainForm>();
        ShowForm(*form);
        ShowProject(*form, ValidProject("/p/shop.cvp"));
    }
    void cleanup() {
        form.reset();
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void opensCentredInsideTheFreeArea() {
        const QRect area = form->screen()->availableGeometry();
        const QRect frame = form->frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(QStringLiteral("window %1,%2 %3x%4 on %5x%6")
                                                      .arg(frame.x())
                                                      .arg(frame.y())
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        QVERIFY(frame.size() != form->size());  // the frame was taken into account
        QVERIFY(qAbs(frame.center().x() - area.center().x()) <= 1);
        QVERIFY(qAbs(frame.center().y() - area.center().y()) <= 1);
        QVERIFY(form->minimumWidth() <= area.width());
        QVERIFY(form->minimumHeight() <= area.height());
    }

    void pagesScrollOnlyWhereTheyDoNotFit() {
        auto* pageArea = Find<QScrollArea>(*form, "PageArea");
        QCOMPARE(pageArea->widget(), Find<QStackedWidget>(*form, "TabSheets"));
        const QByteArray expected = qgetenv("CORVANE_EXPECT_SCROLLING");
        QVERIFY2(!expected.isEmpty(), "the test is run by ctest, which says what to expect");
        QCOMPARE(Scrolls(*pageArea), expected == "1");
        // With room enough, the window opens at the size its pages want.
        if (expected == "0") QCOMPARE(pageArea->viewport()->size(), pageArea->widget()->sizeHint());
    }

    // The window opens at the size of the pages made with it; every page
    // made later fits in that size: the window need not change, and a page
    // scrolls only where the first one does. A later page may wish for more
    // than it gets where that is text that wraps or a list that stretches.
    void pagesMadeLaterFitTheStartSize() {
        auto* pages = Find<QStackedWidget>(*form, "TabSheets");
        const auto* pageArea = Find<QScrollArea>(*form, "PageArea");
        const QSize minimum = pages->minimumSizeHint();
        const QSize window = form->size();
        const bool firstScrolls = Scrolls(*pageArea);
        // Disabled nodes too: their pages are shown all the same.
        for (const PageRow& row : PageTable()) {
            pages->setCurrentIndex(row.node - 1);
            QApplication::processEvents();
            const char* caption = row.caption;
            QVERIFY2(form->size() == window, caption);
            QVERIFY2(Scrolls(*pageArea) == firstScrolls, caption);
        }
        QCOMPARE(pages->minimumSizeHint(), minimum);
    }

    void everyControlScrollsIntoViewAtTheSmallestSize() {
        form->resize(form->minimumSize());
        auto* pageArea = Find<QScrollArea>(*form, "PageArea");
        auto* pages = Find<QStackedWidget>(*form, "TabSheets");
        QWidget* viewport = pageArea->viewport();
        int checked = 0;
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            QApplication::processEvents();
            for (QWidget* control : pages->widget(page)->findChildren<QWidget*>()) {
                // The controls a user reaches: not the parts of others, nor popups.
                if (!IsControl(control) || IsControl(control->parentWidget()) || control->window() != form.get() ||
                    !control->isVisibleTo(pages))
                    continue;
                if (control->width() > viewport->width() || control->height() > viewport->height()) continue;
                // The whole control, not only its text cursor as ensureWidgetVisible would.
                const QPoint centre = control->mapTo(pages, control->rect().center());
                pageArea->ensureVisible(centre.x(), centre.y(), control->width() / 2 + 1, control->height() / 2 + 1);
                const QRect shown(control->mapTo(viewport, QPoint()), control->size());
                QVERIFY2(viewport->rect().contains(shown), qPrintable(control->objectName()));
                ++checked;
            }
        }
        QVERIFY2(
            checked > 50,
            qPrintable(
                QStringLiteral("%1 controls in %2x%3").arg(checked).arg(viewport->width()).arg(viewport->height())));
    }

    // The test runs in the program folder, beside the tool folders, so the
    // generation succeeds; the console ends with Dismiss enabled.
    void theProgressConsoleFitsTheFreeArea() {
        Folder folder;
        form->GenerateForm()->Generate(form.get(), ValidProject(folder.StdPath("shop.cvp")));
        QSignalSpy finished(form->GenerateForm(), &TGenerateForm::GenerationFinished);
        QVERIFY(finished.wait(60000));
        auto* console = form->GenerateForm();
        QVERIFY(QTest::qWaitForWindowExposed(console));
        const QRect area = console->screen()->availableGeometry();
        QVERIFY2(area.contains(console->frameGeometry()), qPrintable(QStringLiteral("console %1,%2 %3x%4 on %5x%6")
                                                                         .arg(console->frameGeometry().x())
                                                                         .arg(console->frameGeometry().y())
                                                                         .arg(console->frameGeometry().width())
                                                                         .arg(console->frameGeometry().height())
                                                                         .arg(area.width())
                                                                         .arg(area.height())));
        for (const char* name : {"DismissButton", "CopyClipboardBtn", "RunExe", "RunExe64"}) {
            auto* button = Find<QPushButton>(*console, name);
            QVERIFY2(button->isVisible(), name);
            const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
            QVERIFY2(area.contains(onScreen), name);
            QVERIFY2(console->rect().contains(QRect(button->mapTo(console, QPoint()), button->size())), name);
        }
        QVERIFY(Find<QPlainTextEdit>(*console, "List")->height() > 0);
        console->DismissButtonClick();
    }

    // Each dialog a command opens, the help window and the welcome dialog lie
    // inside the free area, their buttons too.
    void eachWindowFitsTheFreeArea_data() {
        QTest::addColumn<Opening>("open");
        QTest::newRow("open") << DialogOfCommand("OpenProject");
        QTest::newRow("save as") << DialogOfCommand("SaveAsProject");
        QTest::newRow("new from JAR") << DialogOfCommand("NewProjectfromExecutableJAR");
        QTest::newRow("wizard") << DialogOfCommand("NewProjectWizard");
        QTest::newRow("about") << DialogOfCommand("AboutCorvane");
        QTest::newRow("icon") << DialogOfCommand("BrowseIcon");
        QTest::newRow("search order") << DialogOfCommand("ChangeJvmSearchOrder");
        QTest::newRow("language") << DialogOfCommand("AddNewSet");
        QTest::newRow("help") << Opening(HelpWindow);
        QTest::newRow("help, left past the edge") << Opening(HelpWindowLeftPastTheEdge);
        QTest::newRow("welcome") << Opening(WelcomeDialog);
    }
    void eachWindowFitsTheFreeArea() {
        QFETCH(Opening, open);
        const Placement placed = open(*form);
        QVERIFY2(!placed.area.isEmpty(), "no window opened");
        QVERIFY2(placed.area.contains(placed.frame), qPrintable(QStringLiteral("window %1,%2 %3x%4 on %5x%6")
                                                                    .arg(placed.frame.x())
                                                                    .arg(placed.frame.y())
                                                                    .arg(placed.frame.width())
                                                                    .arg(placed.frame.height())
                                                                    .arg(placed.area.width())
                                                                    .arg(placed.area.height())));
        QVERIFY2(placed.unreachable.isEmpty(), qPrintable(placed.unreachable.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<TMainForm> form;
};

CORVANE_EDITOR_TEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
