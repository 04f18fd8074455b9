/*
 * Lets the page widget decide how large the scroll area wants to be, adding the frame on both
 * sides.
 */
#include "editor/shell/PageScrollArea.h"

namespace corvane::editor {

PageScrollArea::PageScrollArea(QWidget* pages) {
    setObjectName(QStringLiteral("PageArea"));
    setFrameShape(QFrame::NoFrame);
    // Without this the pages would keep their own size instead of filling a larger area.
    setWidgetResizable(true);
    setWidget(pages);
}

QSize PageScrollArea::Framed(QSize size) const {
    const int frame = 2 * frameWidth();
    return size + QSize(frame, frame);
}

QSize PageScrollArea::sizeHint() const { return Framed(widget()->sizeHint().expandedTo(widget()->minimumSizeHint())); }

QSize PageScrollArea::UnscrolledMinimum() const { return Framed(widget()->minimumSizeHint()); }

}  // namespace corvane::editor
