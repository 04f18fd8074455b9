#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace corvane::editor {

// Small adapters for the widget events that Qt offers only through event
// handlers: each installs a filter owned by the widget.

// Runs `handler` whenever the focus leaves `widget` for another control of its window.
void OnExit(QWidget* widget, std::function<void()> handler);

// Runs `handler` on a double-click anywhere on `widget`.
void OnDoubleClick(QWidget* widget, std::function<void()> handler);

// Offers every key press to `handler`; a true result discards the key.
void OnKeyPress(QWidget* widget, std::function<bool(QKeyEvent*)> handler);

}  // namespace corvane::editor
