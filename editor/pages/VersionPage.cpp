/*
 * Moves a project's version information into widgets and back: LoadControls fills them, Store
 * reads them, and RefreshDependents enables or disables them by the IncludeVersion check box. The
 * number boxes also write their joined value into the matching grid row, but an edit in the grid
 * does not go back to the boxes. Numbers and strings are therefore stored separately and may
 * differ. The language is held twice, as the number in VerLangTag that is stored and as the text
 * in VerLang that is shown.
 */
#include "editor/pages/VersionPage.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/LanguageName.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/pages/WidgetEvents.h"

namespace corvane::editor {

namespace {

// Rows 1 to 9 of the grid and the project fields they show; the header row
// is the table's header.
struct VersionString {
    const char* key;
    // A pointer to member lets LoadControls and Store walk the same table, so a row cannot be
    // loaded from one field and stored to another.
    std::u16string Project::*field;
};
constexpr VersionString VersionStrings[] = {
    {"Company Name", &Project::CompanyName},
    {"File Description", &Project::FileDescription},
    {"File Version", &Project::FileVersion},
    {"Legal Copyright", &Project::LegalCopyright},
    {"Legal Trademarks", &Project::LegalTrademarks},
    {"Internal Name", &Project::InternalName},
    {"Product Name", &Project::ProductName},
    {"Product Version", &Project::ProductVersion},
    {"Comments", &Project::Comments},
};
constexpr int VersionStringCount = static_cast<int>(std::size(VersionStrings));
// These two count from zero into VersionStrings and must change with its order, or the number
// boxes would overwrite another row.
constexpr int FileVersionRow = 2;
constexpr int ProductVersionRow = 7;

// The box is made without a parent; it gets one when the layout it is put in joins the page's
// body.
QSpinBox* NewVersionPart(const QString& name) {
    auto* part = new QSpinBox;
    part->setObjectName(name);
    part->setRange(0, 65535);  // a version resource holds 16 bits per part
    part->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    return part;
}

QTableWidgetItem* NewKeyItem(const char* key) {
    auto* item = new QTableWidgetItem(QString::fromLatin1(key));
    item->setFlags(Qt::ItemIsEnabled);  // neither selectable nor editable
    return item;
}

}  // namespace

VersionPage::VersionPage(PageHost& host) : ProjectPage("Version", QStringLiteral("Version Information"), host) {
    IncludeVersion = Named(new QCheckBox(QStringLiteral("Include version information in project?")), "IncludeVersion");
    Body()->addWidget(IncludeVersion);

    FileVerLabel = Named(new QLabel(QStringLiteral("File version:")), "FileVerLabel");
    ProductVerLabel = Named(new QLabel(QStringLiteral("Product version:")), "ProductVerLabel");
    auto* numbers = new QGridLayout;
    numbers->addWidget(FileVerLabel, 0, 0);
    numbers->addWidget(ProductVerLabel, 1, 0);
    // Row by row, so Tab runs along the file version before the product version.
    for (int i = 0; i < 4; ++i) {
        FileVer[static_cast<std::size_t>(i)] = NewVersionPart(QStringLiteral("FileVer%1").arg(i));
        numbers->addWidget(FileVer[static_cast<std::size_t>(i)], 0, i + 1);
    }
    for (int i = 0; i < 4; ++i) {
        ProdVer[static_cast<std::size_t>(i)] = NewVersionPart(QStringLiteral("ProdVer%1").arg(i));
        numbers->addWidget(ProdVer[static_cast<std::size_t>(i)], 1, i + 1);
    }
    FileVerLabel->setBuddy(FileVer[0]);
    ProductVerLabel->setBuddy(ProdVer[0]);

    VerLangLabel = Named(new QLabel(QStringLiteral("Language:")), "VerLangLabel");
    VerLang = Named(new QLineEdit, "VerLang");
    VerLang->setReadOnly(true);
    VerLangBtn = NewBrowseButton("VerLangBtn");
    VerLangLabel->setBuddy(VerLangBtn);
    numbers->addWidget(VerLangLabel, 2, 0);
    numbers->addLayout(NewRow({VerLang, VerLangBtn}), 2, 1, 1, 4);
    // Column 5 is empty, right of the label and the four boxes; it takes the spare width so the
    // boxes don't stretch.
    numbers->setColumnStretch(5, 1);
    Body()->addLayout(numbers);

    PanelVerBottom = Named(new QWidget, "PanelVerBottom");
    VerValues = Named(new QTableWidget(VersionStringCount, 2), "VerValues");
    VerValues->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    VerValues->verticalHeader()->hide();
    // Rows as tall as their text in the font the grid ends up with.
    VerValues->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    VerValues->horizontalHeader()->setStretchLastSection(true);
    // Measured in the table's font, so the key column fits larger fonts too; 16 pixels are left
    // for the cell's margins.
    VerValues->setColumnWidth(0, VerValues->fontMetrics().horizontalAdvance(QStringLiteral("Legal Trademarks")) + 16);
    VerValues->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // A cell opens for typing as soon as it becomes current, without a double-click.
    VerValues->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Every cell gets its item here, which is why the other methods use item() without a null
    // check.
    for (int row = 0; row < VersionStringCount; ++row) {
        VerValues->setItem(row, 0, NewKeyItem(VersionStrings[row].key));
        VerValues->setItem(row, 1, new QTableWidgetItem);
    }
    auto* bottom = new QVBoxLayout(PanelVerBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(VerValues);
    Body()->addWidget(PanelVerBottom, 1);

    // VerLangBtnClick has no Notify call of its own, so VerLang is registered here although the
    // user can't type in it.
    NotifyOn(IncludeVersion, VerLang);
    connect(VerLangBtn, &QPushButton::clicked, this, &VersionPage::VerLangBtnClick);
    // The number boxes are not given to NotifyOn: their handlers first bring the grid cell up to
    // date and then call Notify, so a listener finds both in step.
    for (std::size_t i = 0; i < 4; ++i) {
        connect(FileVer[i], &QSpinBox::valueChanged, this, &VersionPage::FileVersionChange);
        connect(ProdVer[i], &QSpinBox::valueChanged, this, &VersionPage::ProductVersionChange);
        OnKeyPress(FileVer[i], NumbersOnly);
        OnKeyPress(ProdVer[i], NumbersOnly);
    }
    // itemChanged also fires for texts set by code, so the methods that fill cells block the
    // table's signals.
    connect(VerValues, &QTableWidget::itemChanged, this, &VersionPage::Notify);
    connect(VerValues, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                // The row is -1 when the grid has no current cell, and there is nothing to correct
                // then.
                if (row < 0 || VerValuesSelectCell(row, column)) return;
                const QSignalBlocker blocker(VerValues);
                // Going from the value at (2, 1) to the key at (2, 0) leads back to (2, 1). With
                // no previous cell the row is -1, which leaves the grid without a current cell.
                // The blocker keeps this call from starting the handler again.
                VerValues->setCurrentCell(previousRow, previousColumn >= 1 ? previousColumn : 1);
            });
}

void VersionPage::LoadControls(const Project& project) {
    for (std::size_t i = 0; i < 4; ++i) {
        FileVer[i]->setValue(project.FileVer[i]);
        ProdVer[i]->setValue(project.ProductVer[i]);
    }
    // The stored strings win over the numbers just set.
    const QSignalBlocker blocker(VerValues);
    for (int row = 0; row < VersionStringCount; ++row) {
        VerValues->item(row, 0)->setText(QString::fromLatin1(VersionStrings[row].key));
        VerValues->item(row, 1)->setText(QString::fromStdU16String(project.*VersionStrings[row].field));
    }
    // Store writes this number back; the name in VerLang is only for display.
    VerLangTag = project.VerLang;
    VerLang->setText(QString::fromStdString(LanguageName(static_cast<std::uint32_t>(project.VerLang), true)));
    IncludeVersion->setChecked(project.IncludeVersion != 0);
}

void VersionPage::showEvent(QShowEvent* event) {
    ProjectPage::showEvent(event);
    // Resizing to contents otherwise waits for a later layout pass, after
    // the first paint.
    VerValues->resizeRowsToContents();
}

// Stores everything even while IncludeVersion is unchecked, so switching the version information
// off does not lose what was entered.
void VersionPage::Store(Project& project) const {
    project.IncludeVersion = Flag(IncludeVersion);
    project.VerLang = VerLangTag;
    for (std::size_t i = 0; i < 4; ++i) {
        project.FileVer[i] = FileVer[i]->value();
        project.ProductVer[i] = ProdVer[i]->value();
    }
    for (int row = 0; row < VersionStringCount; ++row)
        project.*VersionStrings[row].field = VerValues->item(row, 1)->text().toStdU16String();
}

void VersionPage::RefreshDependents() {
    const bool version = IncludeVersion->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{VerLangLabel, VerLang, VerLangBtn, VerValues, FileVerLabel, ProductVerLabel})
        control->setEnabled(version);
    for (std::size_t i = 0; i < 4; ++i) {
        FileVer[i]->setEnabled(version);
        ProdVer[i]->setEnabled(version);
    }
}

