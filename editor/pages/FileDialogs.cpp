/*
 * Creates the editor's file dialogs and runs them. LazyFileDialog keeps the settings until Get
 * first needs a dialog, then returns that same one, so RunFileDialog has to reset its state before
 * each showing.
 */
#include "editor/pages/FileDialogs.h"

#include "editor/pages/ScreenFit.h"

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
    KeepInsideFreeArea(dialog);
    return dialog;
}

// Only stores the settings. The characters of `name` are not copied, so they must stay valid until
// the first Get; a string literal does.
LazyFileDialog::LazyFileDialog(QWidget* owner, const char* name, QString title, QString filter,
                               QFileDialog::FileMode mode, QFileDialog::AcceptMode accept, QString defaultSuffix)
    : owner_(owner),
      name_(name),
      title_(std::move(title)),
      filter_(std::move(filter)),
      defaultSuffix_(std::move(defaultSuffix)),
      mode_(mode),
      accept_(accept) {}

QFileDialog* LazyFileDialog::Get() {
    if (!dialog_) {
        dialog_ = NewFileDialog(owner_, name_, title_, filter_, mode_, accept_);
        if (!defaultSuffix_.isEmpty()) dialog_->setDefaultSuffix(defaultSuffix_);
    }
    return dialog_;
}

bool RunFileDialog(QFileDialog* dialog, const std::string& folder) {
    dialog->setDirectory(QString::fromStdString(folder));
    // A reused dialog would otherwise still offer the file name from its last run.
    dialog->selectFile(QString());
    return dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
}

// Call this only after RunFileDialog returned true, as constFirst needs a non-empty selection.
std::string ChosenPath(const QFileDialog* dialog) { return dialog->selectedFiles().constFirst().toStdString(); }

}  // namespace corvane::editor
