/*
 * Shows the editor's modal message boxes and gives the core a callback that does the same for its
 * error reports.
 */
#include "editor/pages/MessageBoxes.h"

#include <QApplication>

#include "core/project/ReportError.h"

namespace corvane::editor {

QMessageBox::StandardButton AskConfirmation(QWidget* parent, const QString& text,
                                            QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Confirmation"), text, buttons, parent);
    // Closing a box of Yes and No with Escape returns No, so callers that test for Yes take it as
    // a refusal.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void ShowError(QWidget* parent, const QString& text, const QString& detail) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    box.setInformativeText(detail);
    box.exec();
}

void InstallErrorMessageBox() {
    corvane::SetErrorMessageBox([](const std::string& text, const std::string& caption) {
        // The active window is looked up at each report; when there is none, the box has no
        // parent.
        QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });
}

}  // namespace corvane::editor
