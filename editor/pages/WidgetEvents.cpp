/*
 * Turns one type of event on one widget into a callback. Each function creates an EventHook that
 * installs itself as the widget's event filter and, as its child, lives until the widget is
 * destroyed. The handler's result becomes the filter's result, so true stops the event before the
 * widget sees it. A second call for the same widget adds a hook and replaces none.
 */
#include "editor/pages/WidgetEvents.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace corvane::editor {

namespace {

class EventHook : public QObject {
public:
    EventHook(QWidget* widget, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(widget), type_(type), handler_(std::move(handler)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) return handler_(event);
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> handler_;
};

}  // namespace

void OnExit(QWidget* widget, std::function<void()> handler) {
    new EventHook(widget, QEvent::FocusOut, [handler = std::move(handler)](QEvent* event) {
        // Another window taking the focus (a message box, a menu) is not leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) handler();
        // The widget still needs the event itself, for instance to hide its text cursor.
        return false;
    });
}

void OnDoubleClick(QWidget* widget, std::function<void()> handler) {
    new EventHook(widget, QEvent::MouseButtonDblClick, [handler = std::move(handler)](QEvent*) {
        handler();
        // True keeps the widget's own double-click action, such as selecting a word in an edit,
        // from running as well.
        return true;
    });
}

void OnKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler) {
    // The cast holds because the hook passes on nothing but events of the type given here.
    new EventHook(widget, QEvent::KeyPress,
                  [handler = std::move(handler)](QEvent* event) { return handler(static_cast<QKeyEvent*>(event)); });
}

}  // namespace corvane::editor
