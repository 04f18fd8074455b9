// The main window on the screen it is given: the test runs on several
// offscreen screens (ctest names them), sets CORVANE_EXPECT_SCROLLING to
// whether the pages fit there, and checks that the window, its dialogs and
// the Progress Console open inside the free area with every control reachable.
#include <QAbstractButton>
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

}  // namespace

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
    // made later fits in that size, so the window need not change.
    void pagesMadeLaterFitTheStartSize() {
        const auto* pages = Find<QStackedWidget>(*form, "TabSheets");
        const QSize hint = pages->sizeHint();
        const QSize minimum = pages->minimumSizeHint();
        form->MakeEveryPage();
        QCOMPARE(pages->sizeHint(), hint);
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

    // Generation may fail here (no tool folders beside the test): the
    // console shows all the same, with Dismiss enabled at the end.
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

    // Each dialog a command opens lies inside the free area, its buttons too.
    void eachDialogFitsTheFreeArea_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("open") << "OpenProject";
        QTest::newRow("save as") << "SaveAsProject";
        QTest::newRow("new from JAR") << "NewProjectfromExecutableJAR";
        QTest::newRow("wizard") << "NewProjectWizard";
        QTest::newRow("about") << "AboutCorvane";
        QTest::newRow("icon") << "BrowseIcon";
        QTest::newRow("search order") << "ChangeJvmSearchOrder";
        QTest::newRow("language") << "AddNewSet";
    }
    void eachDialogFitsTheFreeArea() {
        QFETCH(QString, command);
        QRect area;
        QRect shown;
        QStringList outside;
        RunNextDialog(
            [&](QWidget* dialog) {
                area = dialog->screen()->availableGeometry();
                shown = dialog->frameGeometry();
                for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                    if (!button->isVisibleTo(dialog) || button->window() != dialog) continue;
                    const QRect onScreen(button->mapToGlobal(QPoint()), button->size());
                    const QRect inDialog(button->mapTo(dialog, QPoint()), button->size());
                    if (!area.contains(onScreen) || !dialog->rect().contains(inDialog))
                        outside << button->objectName() + QLatin1Char('/') + button->text();
                }
            },
            false);
        TriggerCommand(*form, command);
        QVERIFY2(!area.isEmpty(), "no dialog opened");
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("dialog %1,%2 %3x%4 on %5x%6")
                                                      .arg(shown.x())
                                                      .arg(shown.y())
                                                      .arg(shown.width())
                                                      .arg(shown.height())
                                                      .arg(area.width())
                                                      .arg(area.height())));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
    }

private:
    std::unique_ptr<TMainForm> form;
};

CORVANE_EDITOR_TEST_MAIN(WindowFitTest)
#include "tst_window_fit.moc"
