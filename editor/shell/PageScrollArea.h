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

    // The least size that shows the pages without scrolling.
    QSize UnscrolledMinimum() const;

private:
    QSize Framed(QSize size) const;
};

}  // namespace corvane::editor
