// Generation from the editor, as Ctrl+G runs it, of the project named on the
// command line; exit status 0 when it succeeded. Pair it with
// "corvanec <project>" on the same project, timing both processes from
// outside. The time from the command to the end of generation, without the
// editor's own start, goes to stderr as "generation: <ms> ms".
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "editor/pages/MessageBoxes.h"
#include "editor/shell/EditorStyle.h"
#include "editor/shell/TGenerateForm.h"
#include "editor/shell/TMainForm.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        qWarning("usage: bench_editor_generate <project.cvp>");
        return 2;
    }
    corvane::editor::InstallEditorStyle();
    corvane::editor::InstallErrorMessageBox();
    corvane::editor::TMainForm mainForm;
    mainForm.OpenProjectFile(argv[1]);

    QElapsedTimer timer;
    QObject::connect(mainForm.GenerateForm(), &corvane::editor::TGenerateForm::GenerationFinished, [&](bool succeeded) {
        std::fprintf(stderr, "generation: %lld ms\n", static_cast<long long>(timer.elapsed()));
        QApplication::exit(succeeded ? 0 : 1);
    });
    QTimer::singleShot(0, [&] {
        timer.start();
        mainForm.findChild<QAction*>(QStringLiteral("GenerateProject"))->trigger();
    });
    return QApplication::exec();
}
