#pragma once

#include <array>

#include "editor/pages/ProjectPage.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace corvane::editor {

// The Version page: version numbers, language and the version strings.
class VersionPage : public ProjectPage {
    Q_OBJECT

public:
    // `languages` is the language dialog shared with the Messages page.
    explicit VersionPage(PageHost& host);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

    void FileVersionChange();
    void ProductVersionChange();
    static bool NumbersOnly(QKeyEvent* key);  // true when the key is discarded
    static bool VerValuesSelectCell(int row, int column);
    void VerLangBtnClick();

protected:
    // LoadVersionPage
    void LoadControls(const corvane::Project& project) override;
    void showEvent(QShowEvent* event) override;

private:
    using VersionParts = std::array<QSpinBox*, 4>;
    void SetVersionCellFrom(int row, const VersionParts& parts);

    QCheckBox* IncludeVersion = nullptr;
    QLabel* FileVerLabel = nullptr;
    VersionParts FileVer{};  // FileVer0..FileVer3
    QLabel* ProductVerLabel = nullptr;
    VersionParts ProdVer{};  // ProdVer0..ProdVer3
    QLabel* VerLangLabel = nullptr;
    QLineEdit* VerLang = nullptr;  // shows the language; VerLangTag holds its LCID
    int VerLangTag = 0;
    QPushButton* VerLangBtn = nullptr;
    QWidget* PanelVerBottom = nullptr;
    QTableWidget* VerValues = nullptr;
};

}  // namespace corvane::editor
