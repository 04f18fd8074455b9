// The yardstick of the editor's start-up: the least a Qt Widgets program does
// to show one window with a little text, ended by its first paint as
// bench_editor_startup is.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("One window")));
    corvane::bench::FirstPaint firstPaint(&window);
    application.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
