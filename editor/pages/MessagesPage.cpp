// The Messages page: one tab per message set, each with a grid of 21 texts.
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "editor/pages/LanguageName.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/shell/MessageBoxes.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

namespace {

QString DefaultText(const Project& project, int row) {
    return QString::fromStdU16String(project.DefaultMessages.Messages[static_cast<std::size_t>(row)]);
}

}  // namespace

QWidget* TMainForm::BuildMessagesPage() {
    QVBoxLayout* body = nullptr;
    Messages = NewPage("Messages", QStringLiteral("Messages"), body);

    MessageTabs = Named(new QTabWidget, "MessageTabs");
    AddNewSet = Named(new QPushButton(QStringLiteral("Add &new set...")), "AddNewSet");
    DelCurSet = Named(new QPushButton(QStringLiteral("&Delete current set")), "DelCurSet");
    ResetSelected = Named(new QPushButton(QStringLiteral("&Reset selected")), "ResetSelected");
    ResetAll = Named(new QPushButton(QStringLiteral("Reset &all")), "ResetAll");
    body->addWidget(MessageTabs, 1);
    body->addLayout(NewRow({AddNewSet, DelCurSet, nullptr, ResetSelected, ResetAll}));

    connect(AddNewSet, &QPushButton::clicked, this, &TMainForm::AddNewSetClick);
    connect(DelCurSet, &QPushButton::clicked, this, &TMainForm::DelCurSetClick);
    connect(ResetSelected, &QPushButton::clicked, this, &TMainForm::ResetSelectedClick);
    connect(ResetAll, &QPushButton::clicked, this, &TMainForm::ResetAllClick);
    return Messages;
}

void TMainForm::AddMessageTab(const MessageSet& set) {
    auto* grid = new QTableWidget(MessageSet::MessageCount, 2);
    grid->setObjectName(QStringLiteral("LCID%1").arg(static_cast<uint>(set.SetLang)));
    grid->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Message")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int row = 0; row < MessageSet::MessageCount; ++row) {
        auto* number = new QTableWidgetItem(QString::number(row + 1));
        number->setFlags(Qt::ItemIsEnabled);  // the fixed column
        grid->setItem(row, 0, number);
        grid->setItem(row, 1, new QTableWidgetItem(
                                  QString::fromStdU16String(set.Messages[static_cast<std::size_t>(row)])));
    }
    connect(grid, &QTableWidget::itemChanged, this, &TMainForm::StringGridSetEditText);
    MessageTabs->addTab(grid,
                        QString::fromStdString(LanguageName(static_cast<std::uint32_t>(set.SetLang), false)));
}

void TMainForm::MessageTabsResize() {
    const int rowHeight = fontMetrics().height() + 6;
    for (int i = 0; i < MessageTabs->count(); ++i) {
        auto* grid = static_cast<QTableWidget*>(MessageTabs->widget(i));
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
        grid->setColumnWidth(0, grid->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 10);
    }
}

QTableWidget* TMainForm::ActiveMessageGrid() const {
    return static_cast<QTableWidget*>(MessageTabs->currentWidget());
}

void TMainForm::AddNewSetClick() {
    const std::optional<std::uint32_t> lcid = LanguageForm->ChooseLanguage();
    if (!lcid)
        return;

    auto& sets = WorkingProject.MessageSets;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (static_cast<std::uint32_t>(sets[i].SetLang) != *lcid)
            continue;
        if (AskConfirmation(this,
                            QStringLiteral("Message set for this language already exists in this project.\n\n"
                                           "Would you like to switch to it?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            MessageTabs->setCurrentIndex(static_cast<int>(i));
        return;
    }

    MessageSet set = WorkingProject.DefaultMessages;
    set.SetLang = static_cast<int>(*lcid);
    sets.push_back(set);
    AddMessageTab(set);
    MessageTabsResize();
    MessageTabs->setCurrentIndex(MessageTabs->count() - 1);
    ValidateProject(true);
}

void TMainForm::DelCurSetClick() {
    auto& sets = WorkingProject.MessageSets;
    if (sets.size() == 1) {
        ShowError(this, QStringLiteral("You cannot delete the only message set in this project!"));
        return;
    }
    if (AskConfirmation(this, QStringLiteral("Are you sure you want to delete this message set?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const int index = MessageTabs->currentIndex();
    if (index < 0 || index >= static_cast<int>(sets.size()))
        return;
    QWidget* grid = MessageTabs->widget(index);
    MessageTabs->removeTab(index);
    delete grid;
    sets.erase(sets.begin() + index);
    ValidateProject(true);
}

void TMainForm::ResetSelectedClick() {
    QTableWidget* grid = ActiveMessageGrid();
    if (!grid)
        return;
    int row = grid->currentRow();
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges)
        row = ranges.constFirst() == range ? range.topRow() : std::min(row, range.topRow());
    if (row < 0)
        return;
    grid->item(row, 1)->setText(DefaultText(WorkingProject, row));
}

void TMainForm::ResetAllClick() {
    QTableWidget* grid = ActiveMessageGrid();
    if (!grid)
        return;
    if (AskConfirmation(this, QStringLiteral("Are you sure you want to reset all messages to their default values?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    for (int row = 0; row < MessageSet::MessageCount; ++row)
        grid->item(row, 1)->setText(DefaultText(WorkingProject, row));
}

void TMainForm::StringGridSetEditText() { Validate(); }

}  // namespace corvane::editor
