#pragma once

#include <QUrl>

class QWidget;

namespace corvane::editor {

// The HTML manual lives in the program folder (doc/manual) and opens in the
// editor's own help window.

// The manual's page `file`, at `anchor` when one is given.
QUrl ManualUrl(const char* file, const char* anchor = nullptr);

// The section about project page `pageIndex` (0..8); the contents otherwise.
QUrl PageHelpUrl(int pageIndex);

// Shows `url` in the help window of `parent`'s window (made on first use);
// tells the user when the manual is missing.
void OpenManual(QWidget* parent, const QUrl& url);

}  // namespace corvane::editor
