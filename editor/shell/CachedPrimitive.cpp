// Fusion draws a line edit's panel and the indicators of radio buttons and
// check boxes with antialiased paths, every time, and a page has many of
// the same size and state: the most of drawing a page. Drawn once per look
// into a pixmap and copied after, as Fusion does for its buttons itself.
#include "editor/shell/CachedPrimitive.h"

#include <cmath>

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

namespace corvane::editor {

namespace {

// All that the look of these elements depends on.
QString LookKey(QStyle::PrimitiveElement element, const QStyleOption& option, qreal scale) {
    QString key = QStringLiteral("corvane-primitive-%1-%2x%3-%4-%5-%6-%7")
                      .arg(element)
                      .arg(option.rect.width())
                      .arg(option.rect.height())
                      .arg(option.state.toInt())
                      .arg(option.palette.cacheKey())
                      .arg(option.direction)
                      .arg(scale);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option))
        key += QStringLiteral("-%1-%2-%3-%4")
                   .arg(frame->lineWidth)
                   .arg(frame->midLineWidth)
                   .arg(frame->features.toInt())
                   .arg(frame->frameShape);
    return key;
}

bool CopiesExactly(const QPainter& painter, qreal scale) {
    const QTransform& transform = painter.worldTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy()) && scale == std::floor(scale) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

QPixmap Drawn(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option, qreal scale,
              const QWidget* widget) {
    QPixmap pixmap(option.rect.size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.translate(-option.rect.topLeft());
    style.drawPrimitive(element, &option, &painter, widget);
    return pixmap;
}

}  // namespace

bool IsCachedPrimitive(QStyle::PrimitiveElement element) {
    return element == QStyle::PE_PanelLineEdit || element == QStyle::PE_IndicatorRadioButton ||
           element == QStyle::PE_IndicatorCheckBox;
}

bool DrawCachedPrimitive(const QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
                         QPainter& painter, const QWidget* widget) {
    const qreal scale = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    if (option.rect.isEmpty() || !CopiesExactly(painter, scale)) return false;
    const QString key = LookKey(element, option, scale);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = Drawn(style, element, option, scale, widget);
        QPixmapCache::insert(key, pixmap);
    }
    painter.drawPixmap(option.rect.topLeft(), pixmap);
    return true;
}

}  // namespace corvane::editor
