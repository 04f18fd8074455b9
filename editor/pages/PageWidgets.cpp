#include "editor/pages/PageWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane::editor {

namespace {

QWidget* NewTitleBar(const QString& title) {
    auto* bar = new QLabel(title);
    bar->setObjectName(QStringLiteral("PageTitle"));
    QFont font = bar->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.6);
    bar->setFont(font);
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(palette);
    bar->setMargin(6);
    bar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return bar;
}

}  // namespace

QWidget* NewPage(const char* name, const QString& title, QVBoxLayout*& body) {
    auto* page = Named(new QWidget, name);
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(NewTitleBar(title));
    body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 8);
    outer->addLayout(body, 1);
    return page;
}

QComboBox* NewDropDown(const char* name, std::initializer_list<const char*> items) {
    auto* combo = Named(new QComboBox, name);
    for (const char* item : items)
        combo->addItem(QString::fromUtf8(item));
    return combo;
}

QPlainTextEdit* NewListEdit(const char* name) {
    auto* edit = Named(new QPlainTextEdit, name);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    return edit;
}

QPushButton* NewBrowseButton(const char* name) {
    auto* button = Named(new QPushButton(QStringLiteral("...")), name);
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
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field);
}

}  // namespace corvane::editor
