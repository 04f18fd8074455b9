/*
 * Lists the locales the platform reports by name and hands back the LCID of the one picked. The
 * constructor fills the list once; ChooseLanguage then preselects the system default, runs the
 * dialog modally and reads the selection. The list's selection is the only state, so it carries
 * over from one showing to the next unless SelectLanguage finds a match.
 */
#include "editor/pages/TLanguageForm.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/pages/LanguageName.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ScreenFit.h"
#include "platform/Locale.h"

namespace corvane::editor {

namespace {

// Each item carries its LCID under this role, because sorting separates an item's row from the
// order in which the locales were read.
constexpr int LcidRole = Qt::UserRole;

}  // namespace

TLanguageForm::TLanguageForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("LanguageForm"));
    KeepInsideFreeArea(this);
    setWindowTitle(QStringLiteral("Select language"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    LangList = Named(new QListWidget, "LangList");
    LangList->setSortingEnabled(true);
    for (const platform::LocaleDescription& locale : platform::KnownLocales()) {
        const std::string name = LanguageName(locale.lcid, true);
        // A locale without a name gets no entry, so SelectLanguage cannot find its LCID either.
        if (name.empty()) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(name));
        item->setData(LcidRole, static_cast<uint>(locale.lcid));
        LangList->addItem(item);
    }
    // Measured after the loop, so that the longest name counts.
    LangList->setMinimumWidth(LangList->sizeHintForColumn(0) + 40);

    OkBtn = Named(new QPushButton(QStringLiteral("&OK")), "OkBtn");
    OkBtn->setDefault(true);
    CancelBtn = Named(new QPushButton(QStringLiteral("&Cancel")), "CancelBtn");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LangList);
    layout->addLayout(NewRow({nullptr, OkBtn, CancelBtn}));
    resize(sizeHint().width(), 400);

    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(LangList, &QListWidget::itemDoubleClicked, this, &TLanguageForm::LangListDblClick);
    // OK needs an entry to report.
    connect(LangList, &QListWidget::itemSelectionChanged, this,
            [this] { OkBtn->setEnabled(!LangList->selectedItems().isEmpty()); });
    // Nothing is selected yet and no selection signal has fired, so the starting state has to be
    // set by hand.
    OkBtn->setEnabled(false);
}

void TLanguageForm::SelectLanguage(std::uint32_t lcid) {
    if (lcid == 0) lcid = platform::SystemDefaultLcid();
    for (int row = 0; row < LangList->count(); ++row) {
        QListWidgetItem* item = LangList->item(row);
        if (item->data(LcidRole).toUInt() == lcid) {
            LangList->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            LangList->scrollToItem(item);
            return;
        }
    }
}

QString TLanguageForm::SelectedText() const {
    const QList<QListWidgetItem*> selected = LangList->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

std::optional<std::uint32_t> TLanguageForm::SelectedLcid() const {
    const QList<QListWidgetItem*> selected = LangList->selectedItems();
    if (selected.isEmpty()) return std::nullopt;
    return selected.constFirst()->data(LcidRole).toUInt();
}

std::optional<std::uint32_t> TLanguageForm::ChooseLanguage() {
    // If the system default is not listed, an earlier selection stays, or there is none and OK
    // remains disabled.
    SelectLanguage(0);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return SelectedLcid();
}

void TLanguageForm::LangListDblClick() { accept(); }

}  // namespace corvane::editor
