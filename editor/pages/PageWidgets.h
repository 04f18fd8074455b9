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

// One row of a drop-down list: its caption and the field value it stands for.
struct DropDownItem {
    const char* caption;
    int value;
};

// A fixed drop-down list whose rows carry their field values, so the order
// of the rows is free.
QComboBox* NewDropDown(const char* name, std::initializer_list<DropDownItem> items);

// A plain-text list editor that fills its area.
QPlainTextEdit* NewListEdit(const char* name);

// A "..." browse button.
QPushButton* NewBrowseButton(const char* name);

// A row of widgets (a null entry adds stretch).
QHBoxLayout* NewRow(std::initializer_list<QWidget*> widgets);

// A label above its field.
void AddLabelled(QBoxLayout* layout, QLabel* label, QWidget* field);

}  // namespace corvane::editor
