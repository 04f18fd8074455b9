/*
 * Shows a project's message sets as tabs of editable grids. Tab i stands for set i, and storing,
 * adding and deleting rest on that, so the tabs and the MessageSets vector have to change together
 * and in the same order. Adding and deleting write to the host's working project at once, while
 * edited texts stay in the grids until Store copies them out. The grids come from AddMessageTab,
 * which fills every cell, so the other methods use item(row, 1) without a null check.
 */
#include "editor/pages/MessagesPage.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/LanguageName.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/TLanguageForm.h"

namespace corvane::editor {

MessagesPage::MessagesPage(PageHost& host) : ProjectPage("Messages", QStringLiteral("Messages"), host) {
    MessageTabs = Named(new QTabWidget, "MessageTabs");
    AddNewSet = Named(new QPushButton(QStringLiteral("Add &new set...")), "AddNewSet");
    DelCurSet = Named(new QPushButton(QStringLiteral("&Delete current set")), "DelCurSet");
    ResetSelected = Named(new QPushButton(QStringLiteral("&Reset selected")), "ResetSelected");
    ResetAll = Named(new QPushButton(QStringLiteral("Reset &all")), "ResetAll");
    Body()->addWidget(MessageTabs, 1);
    Body()->addLayout(NewRow({AddNewSet, DelCurSet, nullptr, ResetSelected, ResetAll}));

    connect(AddNewSet, &QPushButton::clicked, this, &MessagesPage::AddNewSetClick);
    connect(DelCurSet, &QPushButton::clicked, this, &MessagesPage::DelCurSetClick);
    connect(ResetSelected, &QPushButton::clicked, this, &MessagesPage::ResetSelectedClick);
    connect(ResetAll, &QPushButton::clicked, this, &MessagesPage::ResetAllClick);
}

void MessagesPage::LoadControls(const Project& project) {
    while (MessageTabs->count() > 0) {
        QWidget* tab = MessageTabs->widget(0);
        MessageTabs->removeTab(0);
        // removeTab only takes the page out of the tab widget, so the grid is deleted here;
        // otherwise it would live on until its parent goes.
        delete tab;
    }
    for (const MessageSet& set : project.MessageSets) AddMessageTab(set);
    MessageTabsResize();
}

void MessagesPage::Store(Project& project) const {
    // Tab i holds set i; never address a set the record does not hold.
    const int sets = std::min(MessageTabs->count(), static_cast<int>(project.MessageSets.size()));
    for (int i = 0; i < sets; ++i) {
        const QTableWidget* grid = Grid(i);
        MessageSet& set = project.MessageSets[static_cast<std::size_t>(i)];
        for (int row = 0; row < MessageSet::MessageCount; ++row)
            set.Messages[static_cast<std::size_t>(row)] = grid->item(row, 1)->text().toStdU16String();
    }
}

// The tab pages are QTableWidgets made by AddMessageTab, which makes the cast valid. An index of
// -1, as currentIndex gives with no tabs, yields null, and the reset methods test for that.
QTableWidget* MessagesPage::Grid(int tab) const { return static_cast<QTableWidget*>(MessageTabs->widget(tab)); }

QString MessagesPage::DefaultText(int row) const {
    return QString::fromStdU16String(Host().WorkingProject().DefaultMessages.Messages[static_cast<std::size_t>(row)]);
}

void MessagesPage::AddMessageTab(const MessageSet& set) {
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
        grid->setItem(row, 1,
                      new QTableWidgetItem(QString::fromStdU16String(set.Messages[static_cast<std::size_t>(row)])));
    }
    // Connected after the cells are filled, so building a grid does not notify; from here on a
    // changed text notifies, whether it was typed or set by the reset methods.
    connect(grid, &QTableWidget::itemChanged, this, &MessagesPage::Notify);
    MessageTabs->addTab(grid, QString::fromStdString(LanguageName(static_cast<std::uint32_t>(set.SetLang), false)));
    // A grid made after the buttons below it would come last in Tab order.
    QWidget* previous = grid;
    for (QWidget* button : {AddNewSet, DelCurSet, ResetSelected, ResetAll}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void MessagesPage::MessageTabsResize() {
    // The row height follows the window's font: a font height of 16 gives rows of 22 pixels.
    const int rowHeight = window()->fontMetrics().height() + 6;
    for (int i = 0; i < MessageTabs->count(); ++i) {
        QTableWidget* grid = Grid(i);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
        grid->setColumnWidth(0, grid->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 10);
    }
}

void MessagesPage::AddNewSetClick() {
    const std::optional<std::uint32_t> lcid = Host().LanguageForm().ChooseLanguage();
    if (!lcid) return;

    Project& project = Host().WorkingProject();
    auto& sets = project.MessageSets;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // SetLang is converted because the chosen identifier is unsigned.
        if (static_cast<std::uint32_t>(sets[i].SetLang) != *lcid) continue;
        if (AskConfirmation(window(),
                            QStringLiteral("Message set for this language already exists in this project.\n\n"
                                           "Would you like to switch to it?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            MessageTabs->setCurrentIndex(static_cast<int>(i));
        // Leaves on Yes and on No alike, so this method never adds a second set for a language.
        return;
    }

    // The new set is a copy of the project's own default texts with only the language changed. It
    // is pushed last, to match the tab that is appended last.
    MessageSet set = project.DefaultMessages;
    set.SetLang = static_cast<int>(*lcid);
    sets.push_back(set);
    AddMessageTab(set);
    MessageTabsResize();
    MessageTabs->setCurrentIndex(MessageTabs->count() - 1);
    Notify();
}

void MessagesPage::DelCurSetClick() {
    auto& sets = Host().WorkingProject().MessageSets;
    if (sets.size() == 1) {
        ShowError(window(), QStringLiteral("You cannot delete the only message set in this project!"));
        return;
    }
    if (AskConfirmation(window(), QStringLiteral("Are you sure you want to delete this message set?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const int index = MessageTabs->currentIndex();
    // With no sets at all, the size test above lets the call through, and the index of -1 stops it
    // here.
    if (index < 0 || index >= static_cast<int>(sets.size())) return;
    QWidget* grid = MessageTabs->widget(index);
    MessageTabs->removeTab(index);
    delete grid;
    // The set at the same index goes before Notify is called, so tabs and sets match again by
    // then.
    sets.erase(sets.begin() + index);
    Notify();
}

void MessagesPage::ResetSelectedClick() {
    QTableWidget* grid = Grid(MessageTabs->currentIndex());
    if (!grid) return;
    // The current row counts only when nothing is selected; it is -1 with no current cell, which
    // the test below catches.
    int row = grid->currentRow();
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges)
        row = ranges.constFirst() == range ? range.topRow() : std::min(row, range.topRow());
    if (row < 0) return;
    grid->item(row, 1)->setText(DefaultText(row));
}

void MessagesPage::ResetAllClick() {
    QTableWidget* grid = Grid(MessageTabs->currentIndex());
    if (!grid) return;
    if (AskConfirmation(window(),
                        QStringLiteral("Are you sure you want to reset all messages to their default values?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // No Notify call is needed here: each text that changes raises itemChanged, which is connected
    // to it.
    for (int row = 0; row < MessageSet::MessageCount; ++row) grid->item(row, 1)->setText(DefaultText(row));
}

}  // namespace corvane::editor
