#pragma once

#include <QMessageBox>
#include <QString>

namespace corvane::editor {

// The editor's questions carry the caption "Confirmation" and the warning icon.
QMessageBox::StandardButton AskConfirmation(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons);

// Errors carry the caption "Error" and the error icon; `detail`, when
// given, explains below the text.
void ShowError(QWidget* parent, const QString& text, const QString& detail = {});

// Routes the core's error reports (no console) into ShowError.
void InstallErrorMessageBox();

}  // namespace corvane::editor
