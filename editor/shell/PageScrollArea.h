#pragma once

#include <QScrollArea>

namespace corvane::editor {

// Holds the pages: it asks for all the room they want, and scrolls them where
// the screen gives less.
class PageScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit PageScrollArea(QWidget* pages);

    // QScrollArea caps its wish at a few dozen text lines; the pages' own wins.
    QSize sizeHint() const override;

    // How much larger than its own minimum the area must be to show the
    // pages without scrolling.
    QSize UnscrolledExtra() const;

private:
    QSize Framed(QSize size) const;
};

}  // namespace corvane::editor
