#pragma once

#include <initializer_list>

#include <QString>

class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace corvane::editor {

// Gives a widget its form name, so the code, the tests and a reader of the
// layout all find it by the same name.
template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A fixed drop-down list.
QComboBox* NewDropDown(const char* name, std::initializer_list<const char*> items);

// A plain-text list editor that fills its area.
QPlainTextEdit* NewListEdit(const char* name);

// A "..." browse button.
QPushButton* NewBrowseButton(const char* name);

// A row of widgets (a null entry adds stretch).
QHBoxLayout* NewRow(std::initializer_list<QWidget*> widgets);

// A label above its field.
void AddLabelled(QBoxLayout* layout, QLabel* label, QWidget* field);

}  // namespace corvane::editor
