/*
 * Draws an icon from the picture a subclass's Image() returns. paint() and pixmap() both end in
 * scaledPixmap(), which shrinks the picture to fit, has the style derive any mode other than
 * Normal and marks the result with the device pixel ratio.
 */
#include "editor/shell/LazyIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace corvane::editor {

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    // A 16x16 rect at ratio 2 asks for 32x32 device pixels, so Image() can choose a picture that
    // fine.
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return scaledPixmap(size, mode, state, 1.0);
}

// `wanted` is in device pixels: QIcon passes the size times `scale` (Qt 6.4).
QPixmap LazyIconEngine::scaledPixmap(const QSize& wanted, QIcon::Mode mode, QIcon::State, qreal scale) {
    QPixmap picture = Image(wanted);
    if (picture.isNull()) return picture;
    // An icon is never drawn larger than its image, only smaller.
    if (picture.width() > wanted.width() || picture.height() > wanted.height())
        picture = picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (const QIcon::Mode shown = ShownMode(mode); shown != QIcon::Normal) {
        QStyleOption option;
        option.palette = QApplication::palette();
        picture = QApplication::style()->generatedIconPixmap(shown, picture, &option);
    }
    picture.setDevicePixelRatio(scale);
    return picture;
}

// Follows the shrinking in scaledPixmap(): a 48x48 image asked for at 32x20 gives 20x20, and a
// 16x16 one asked for at 32x32 stays 16x16.
QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const QPixmap picture = Image(size);
    if (picture.isNull()) return {};
    return picture.width() > size.width() || picture.height() > size.height()
               ? picture.size().scaled(size, Qt::KeepAspectRatio)
               : picture.size();
}

}  // namespace corvane::editor
