// corvane: the project editor.
#include <QApplication>

#include "editor/shell/DesktopShell.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/shell/EditorStyle.h"
#include "editor/shell/SingleInstance.h"
#include "editor/shell/TMainForm.h"

int main(int argc, char* argv[]) {
    using namespace corvane::editor;
    QApplication application(argc, argv);
    InstallEditorStyle();
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    InstallErrorMessageBox();

    // QApplication has already taken out the options it handles itself; mid(1) then drops the
    // program name.
    const QStringList arguments = QApplication::arguments().mid(1);
    SingleInstance instance;
    // Settled before the form is built, so a later instance ends here without one.
    if (!instance.Claim()) return RunAsLaterInstance(SingleInstance::DefaultName(), arguments);

    TMainForm mainForm;
    // instance is declared before mainForm, so it outlives the window and this shell.
    auto* shell = new DesktopShell(mainForm, &instance, arguments);  // owned by the window
    shell->Start();
    return QApplication::exec();
}
