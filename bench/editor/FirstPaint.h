#pragma once

#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace corvane::bench {

// Ends the process once `window`'s first paint is done, so a start-up timed
// from outside ends at the first painted window: the teardown of what the
// program built is not start-up, and would weigh the larger program down.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
            // Queued: the rest of this window's paint happens in the same flush.
            QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

}  // namespace corvane::bench
