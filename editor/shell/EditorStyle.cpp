#include "editor/shell/EditorStyle.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <qdrawutil.h>
#include <QGroupBox>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

#include "editor/shell/CachedPrimitive.h"
#include "editor/shell/ReadImage.h"

namespace corvane::editor {

namespace {

// What an icon was asked with, kept for later: the part every option has
// (direction, palette, state). A kind's own fields live only for the call,
// so the copy claims no kind, and it refers to no object that may go.
std::optional<QStyleOption> KeptOption(const QStyleOption* option) {
    if (!option) return std::nullopt;
    QStyleOption kept(*option);
    kept.type = QStyleOption::SO_Default;
    kept.version = QStyleOption::Version;
    kept.styleObject = nullptr;
    return kept;
}

// A standard icon of `style`, asked of it when first needed; after that
// every call goes to that icon, so its sizes, modes and states are the
// style's own.
class DeferredStandardIconEngine final : public QIconEngine {
public:
    DeferredStandardIconEngine(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                               const QWidget* widget)
        // QPointer watches no const object; both are only read.
        : style_(const_cast<QStyle*>(style)),
          which_(which),
          option_(KeptOption(option)),
          widget_(const_cast<QWidget*>(widget)) {}

    QIconEngine* clone() const override { return new DeferredStandardIconEngine(*this); }
    QString key() const override { return QStringLiteral("CorvaneDeferredStandardIcon"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // QIcon hands an engine device pixels: asked through the calls that take
    // a scale, the style's icon applies the screen's scale once, not twice.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state).size();
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }

private:
    const QIcon& Icon() {
        if (!asked_) {
            // The widget it was asked for may be gone by now; the style then answers for none.
            if (style_) icon_ = style_->standardIcon(which_, option_ ? &*option_ : nullptr, widget_);
            asked_ = true;
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QStyleOption> option_;
    QPointer<QWidget> widget_;
    bool asked_ = false;
    QIcon icon_;
};

// Fusion's group-box frame: the image's border that is not stretched.
const QMargins GroupBoxFrameMargins(6, 6, 6, 6);

// The colour of all of `image` inside `margins`, or none where it varies.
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

EditorStyle::EditorStyle(QStyle* base)
    : QProxyStyle(base), fusion_(base->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
    // QStyle::name() stays empty: only the style factory names a style.
    setObjectName(base->objectName());
}

QIcon EditorStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
    return QIcon(new DeferredStandardIconEngine(baseStyle(), standardIcon, option, widget));
}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
    if (element == PE_FrameGroupBox && DrawFusionGroupBoxFrame(*option, *painter, widget)) return;
    if (IsCachedPrimitive(element) && DrawCachedPrimitive(*baseStyle(), element, *option, *painter, widget)) return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool EditorStyle::DrawFusionGroupBoxFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) const {
    if (!fusion_) return false;
    if (!groupBoxFrameRead_) {
        groupBoxFrame_ = ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        groupBoxMiddle_ = UniformColour(groupBoxFrame_.toImage(), GroupBoxFrameMargins);
        groupBoxFrameRead_ = true;
    }
    if (groupBoxFrame_.isNull()) return false;
    // Fusion's geometry: the frame starts below the title's line, if any.
    constexpr int TopMargin = 3;
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool untitled = box && !box->isCheckable() && box->title().isEmpty();
    const int top =
        TopMargin +
        (untitled ? 0 : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option.fontMetrics.height()));
    const QRect frame = option.rect.adjusted(0, top, 0, 0);
    if (!groupBoxMiddle_.isValid()) {
        qDrawBorderPixmap(&painter, frame, GroupBoxFrameMargins, groupBoxFrame_);
        return true;
    }
    // The image's middle is one faint colour: stretched over the box it was
    // the most of drawing the frame, so it is filled instead.
    const QRect middle = frame.marginsRemoved(GroupBoxFrameMargins);
    painter.save();
    painter.setClipRegion(QRegion(frame).subtracted(middle), Qt::IntersectClip);
    qDrawBorderPixmap(&painter, frame, GroupBoxFrameMargins, groupBoxFrame_);
    painter.restore();
    painter.fillRect(middle, groupBoxMiddle_);
    return true;
}

void InstallEditorStyle() {
    QApplication::setStyle(new EditorStyle(QApplication::style()));
    QFont font = QApplication::font();
    // Kerning and ligatures are a nicety in Latin text and the most of its
    // layout cost; scripts that need shaping still get it.
    font.setStyleStrategy(QFont::PreferNoShaping);
    // Where every screen is at 100%, glyphs on whole pixels, as Windows draws
    // its controls: lighter hinting places them at fractions of a pixel, and
    // a glyph is rendered again for each fraction it falls on. Above 100%
    // Qt's own choice, no hinting, stays.
    if (qFuzzyCompare(qApp->devicePixelRatio(), 1.0)) font.setHintingPreference(QFont::PreferFullHinting);
    QApplication::setFont(font);
}

}  // namespace corvane::editor
