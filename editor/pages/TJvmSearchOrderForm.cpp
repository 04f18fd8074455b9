/*
 * Lets the user pick JVM locations and rank them by moving entries between a list of unused ones
 * and an ordered one. SetOrder turns a string of digits into the two lists, and OKClick turns the
 * ordered list back into such a string, kept in Order. Entries carry their location number as item
 * data, which sorts the unused list and makes the digits. The add, remove and move handlers act on
 * the selected row and finish with UpdateButtons, so the buttons follow both selection and counts.
 */
#include "editor/pages/TJvmSearchOrderForm.h"

#include <array>
#include <memory>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "editor/pages/JvmLocations.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ScreenFit.h"

namespace corvane::editor {

namespace {

constexpr int LocationRole = Qt::UserRole;

int LocationOf(const QListWidgetItem* item) { return item->data(LocationRole).toInt(); }

QListWidgetItem* NewEntry(int location) {
    auto* item = new QListWidgetItem(QString::fromLatin1(JvmLocations[static_cast<std::size_t>(location)]));
    item->setData(LocationRole, location);
    return item;
}

// The selected row of a single-selection list, or -1.
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.constFirst());
}

// A taken entry leaves no selection behind (Qt would select a neighbour).
void ClearSelection(QListWidget* list) {
    list->clearSelection();
    // clearSelection leaves the current row in place, so it is dropped separately.
    list->setCurrentRow(-1);
}

void SelectRow(QListWidget* list, int row) { list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect); }

}  // namespace

