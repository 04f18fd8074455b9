#pragma once

class QWidget;

namespace corvane::editor {

// Text fields claim some key combinations for editing (on X11 a line edit
// takes Ctrl+E to the end of the line), so a command's shortcut would do
// nothing while the user types. Inside `window`, the shortcuts of the
// window's enabled commands win over the focused field.
void GiveCommandShortcutsPriority(QWidget* window);

}  // namespace corvane::editor
