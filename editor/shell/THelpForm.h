#pragma once

#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace corvane::editor {

// The manual in a window of the editor's own: no browser is needed, a
// section given by a URL fragment is scrolled into view, links inside the
// manual are followed here and Back/Forward walk what was shown. Links that
// leave the manual go to the desktop.
class THelpForm : public QWidget {
    Q_OBJECT

public:
    explicit THelpForm(QWidget* owner);

    // Shows `url` (a manual page, at its fragment when it has one) and brings
    // the window to the front.
    void ShowPage(const QUrl& url);

private:
    void FitScreen();

    QTextBrowser* HelpBrowser = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* ForwardButton = nullptr;
    QPushButton* ContentsButton = nullptr;
};

}  // namespace corvane::editor
