// Editor start to the first painted main window with a project open: the
// program's own start-up, ended by the first paint. Time the whole process
// from outside, paired with bench_minimal_window on the same platform plugin
// (QT_QPA_PLATFORM), for example with /usr/bin/time over 10 runs of each:
//   bench_editor_startup examples/shop/shop.cvp
//   bench_minimal_window
#include <QApplication>

#include "FirstPaint.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/shell/EditorStyle.h"
#include "editor/shell/TMainForm.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qWarning("usage: bench_editor_startup <project.cvp>");
        return 2;
    }
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    corvane::editor::InstallEditorStyle();
    corvane::editor::InstallErrorMessageBox();

    corvane::editor::TMainForm mainForm;
    corvane::bench::FirstPaint firstPaint(&mainForm);
    application.installEventFilter(&firstPaint);
    mainForm.show();
    mainForm.OpenProjectFile(argv[1]);
    return QApplication::exec();
}
