#pragma once

#include <string>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace corvane::editor {

// How project fields show in the page controls and come back from them.

std::string TextOf(const QLineEdit* edit);
void SetText(QLineEdit* edit, const std::string& value);

// A list field: "|" in the project, a line break in the control.
std::string ListOf(const QPlainTextEdit* edit);
void SetList(QPlainTextEdit* edit, const std::string& value);

// A flag: 1 checked, 0 unchecked.
int Flag(const QAbstractButton* box);
void SetFlag(QAbstractButton* box, int value);

// A drop-down list: the field value its chosen row carries, -1 when none is
// chosen; setting a value no row carries leaves none chosen.
int ChoiceValue(const QComboBox* box);
void SetChoice(QComboBox* box, int value);
template <class Enum> Enum Choice(const QComboBox* box) { return static_cast<Enum>(ChoiceValue(box)); }

// A Yes/No radio pair: Yes for 1, No otherwise.
void SetYesNo(QRadioButton* yes, QRadioButton* no, int value);

}  // namespace corvane::editor
