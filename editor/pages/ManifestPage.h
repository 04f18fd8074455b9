/*
 * Declares the page that copies a project's manifest kind and file into controls and back, with
 * the file taking part only while the custom kind is chosen.
 */
#pragma once

#include "editor/pages/FileDialogs.h"
#include "editor/pages/ProjectPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane::editor {

// The Manifest page: the kind of manifest and a custom manifest file.
class ManifestPage : public ProjectPage {
    Q_OBJECT

public:
    explicit ManifestPage(PageHost& host);

    void Store(corvane::Project& project) const override;
    void RefreshDependents() override;

    void ManifestFileBtnClick();

protected:
    void LoadControls(const corvane::Project& project) override;

private:
    bool IsCustom() const;

    // The widget pointers are null until the constructor makes them; Qt's parent tree owns the
    // widgets once they are laid out.
    QComboBox* ManifestFileType = nullptr;
    QLabel* ManifestFileLabel = nullptr;
    QLineEdit* ManifestFile = nullptr;
    QPushButton* ManifestFileBtn = nullptr;
    LazyFileDialog OpenMftDialog;
};

}  // namespace corvane::editor
