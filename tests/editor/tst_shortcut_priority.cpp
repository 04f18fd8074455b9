// A command's shortcut works while the user types in a field that would
// otherwise take the keys for editing.
#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "EditorTestSupport.h"
#include "editor/shell/ShortcutPriority.h"

using namespace corvane::editor;

class ShortcutPriorityTest : public QObject {
    Q_OBJECT

private slots:
    void commandsWinOverTextFields_data() {
        QTest::addColumn<bool>("plainText");
        QTest::addColumn<bool>("priority");
        QTest::newRow("line edit") << false << true;
        QTest::newRow("plain text edit") << true << true;
        QTest::newRow("line edit, no priority") << false << false;
    }
    void commandsWinOverTextFields() {
        QFETCH(bool, plainText);
        QFETCH(bool, priority);
        QMainWindow window;
        auto* central = new QWidget;
        auto* layout = new QVBoxLayout(central);
        QWidget* field = plainText ? static_cast<QWidget*>(new QPlainTextEdit) : new QLineEdit;
        layout->addWidget(field);
        window.setCentralWidget(central);
        auto* exit = new QAction(QStringLiteral("&Exit"), &window);
        exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        window.addAction(exit);
        if (priority) GiveCommandShortcutsPriority(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();

        // Whether fields claim Ctrl+E depends on the platform's key bindings
        // (X11: yes; the offscreen platform: no).
        const bool fieldClaimsKey =
            QKeySequence::keyBindings(QKeySequence::MoveToEndOfLine).contains(QKeySequence(Qt::CTRL | Qt::Key_E));
        const int expected = priority || !fieldClaimsKey ? 1 : 0;
        QSignalSpy triggered(exit, &QAction::triggered);
        QTest::keyClicks(field, QStringLiteral("abc"));
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(triggered.count(), expected);

        exit->setEnabled(false);  // a disabled command leaves the key to the field
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(triggered.count(), expected);
    }
};

CORVANE_EDITOR_TEST_MAIN(ShortcutPriorityTest)
#include "tst_shortcut_priority.moc"
