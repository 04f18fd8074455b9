// Editor start to the first painted main window with a project open: the
// program's own start-up, ended by the first paint. Time the whole process
// from outside (median of 10 runs), for example with /usr/bin/time:
//   bench_editor_startup <project.cvp>
#include <QApplication>
#include <QTimer>

#include "editor/pages/MessageBoxes.h"
#include "editor/shell/TMainForm.h"

namespace {

// Ends the event loop once the main window's first paint is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            painted_ = true;
            // Queued: the rest of this window's paint happens in the same flush.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qWarning("usage: bench_editor_startup <project.cvp>");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    corvane::editor::InstallErrorMessageBox();

    corvane::editor::TMainForm mainForm;
    FirstPaint firstPaint(&mainForm);
    application.installEventFilter(&firstPaint);
    mainForm.show();
    mainForm.OpenProjectFile(argv[1]);
    return QApplication::exec();
}
