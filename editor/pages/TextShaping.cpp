/*
 * Decides widget by widget whether Qt shapes text, by changing nothing but the style strategy of
 * the widget's font. InstallTextShaping makes unshaped text the application's default and hangs a
 * filter on the application that turns shaping on for other windows as they are polished.
 * ShapeFieldsByText then makes exceptions inside a given widget, either fixed by the kind of child
 * or following its text through NeedsShaping.
 */
#include "editor/pages/TextShaping.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QWidget>

namespace corvane::editor {

namespace {

// Only the strategy is set: family, size and the rest still follow the
// widget's parent and the application.
void SetShaping(QWidget& widget, bool shaped) {
    const QFont::StyleStrategy wanted = shaped ? QFont::PreferDefault : QFont::PreferNoShaping;
    // FollowText comes through here on every text change; returning early spares the widget a font
    // change, and the new layout that brings, while the answer stays the same.
    if (widget.font().styleStrategy() == wanted) return;
    QFont font;
    font.setStyleStrategy(wanted);
    widget.setFont(font);
}

// Every window but the main window, as it is first polished: what it sets
// on the window reaches everything in it.
class OtherWindowsShaped final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !qobject_cast<QMainWindow*>(widget)) SetShaping(*widget, true);
        }
        // False lets the event go on to the widget, which still has to be polished.
        return false;
    }
};

// `changed` and `text` are member pointers, so one template serves both kinds of edit. The field
// is also the connection's context, which ends the connection with the field and keeps the
// captured reference valid.
template <class Field, class Signal, class Text> void FollowText(Field& field, Signal changed, Text text) {
    const auto follow = [&field, text] { SetShaping(field, NeedsShaping((field.*text)())); };
    QObject::connect(&field, changed, &field, follow);
    // The signal reports only later changes; this call settles the text already there.
    follow();
}

}  // namespace

bool NeedsShaping(QStringView text) {
    // UCS-4 joins surrogate pairs, so a character outside the basic plane is judged by its own
    // script.
    for (const char32_t character : text.toUcs4()) {
        switch (QChar::script(character)) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            // Combining marks have the inherited script and fall to the default: "e" followed by
            // U+0301 needs shaping, the single character U+00E9 is Latin and does not.
            continue;
        default:
            return true;
        }
    }
    return false;
}

void InstallTextShaping() {
    QFont unshaped = QApplication::font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(unshaped);
    qApp->installEventFilter(new OtherWindowsShaped(qApp));
}

void ShapeFieldsByText(QWidget& root) {
    // The search goes through all levels below `root` but finds only the widgets that exist now;
    // one added later needs another call.
    for (QWidget* child : root.findChildren<QWidget*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(child))
            FollowText(*line, &QLineEdit::textChanged, &QLineEdit::text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
            FollowText(*plain, &QPlainTextEdit::textChanged, &QPlainTextEdit::toPlainText);
        else if (qobject_cast<QAbstractItemView*>(child) || qobject_cast<QTabWidget*>(child))
            SetShaping(*child, true);
    }
}

}  // namespace corvane::editor
