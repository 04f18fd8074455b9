/*
 * Makes icons that ask the application's style for their pictures only when one is needed. A
 * request that fits the style's small pixmap is served from that, and a larger one loads the full
 * icon; each engine keeps both once read.
 */
#include "editor/shell/StyleIcon.h"

#include <QApplication>

#include "editor/shell/LazyIconEngine.h"

namespace corvane::editor {

namespace {

class StyleIconEngine final : public LazyIconEngine {
public:
    StyleIconEngine(QStyle::StandardPixmap pixmap, bool greyed) : which_(pixmap), greyed_(greyed) {}

    // The copy takes over the choice of picture but not the pixmaps already read, so it reads its
    // own.
    QIconEngine* clone() const override { return new StyleIconEngine(which_, greyed_); }
    QString key() const override { return QStringLiteral("CorvaneStyleIcon"); }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Full().availableSizes(mode, state);
    }

protected:
    QPixmap Image(const QSize& wanted) override {
        const QPixmap& small = Small();
        // With a small pixmap of 16x16, a request for 16x16 ends here and one for 24x24 goes on to
        // the full icon.
        if (!small.isNull() && wanted.width() <= small.width() && wanted.height() <= small.height()) return small;
        return Full().pixmap(wanted, 1.0);
    }

    QIcon::Mode ShownMode(QIcon::Mode mode) const override { return greyed_ ? QIcon::Disabled : mode; }

private:
    // The style's one small pixmap serves every size up to its own.
    const QPixmap& Small() {
        // A separate flag, because a null pixmap is a possible answer and must not be asked for
        // again at each drawing.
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
