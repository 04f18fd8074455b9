// The Generate and Help commands of the main window.
#include <QMessageBox>
#include <QStackedWidget>

#include "core/project/ProgramVersion.h"
#include "editor/shell/Manual.h"
#include "editor/shell/TGenerateForm.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

void TMainForm::GenerateProjectExecute() {
    // The console keeps the window disabled during a run.
    if (GenerateForm()->IsGenerating()) return;
    PagesToProject(WorkingProject);
    GenerateForm()->Generate(this, WorkingProject);
}

void TMainForm::HelpExecute() { OpenManual(this, PageHelpUrl(TabSheets->currentIndex())); }

void TMainForm::AboutExecute() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("About Corvane"),
                    QStringLiteral("Corvane %1\n\nNative Windows launchers for Java applications.")
                        .arg(QString::fromLatin1(ProgramVersion)),
                    QMessageBox::Ok, this);
    box.exec();
}

}  // namespace corvane::editor
