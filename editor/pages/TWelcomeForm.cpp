/*
 * Shows a start menu as a list whose row numbers are the result: the constructor adds the fixed
 * actions, AddRecentProjects appends the recent ones, and SelectedItem returns the selected row
 * after the dialog closes. Each showing resets the selection and centres the window.
 */
#include "editor/pages/TWelcomeForm.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"

namespace corvane::editor {

namespace {

// Index into images_, not a row of the list.
constexpr int RecentImage = 4;

}  // namespace

TWelcomeForm::TWelcomeForm(QWidget* owner, const QList<QIcon>& images) : QDialog(owner), images_(images) {
    setObjectName(QStringLiteral("WelcomeForm"));
    setWindowTitle(QStringLiteral("Welcome"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    auto* prompt = new QLabel(QStringLiteral("Please select one of the following options:"));
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);

    ActionsList = Named(new QListWidget, "ActionsList");
    ActionsList->setViewMode(QListView::ListMode);
    ActionsList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ActionsList->setSelectionMode(QAbstractItemView::SingleSelection);
    ActionsList->setMouseTracking(true);  // hot tracking
    // The order of these calls fixes the rows and must match the Item enum. The number is an image
    // index and differs from the row: the executable JAR action is row 2 with image 3, and opening
    // a project is row 3 with image 2.
    AddItem(QStringLiteral("Create a new project..."), 0);
    AddItem(QStringLiteral("Create a new project using the Project Wizard..."), 1);
    AddItem(QStringLiteral("Create a new project from an Executable JAR file..."), 3);
    AddItem(QStringLiteral("Open an existing project..."), 2);
    connect(ActionsList, &QListWidget::itemDoubleClicked, this, &TWelcomeForm::ActionsListDblClick);

    OkBtn = Named(new QPushButton(QStringLiteral("&OK")), "OkBtn");
    OkBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(QStringLiteral("&Cancel")), "CancelBtn");
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(ActionsList, 1);
    layout->addLayout(NewRow({nullptr, OkBtn, CancelBtn}));
    resize(fontMetrics().averageCharWidth() * 70, fontMetrics().height() * 18);
}

void TWelcomeForm::AddItem(const QString& caption, int image) {
    // Passing the list as parent appends the item and gives the list ownership. value() yields an
    // empty icon when images_ is too short, where at() would assert.
    auto* item = new QListWidgetItem(images_.value(image), caption, ActionsList);
    item->setToolTip(caption);
}

void TWelcomeForm::AddRecentProjects(const QStringList& paths) {
    // The second path (k = 1) lands in row 5, provided the fixed actions came first and this is
    // the first call.
    for (const QString& path : paths) AddItem(QStringLiteral("Open ") + path, RecentImage);
}

int TWelcomeForm::SelectedItem() const {
    const QList<QListWidgetItem*> selected = ActionsList->selectedItems();
    return selected.isEmpty() ? -1 : ActionsList->row(selected.constFirst());
}

int TWelcomeForm::ItemCount() const { return ActionsList->count(); }

void TWelcomeForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Every showing starts on "Create a new project...", with the list ready for the keyboard.
    ActionsList->setCurrentRow(NewProjectItem, QItemSelectionModel::ClearAndSelect);
    ActionsList->setFocus();
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // Centres on the area free of taskbars: 1920 wide with a 700 wide dialog gives x = (1920 -
        // 700) / 2 = 610, plus the area's own offset on a second screen.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void TWelcomeForm::ActionsListDblClick() {
    if (SelectedItem() >= 0) accept();
}

}  // namespace corvane::editor
