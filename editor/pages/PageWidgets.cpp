/*
 * Builds the small widgets and rows that pages are put together from. The results have no parent
 * yet; the caller has to add them to a layout, through which Qt takes over their ownership.
 */
#include "editor/pages/PageWidgets.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace corvane::editor {

QComboBox* NewDropDown(const char* name, std::initializer_list<DropDownItem> items) {
    auto* combo = Named(new QComboBox, name);
    for (const DropDownItem& item : items) combo->addItem(QString::fromUtf8(item.caption), item.value);
    return combo;
}

QPlainTextEdit* NewListEdit(const char* name) {
    auto* edit = Named(new QPlainTextEdit, name);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next control instead of typing a tab character into the list.
    edit->setTabChangesFocus(true);
    return edit;
}

QPushButton* NewBrowseButton(const char* name) {
    auto* button = Named(new QPushButton(QStringLiteral("...")), name);
    // The width is measured in the button's own font, plus 24 pixels around the dots.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    return button;
}

QHBoxLayout* NewRow(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        if (widget)
            row->addWidget(widget);
        else
            row->addStretch(1);
    }
    return row;
}

void AddLabelled(QBoxLayout* layout, QLabel* label, QWidget* field) {
    // With a buddy set, an & shortcut in the label's text moves the focus to the field.
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
}

}  // namespace corvane::editor
