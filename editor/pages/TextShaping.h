#pragma once

#include <QStringView>

class QWidget;

namespace corvane::editor {

// Kerning and ligatures are a nicety in Latin text and the most of its
// layout cost; Arabic, Indic and other scripts are unreadable without
// shaping, and Qt's no-shaping choice leaves some of them (Arabic) unjoined.
// So the main window, whose captions are the editor's own English, lays its
// text out unshaped, each field there that holds a user's or a file's text
// is shaped whenever that text needs it, and the other windows (dialogs,
// menus, tooltips), which show names and messages from anywhere, always are.

// Whether `text` needs shaping to read right: anything beyond Latin, Greek,
// Cyrillic and the signs all scripts share, combining marks included.
bool NeedsShaping(QStringView text);

// Makes the application's text unshaped but that of every window other than
// the main window; before any widget is made.
void InstallTextShaping();

// The fields inside `root` follow their text: line and plain-text edits are
// shaped while their text needs it; tables and tab pages, which hold texts in
// any language, always are.
void ShapeFieldsByText(QWidget& root);

}  // namespace corvane::editor
