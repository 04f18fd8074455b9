// The Version page: version numbers, language and the version strings.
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

#include "editor/pages/LanguageName.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/TLanguageForm.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/WidgetEvents.h"

namespace corvane::editor {

namespace {

// Rows 1 to 9 of the grid; the header row is the table's header.
constexpr const char* VersionKeys[] = {
    "Company Name",     "File Description", "File Version", "Legal Copyright", "Legal Trademarks",
    "Internal Name",    "Product Name",     "Product Version", "Comments",
};
constexpr int FileVersionRow = 2;
constexpr int ProductVersionRow = 7;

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

QWidget* TMainForm::BuildVersionPage() {
    QVBoxLayout* body = nullptr;
    Version = NewPage("Version", QStringLiteral("Version Information"), body);

    IncludeVersion = Named(new QCheckBox(QStringLiteral("Include version information in project?")), "IncludeVersion");
    body->addWidget(IncludeVersion);

    FileVerLabel = Named(new QLabel(QStringLiteral("File version:")), "FileVerLabel");
    ProductVerLabel = Named(new QLabel(QStringLiteral("Product version:")), "ProductVerLabel");
    auto* numbers = new QGridLayout;
    numbers->addWidget(FileVerLabel, 0, 0);
    numbers->addWidget(ProductVerLabel, 1, 0);
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::size_t>(i);
        FileVer[index] = NewVersionPart(QStringLiteral("FileVer%1").arg(i));
        ProdVer[index] = NewVersionPart(QStringLiteral("ProdVer%1").arg(i));
        numbers->addWidget(FileVer[index], 0, i + 1);
        numbers->addWidget(ProdVer[index], 1, i + 1);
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
    numbers->setColumnStretch(5, 1);
    body->addLayout(numbers);

    PanelVerBottom = Named(new QWidget, "PanelVerBottom");
    VerValues = Named(new QTableWidget(9, 2), "VerValues");
    VerValues->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    VerValues->verticalHeader()->hide();
    VerValues->verticalHeader()->setDefaultSectionSize(25);
    VerValues->horizontalHeader()->setStretchLastSection(true);
    VerValues->setColumnWidth(0, VerValues->fontMetrics().horizontalAdvance(QStringLiteral("Legal Trademarks")) + 16);
    VerValues->setSelectionMode(QAbstractItemView::ContiguousSelection);
    VerValues->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int row = 0; row < 9; ++row) {
        VerValues->setItem(row, 0, NewKeyItem(VersionKeys[row]));
        VerValues->setItem(row, 1, new QTableWidgetItem);
    }
    auto* bottom = new QVBoxLayout(PanelVerBottom);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(VerValues);
    body->addWidget(PanelVerBottom, 1);

    connect(IncludeVersion, &QCheckBox::toggled, this, &TMainForm::Validate);
    connect(VerLang, &QLineEdit::textChanged, this, &TMainForm::Validate);
    connect(VerLangBtn, &QPushButton::clicked, this, &TMainForm::VerLangBtnClick);
    for (std::size_t i = 0; i < 4; ++i) {
        connect(FileVer[i], &QSpinBox::valueChanged, this, &TMainForm::FileVersionChange);
        connect(ProdVer[i], &QSpinBox::valueChanged, this, &TMainForm::ProductVersionChange);
        OnKeyPress(FileVer[i], [this](QKeyEvent* key) { return NumbersOnly(key); });
        OnKeyPress(ProdVer[i], [this](QKeyEvent* key) { return NumbersOnly(key); });
    }
    connect(VerValues, &QTableWidget::itemChanged, this, &TMainForm::StringGridSetEditText);
    connect(VerValues, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                if (row < 0 || VerValuesSelectCell(row, column))
                    return;
                const QSignalBlocker blocker(VerValues);
                VerValues->setCurrentCell(previousRow, previousColumn >= 1 ? previousColumn : 1);
            });
    return Version;
}

void TMainForm::LoadVersionPage(const Project& project) {
    for (std::size_t i = 0; i < 4; ++i) {
        FileVer[i]->setValue(project.FileVer[i]);
        ProdVer[i]->setValue(project.ProductVer[i]);
    }
    const QSignalBlocker blocker(VerValues);
    const std::u16string* const strings[] = {
        &project.CompanyName,    &project.FileDescription, &project.FileVersion,
        &project.LegalCopyright, &project.LegalTrademarks, &project.InternalName,
        &project.ProductName,    &project.ProductVersion,  &project.Comments,
    };
    for (int row = 0; row < 9; ++row) {
        VerValues->item(row, 0)->setText(QString::fromLatin1(VersionKeys[row]));
        VerValues->item(row, 1)->setText(QString::fromStdU16String(*strings[row]));
    }
    VerLangTag = project.VerLang;
    VerLang->setText(QString::fromStdString(LanguageName(static_cast<std::uint32_t>(project.VerLang), true)));
    IncludeVersion->setChecked(project.IncludeVersion != 0);
}

void TMainForm::SetVersionCellFrom(int row, const std::array<QSpinBox*, 4>& parts) {
    QStringList texts;
    for (const QSpinBox* part : parts)
        texts << part->cleanText();
    const QSignalBlocker blocker(VerValues);
    VerValues->item(row, 1)->setText(texts.join(QLatin1Char('.')));
}

void TMainForm::FileVersionChange() {
    SetVersionCellFrom(FileVersionRow, FileVer);
    Validate();
}

void TMainForm::ProductVersionChange() {
    SetVersionCellFrom(ProductVersionRow, ProdVer);
    Validate();
}

bool TMainForm::NumbersOnly(QKeyEvent* key) {
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;  // editing and navigation keys pass
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return true;
    return false;
}

bool TMainForm::VerValuesSelectCell(int, int column) const { return column == 1; }

void TMainForm::VerLangBtnClick() {
    const std::optional<std::uint32_t> lcid = LanguageForm->ChooseLanguage();
    if (!lcid)
        return;
    VerLangTag = static_cast<int>(*lcid);
    VerLang->setText(LanguageForm->SelectedText());
}

}  // namespace corvane::editor
