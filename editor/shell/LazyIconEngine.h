#pragma once

#include <QIconEngine>

namespace corvane::editor {

// An icon that reads an image only when it is first drawn or asked for at a
// size, and only the image of that size: Qt's own icons read every image
// they are given as soon as they are made, which slowed the editor's start.
// The modes other than Normal are derived from the normal image as the
// style derives them.
class LazyIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& wanted, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;

protected:
    // The normal image that serves `wanted` device pixels: one at least that
    // large when there is one, else the largest; null when there is none.
    virtual QPixmap Image(const QSize& wanted) = 0;
    // The mode drawn for `mode`: an icon may be greyed in every mode.
    virtual QIcon::Mode ShownMode(QIcon::Mode mode) const { return mode; }
};

}  // namespace corvane::editor
