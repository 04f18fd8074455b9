#pragma once

#include <cstdint>
#include <optional>

#include <QDialog>

class QListWidget;
class QPushButton;

namespace corvane::editor {

// Lets the user pick a language from the locales the system knows, listed as
// "Name (Country) - LCID" and sorted by that text. One instance serves every caller.
class TLanguageForm : public QDialog {
    Q_OBJECT

public:
    explicit TLanguageForm(QWidget* owner);

    // Selects the entry of `lcid` (0: the system's default locale); without a
    // match the selection stays as it was.
    void SelectLanguage(std::uint32_t lcid);

    // The selected entry, read after the dialog closed with OK.
    QString SelectedText() const;
    std::optional<std::uint32_t> SelectedLcid() const;

    // Shows the dialog on the system's default language; the chosen LCID, or
    // none when cancelled.
    std::optional<std::uint32_t> ChooseLanguage();

    void LangListDblClick();

    QListWidget* LangList = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
};

}  // namespace corvane::editor
