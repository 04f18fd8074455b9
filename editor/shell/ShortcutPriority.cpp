/*
 * Answers the shortcut-override event for one window: when the pressed keys belong to one of its
 * enabled commands, the event stops here and the focused widget never gets to claim them. The
 * filter sits on the application, so it sees each widget's events, and as a child of the window it
 * goes when the window goes.
 */
#include "editor/shell/ShortcutPriority.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace corvane::editor {

namespace {

class CommandShortcutFilter : public QObject {
public:
    explicit CommandShortcutFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type test comes first because all the application's events pass here. A dialog is a
        // window of its own, so its fields keep their keys.
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != window_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* command : window_->findChildren<QAction*>()) {
            if (command->isEnabled() && command->shortcuts().contains(pressed))
                return true;  // left unaccepted, so the shortcut runs
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void GiveCommandShortcutsPriority(QWidget* window) { qApp->installEventFilter(new CommandShortcutFilter(window)); }

}  // namespace corvane::editor
