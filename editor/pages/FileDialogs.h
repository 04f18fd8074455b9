#pragma once

#include <string>

#include <QFileDialog>

namespace corvane::editor {

// A file dialog of the editor: named, titled, resizable, Qt's own (so it
// looks and behaves the same everywhere), with the read-only box hidden.
QFileDialog* NewFileDialog(QWidget* owner, const char* name, const QString& title, const QString& filter,
                           QFileDialog::FileMode mode, QFileDialog::AcceptMode accept);

// Shows `dialog` in `folder` with an empty file name; true when files were chosen.
bool RunFileDialog(QFileDialog* dialog, const std::string& folder);

// The first file chosen in `dialog`.
std::string ChosenPath(const QFileDialog* dialog);

}  // namespace corvane::editor
