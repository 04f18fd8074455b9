#pragma once

#include <QDialog>

class QCheckBox;

namespace corvane::editor {

// Asks whether project files should open in this program.
class TFileAssocDialog : public QDialog {
    Q_OBJECT

public:
    explicit TFileAssocDialog(QWidget* owner);

    bool DontAskAgain() const;

private:
    QCheckBox* DontAsk = nullptr;
};

}  // namespace corvane::editor
