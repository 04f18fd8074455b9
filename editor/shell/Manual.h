#pragma once

#include <QUrl>

class QWidget;

namespace corvane::editor {

// The HTML manual lives in the program folder (doc/manual) and opens in the
// desktop's browser.

// The manual's page `file`, at `anchor` when one is given.
QUrl ManualUrl(const char* file, const char* anchor = nullptr);

// The section about project page `pageIndex` (0..8); the contents otherwise.
QUrl PageHelpUrl(int pageIndex);

// Opens `url` in the browser; tells the user (over `parent`) when the manual
// is missing or cannot be shown.
void OpenManual(QWidget* parent, const QUrl& url);

}  // namespace corvane::editor
