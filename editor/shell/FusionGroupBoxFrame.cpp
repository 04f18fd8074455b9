#include "editor/shell/FusionGroupBoxFrame.h"

#include <algorithm>

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStyleOption>
#include <qdrawutil.h>

#include "editor/shell/ReadImage.h"

namespace corvane::editor {

namespace {

// The image's border, which is not stretched.
const QMargins FrameMargins(6, 6, 6, 6);

// Fusion's geometry: the frame starts this far below the title's line.
constexpr int TopMargin = 3;

// The colour of all of `picture` inside `margins`, or none where it varies.
QColor UniformColour(const QImage& picture, const QMargins& margins) {
    const QRect middle = picture.rect().marginsRemoved(margins);
    if (middle.isEmpty()) return {};
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = image.pixel(middle.topLeft());
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row + middle.left(), row + middle.right() + 1, [first](QRgb p) { return p == first; }))
            return {};
    }
    return QColor::fromRgba(first);
}

}  // namespace

bool FusionGroupBoxFrame::Draw(const QStyle& fusion, const QStyleOption& option, QPainter& painter,
                               const QWidget* widget) {
    if (!read_) {
        image_ = ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        middle_ = UniformColour(image_.toImage(), FrameMargins);
        read_ = true;
    }
    if (image_.isNull()) return false;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool untitled = box && !box->isCheckable() && box->title().isEmpty();
    const int top =
        TopMargin +
        (untitled ? 0 : std::max(fusion.pixelMetric(QStyle::PM_ExclusiveIndicatorHeight), option.fontMetrics.height()));
    const QRect frame = option.rect.adjusted(0, top, 0, 0);
    // A middle of one colour, stretched over the box, was the most of drawing
    // the frame: it is filled instead.
    const QRect middle = frame.marginsRemoved(FrameMargins);
    painter.save();
    if (middle_.isValid()) painter.setClipRegion(QRegion(frame).subtracted(middle), Qt::IntersectClip);
    qDrawBorderPixmap(&painter, frame, FrameMargins, image_);
    painter.restore();
    if (middle_.isValid()) painter.fillRect(middle, middle_);
    return true;
}

}  // namespace corvane::editor
