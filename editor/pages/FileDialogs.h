#pragma once

#include <string>

#include <QFileDialog>

namespace corvane::editor {

// A file dialog of the editor: named, titled, resizable, Qt's own (so it
// looks and behaves the same everywhere), with the read-only box hidden.
QFileDialog* NewFileDialog(QWidget* owner, const char* name, const QString& title, const QString& filter,
                           QFileDialog::FileMode mode, QFileDialog::AcceptMode accept);

// A file dialog made when first used: a file dialog is costly to make, and
// most runs of the editor open few of them, so none is made at start-up.
class LazyFileDialog {
public:
    LazyFileDialog(QWidget* owner, const char* name, QString title, QString filter, QFileDialog::FileMode mode,
                   QFileDialog::AcceptMode accept, QString defaultSuffix = {});

    // The dialog, made on the first call; owned by the owner widget.
    QFileDialog* Get();
    QFileDialog* operator->() { return Get(); }

private:
    QWidget* owner_;
    const char* name_;
    QString title_, filter_, defaultSuffix_;
    QFileDialog::FileMode mode_;
    QFileDialog::AcceptMode accept_;
    QFileDialog* dialog_ = nullptr;
};

// Shows `dialog` in `folder` with an empty file name; true when files were chosen.
bool RunFileDialog(QFileDialog* dialog, const std::string& folder);

// The first file chosen in `dialog`.
std::string ChosenPath(const QFileDialog* dialog);

}  // namespace corvane::editor
