#include "editor/shell/StyleIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QStyleOption>

namespace corvane::editor {

namespace {

class StyleIconEngine final : public QIconEngine {
public:
    StyleIconEngine(QStyle::StandardPixmap pixmap, bool greyed) : which_(pixmap), greyed_(greyed) {}

    QIconEngine* clone() const override { return new StyleIconEngine(which_, greyed_); }
    QString key() const override { return QStringLiteral("CorvaneStyleIcon"); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        const QIcon::Mode shown = greyed_ ? QIcon::Disabled : mode;
        const QSize wanted = size * scale;
        const QPixmap& small = Small();
        if (small.isNull() || wanted.width() > small.width() || wanted.height() > small.height())
            return Full().pixmap(size, scale, shown, state);
        QPixmap picture =
            wanted == small.size() ? small : small.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (shown != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(shown, picture, &option);
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap& small = Small();
        if (!small.isNull() && size.width() <= small.width() && size.height() <= small.height())
            return small.size().scaled(size, Qt::KeepAspectRatio);
        return Full().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Full().availableSizes(mode, state);
    }

private:
    const QPixmap& Small() {
        if (!smallRead_) {
            small_ = QApplication::style()->standardPixmap(which_);
            smallRead_ = true;
        }
        return small_;
    }

    const QIcon& Full() {
        if (full_.isNull()) full_ = QApplication::style()->standardIcon(which_);
        return full_;
    }

    QStyle::StandardPixmap which_;
    bool greyed_;
    bool smallRead_ = false;
    QPixmap small_;
    QIcon full_;
};

}  // namespace

QIcon StyleIcon(QStyle::StandardPixmap pixmap, bool greyed) { return QIcon(new StyleIconEngine(pixmap, greyed)); }

}  // namespace corvane::editor
