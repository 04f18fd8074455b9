/*
 * Runs a modal folder picker and returns the chosen path, or nullopt when the dialog is cancelled
 * or yields no folder.
 */
#include "editor/pages/BrowseForFolder.h"

#include <QFileDialog>

namespace corvane::editor {

std::optional<std::string> BrowseForFolder(QWidget* owner, const std::string& initialFolder, const QString& title) {
    // Built on the stack for each call, so the picker is destroyed on every return path, although
    // it has an owner.
    QFileDialog picker(owner, title, QString::fromStdString(initialFolder));
    picker.setObjectName(QStringLiteral("BrowseForFolder"));
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setSizeGripEnabled(true);
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty()) return std::nullopt;
    QString folder = picker.selectedFiles().constFirst();
    if (folder.isEmpty()) return std::nullopt;
    return folder.toStdString();
}

}  // namespace corvane::editor
