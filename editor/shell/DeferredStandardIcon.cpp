#include "editor/shell/DeferredStandardIcon.h"

#include <optional>

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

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

}  // namespace

QIcon DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QStyleOption* option,
                           const QWidget* widget) {
    return QIcon(new DeferredStandardIconEngine(style, which, option, widget));
}

}  // namespace corvane::editor
