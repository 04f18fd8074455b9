// corvane: the project editor.
#include <QApplication>

#include "editor/pages/MessageBoxes.h"
#include "editor/shell/TMainForm.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    corvane::editor::InstallErrorMessageBox();

    corvane::editor::TMainForm mainForm;
    mainForm.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2)
        mainForm.OpenProjectFile(arguments.at(1).toStdString());
    return QApplication::exec();
}
