#pragma once

#include <QMargins>

class QWidget;

namespace corvane::editor {

// The window manager's frame around `window`; before the window is framed,
// room for a title bar of the usual height (one and a half to two text lines).
QMargins FrameMargins(const QWidget& window);

// Makes `window` open inside its screen's free area, frame included: smaller
// where its own size would not fit (a laptop at 200% has 683x384 pixels), and
// moved back inside where it would reach beyond.
void KeepInsideFreeArea(QWidget* window);

}  // namespace corvane::editor
