/*
 * Carries project fields into Qt controls and back, converting between std::string or int and each
 * control's own state.
 */
#include "editor/pages/ControlValues.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/project/ListText.h"

namespace corvane::editor {

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

void SetText(QLineEdit* edit, const std::string& value) { edit->setText(QString::fromStdString(value)); }

std::string ListOf(const QPlainTextEdit* edit) { return JoinLines(edit->toPlainText().toStdString()); }

void SetList(QPlainTextEdit* edit, const std::string& value) {
    edit->setPlainText(QString::fromStdString(SplitLines(value)));
}

int Flag(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

void SetFlag(QAbstractButton* box, int value) { box->setChecked(value != 0); }

// Without the validity check, an empty choice would convert to 0, which a real row can carry, such
// as "Overwrite".
int ChoiceValue(const QComboBox* box) {
    const QVariant value = box->currentData();
    return value.isValid() ? value.toInt() : -1;
}

void SetChoice(QComboBox* box, int value) { box->setCurrentIndex(box->findData(value)); }

// Only one button is touched, so the pair must be mutually exclusive for the other to clear.
void SetYesNo(QRadioButton* yes, QRadioButton* no, int value) { (value == 1 ? yes : no)->setChecked(true); }

}  // namespace corvane::editor
