/*
 * Shrinks and moves a window so that it lies with its frame inside the free area of its screen.
 * KeepInsideFreeArea hangs an event filter on the window, and each show event runs the fit. The
 * fit takes the frame from FrameMargins and limits the size before the position, which depends on
 * the final size.
 */
#include "editor/pages/ScreenFit.h"

#include <algorithm>

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace corvane::editor {

namespace {

// Fits the window each time it is shown: after the dialog placed itself,
// before the window system maps it.
class FreeAreaFit : public QObject {
public:
    // The window is also the parent, so the filter is deleted with it.
    explicit FreeAreaFit(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) Fit();
        return false;
    }

private:
    void Fit() {
        const QScreen* screen = window_->screen();
        if (!screen) return;
        const QRect area = screen->availableGeometry();
        const QMargins frame = FrameMargins(*window_);
        const QSize room = area.size().shrunkBy(frame);
        // The minimum goes down first, as resize would not go below it.
        window_->setMinimumSize(window_->minimumSize().boundedTo(room));
        if (window_->width() > room.width() || window_->height() > room.height())
            window_->resize(window_->size().boundedTo(room));
        const QSize outer = window_->size().grownBy(frame);
        const QPoint at = window_->pos();
        // right() is the last pixel inside, hence the + 1: in an area 683 wide from 0, a window
        // 400 wide gets x from 0 to 283. The inner max keeps clamp's bounds in order when the
        // window is larger than the area.
        window_->move(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                      std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    }

    QWidget* window_;
};

}  // namespace

QMargins FrameMargins(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int title = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window),
                               2 * window.fontMetrics().height());
    return {0, title, 0, 0};
}

void KeepInsideFreeArea(QWidget* window) { window->installEventFilter(new FreeAreaFit(window)); }

}  // namespace corvane::editor