void VersionPage::SetVersionCellFrom(int row, const VersionParts& parts) {
    QStringList texts;
    for (const QSpinBox* part : parts) texts << part->cleanText();
    const QSignalBlocker blocker(VerValues);
    VerValues->item(row, 1)->setText(texts.join(QLatin1Char('.')));
}

// Replaces whatever was typed by hand into the File Version row.
void VersionPage::FileVersionChange() {
    SetVersionCellFrom(FileVersionRow, FileVer);
    Notify();
}

void VersionPage::ProductVersionChange() {
    SetVersionCellFrom(ProductVersionRow, ProdVer);
    Notify();
}

bool VersionPage::NumbersOnly(QKeyEvent* key) {
    // Ctrl+C arrives as U+0003 and Backspace as U+0008, neither printable, and an arrow key has no
    // text, so all three pass. A minus sign or a letter is printable and is discarded.
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;  // editing and navigation keys pass
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return true;
    return false;
}

// The row plays no part: column 0 holds the keys, and the constructor's handler moves the current
// cell away from it.
bool VersionPage::VerValuesSelectCell(int, int column) { return column == 1; }

void VersionPage::VerLangBtnClick() {
    const std::optional<std::uint32_t> lcid = Host().LanguageForm().ChooseLanguage();
    // Without a choice both the number and the shown name stay as they were.
    if (!lcid) return;
    // Set before the text, because setText emits textChanged and a listener that stores the page
    // at that moment must find the new number.
    VerLangTag = static_cast<int>(*lcid);
    VerLang->setText(Host().LanguageForm().SelectedText());
}

}  // namespace corvane::editor
