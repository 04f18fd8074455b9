#include "editor/pages/FileDialogs.h"

namespace corvane::editor {

QFileDialog* NewFileDialog(QWidget* owner, const char* name, const QString& title, const QString& filter,
                           QFileDialog::FileMode mode, QFileDialog::AcceptMode accept) {
    auto* dialog = new QFileDialog(owner);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    dialog->setNameFilter(filter);
    dialog->setFileMode(mode);
    dialog->setAcceptMode(accept);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->setSizeGripEnabled(true);
    return dialog;
}

bool RunFileDialog(QFileDialog* dialog, const std::string& folder) {
    dialog->setDirectory(QString::fromStdString(folder));
    dialog->selectFile(QString());
    return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
}

std::string ChosenPath(const QFileDialog* dialog) { return dialog->selectedFiles().constFirst().toStdString(); }

}  // namespace corvane::editor