TJvmSearchOrderForm::TJvmSearchOrderForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("JvmSearchOrderForm"));
    KeepInsideFreeArea(this);
    setWindowTitle(QStringLiteral("JVM Search Order"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    FullList = Named(new QListWidget, "FullList");
    OrderList = Named(new QListWidget, "OrderList");
    Add = Named(new QPushButton(QStringLiteral("&Add >")), "Add");
    AddAll = Named(new QPushButton(QStringLiteral("Add &all >>")), "AddAll");
    MoveUp = Named(new QPushButton, "MoveUp");
    MoveUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    MoveUp->setToolTip(QStringLiteral("Move up"));
    MoveDown = Named(new QPushButton, "MoveDown");
    MoveDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    MoveDown->setToolTip(QStringLiteral("Move down"));
    Remove = Named(new QPushButton(QStringLiteral("< &Remove")), "Remove");
    RemoveAll = Named(new QPushButton(QStringLiteral("<< Remove a&ll")), "RemoveAll");
    OK = Named(new QPushButton(QStringLiteral("&OK")), "OK");
    OK->setDefault(true);
    Cancel = Named(new QPushButton(QStringLiteral("&Cancel")), "Cancel");

    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {Add, AddAll, MoveUp, MoveDown, Remove, RemoveAll}) buttons->addWidget(button);
    buttons->addStretch(1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(FullList);
    lists->addLayout(buttons);
    lists->addWidget(OrderList);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(NewRow({nullptr, OK, Cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(FullList, &QListWidget::itemSelectionChanged, this, &TJvmSearchOrderForm::FullListClick);
    connect(OrderList, &QListWidget::itemSelectionChanged, this, &TJvmSearchOrderForm::OrderListClick);
    connect(Add, &QPushButton::clicked, this, &TJvmSearchOrderForm::AddClick);
    connect(AddAll, &QPushButton::clicked, this, &TJvmSearchOrderForm::AddAllClick);
    connect(Remove, &QPushButton::clicked, this, &TJvmSearchOrderForm::RemoveClick);
    connect(RemoveAll, &QPushButton::clicked, this, &TJvmSearchOrderForm::RemoveAllClick);
    connect(MoveUp, &QPushButton::clicked, this, &TJvmSearchOrderForm::MoveUpClick);
    connect(MoveDown, &QPushButton::clicked, this, &TJvmSearchOrderForm::MoveDownClick);
    connect(OK, &QPushButton::clicked, this, &TJvmSearchOrderForm::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The item passed by the signal is ignored: the first press of the double click has selected
    // it, and the handlers go by the selection.
    connect(FullList, &QListWidget::itemDoubleClicked, this, &TJvmSearchOrderForm::AddClick);
    connect(OrderList, &QListWidget::itemDoubleClicked, this, &TJvmSearchOrderForm::RemoveClick);

    // Comes last because it fills the lists and sets the buttons, which must exist by then.
    SetOrder(Order);
}

// For "20" the ordered list gets location 2 and then 0, and the other list gets the rest by rising
// number. Characters that LocationOfDigit turns down are skipped; a digit given twice adds two
// entries.
void TJvmSearchOrderForm::SetOrder(const std::string& order) {
    Order = order;
    FullList->clear();
    OrderList->clear();
    std::array<bool, JvmLocations.size()> marked{};
    for (const char c : order) {
        if (const std::optional<int> location = LocationOfDigit(c)) {
            marked[static_cast<std::size_t>(*location)] = true;
            OrderList->addItem(NewEntry(*location));
        }
    }
    for (std::size_t location = 0; location < marked.size(); ++location)
        if (!marked[location]) FullList->addItem(NewEntry(static_cast<int>(location)));
    UpdateButtons();
}

// SelectedRow gives -1 for no selection, which fails each row test here. With three entries, row 0
// can only move down and row 2 only up. OK needs at least one entry, so the button can't confirm
// an empty order.
void TJvmSearchOrderForm::UpdateButtons() {
    const int full = SelectedRow(FullList);
    const int order = SelectedRow(OrderList);
    Add->setEnabled(full >= 0);
    Remove->setEnabled(order >= 0);
    AddAll->setEnabled(FullList->count() > 0);
    RemoveAll->setEnabled(OrderList->count() > 0);
    OK->setEnabled(OrderList->count() > 0);
    MoveUp->setEnabled(order > 0);
    MoveDown->setEnabled(order >= 0 && order < OrderList->count() - 1);
}

// Keeps the list in rising order if it was so before: into 0, 1, 4 the number 2 goes at row 2, in
// front of 4.
void TJvmSearchOrderForm::InsertByIndex(QListWidget* list, const QString& name, int index) {
    auto* item = new QListWidgetItem(name);
    item->setData(LocationRole, index);
    int row = 0;
    while (row < list->count() && LocationOf(list->item(row)) <= index) ++row;
    list->insertItem(row, item);
}

void TJvmSearchOrderForm::AddClick() {
    const int row = SelectedRow(FullList);
    if (row < 0) return;
    // takeItem hands the item over to the caller, and addItem gives the same item to the other
    // list, so nothing is copied or freed.
    QListWidgetItem* item = FullList->takeItem(row);
    item->setSelected(false);
    OrderList->addItem(item);
    ClearSelection(FullList);
    UpdateButtons();
}

void TJvmSearchOrderForm::RemoveClick() {
    const int row = SelectedRow(OrderList);
    if (row < 0) return;
    // InsertByIndex makes a new item, so the one taken out is owned here and freed at the end.
    std::unique_ptr<QListWidgetItem> item(OrderList->takeItem(row));
    InsertByIndex(FullList, item->text(), LocationOf(item.get()));
    ClearSelection(OrderList);
    UpdateButtons();
}

void TJvmSearchOrderForm::AddAllClick() {
    while (FullList->count() > 0) {
        // AddClick does nothing without a selection, and the loop would not end, so row 0 is
        // selected on each pass. Taking from the top keeps the order: "2" with 0, 1 and 3 unused
        // becomes "2013".
        SelectRow(FullList, 0);
        AddClick();
    }
    UpdateButtons();
}

void TJvmSearchOrderForm::RemoveAllClick() {
    while (OrderList->count() > 0) {
        SelectRow(OrderList, 0);
        RemoveClick();
    }
    UpdateButtons();
}

// `target` fits both directions, since it counts rows after the removal: moving A down in A, B, C
// leaves B, C, and inserting at 1 gives B, A, C.
void TJvmSearchOrderForm::MoveSelected(int step) {
    const int row = SelectedRow(OrderList);
    const int target = row + step;
    if (row < 0 || target < 0 || target >= OrderList->count()) return;
    QListWidgetItem* item = OrderList->takeItem(row);
    OrderList->insertItem(target, item);
    // Selects the moved entry again, so that repeated clicks carry it further.
    SelectRow(OrderList, target);
    UpdateButtons();
}

void TJvmSearchOrderForm::MoveUpClick() { MoveSelected(-1); }

void TJvmSearchOrderForm::MoveDownClick() { MoveSelected(1); }

void TJvmSearchOrderForm::OKClick() {
    std::string order;
    // The digit form works for locations 0 to 9. Rows with 2 and 0 give "20", which SetOrder reads
    // back into the same rows.
    for (int row = 0; row < OrderList->count(); ++row)
        order += static_cast<char>('0' + LocationOf(OrderList->item(row)));
    Order = order;
    accept();
}

void TJvmSearchOrderForm::FullListClick() { UpdateButtons(); }

void TJvmSearchOrderForm::OrderListClick() { UpdateButtons(); }

}  // namespace corvane::editor
