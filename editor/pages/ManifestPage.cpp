/*
 * Builds the page that picks a project's manifest kind and, for the custom kind, the manifest
 * file. IsCustom, which asks the drop-down and not the project, decides both whether the file
 * controls are enabled and whether Store writes the file name. The browse button only puts the
 * chosen path into the field, from where Store picks it up.
 */
#include "editor/pages/ManifestPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "core/project/ProjectEnums.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"

namespace corvane::editor {

ManifestPage::ManifestPage(PageHost& host)
    : ProjectPage("Manifest", QStringLiteral("Manifest"), host),
      OpenMftDialog(this, "OpenMftDialog", QStringLiteral("Select manifest file"),
                    QStringLiteral("Manifest file (*.xml)"), QFileDialog::ExistingFile, QFileDialog::AcceptOpen) {
    ManifestFileType =
        NewDropDown("ManifestFileType",
                    {{"Do not include manifest", ManifestKind::NoManifest},
                     {"Enable Windows XP visual style", ManifestKind::VisualStyle},
                     {"Request administrator access under Windows Vista and above", ManifestKind::AdminAccess},
                     {"Enable visual style and request administrator access ", ManifestKind::VisualStyleAndAdmin},
                     {"Custom manifest file...", ManifestKind::CustomFile}});
    ManifestFileLabel = Named(new QLabel(QStringLiteral("Custom manifest file:")), "ManifestFileLabel");
    ManifestFile = Named(new QLineEdit, "ManifestFile");
    ManifestFileBtn = NewBrowseButton("ManifestFileBtn");
    ManifestFileLabel->setBuddy(ManifestFile);

    AddLabelled(Body(), new QLabel(QStringLiteral("Application manifest type:")), ManifestFileType);
    Body()->addWidget(ManifestFileLabel);
    Body()->addLayout(NewRow({ManifestFile, ManifestFileBtn}));
    Body()->addStretch(1);

    NotifyOn(ManifestFileType, ManifestFile);
    connect(ManifestFileBtn, &QPushButton::clicked, this, &ManifestPage::ManifestFileBtnClick);
}

bool ManifestPage::IsCustom() const { return ChoiceValue(ManifestFileType) == ManifestKind::CustomFile; }

void ManifestPage::LoadControls(const Project& project) {
    SetChoice(ManifestFileType, project.ManifestFileType);
    // A file name left in the project under another kind is not shown, so the field starts empty
    // if the user then picks the custom kind.
    SetText(ManifestFile, project.ManifestFileType == ManifestKind::CustomFile ? project.ManifestFile : std::string());
}

void ManifestPage::Store(Project& project) const {
    project.ManifestFileType = Choice<ManifestKind::type>(ManifestFileType);
    // With any other kind the project keeps the ManifestFile it already had.
    if (IsCustom()) project.ManifestFile = TextOf(ManifestFile);
}

void ManifestPage::RefreshDependents() {
    // The element type is spelled out because the three pointers have different classes, and a
    // bare braced list of them could not be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{ManifestFile, ManifestFileLabel, ManifestFileBtn})
        control->setEnabled(IsCustom());
}

void ManifestPage::ManifestFileBtnClick() {
    // When the dialog gives no file, neither the field nor the remembered folder changes.
    if (!RunFileDialog(OpenMftDialog.Get(), Host().BrowseFolder())) return;
    const std::string chosen = ChosenPath(OpenMftDialog.Get());
    Host().RememberBrowseFolder(std::string(FolderOf(chosen)));
    SetText(ManifestFile, chosen);
}

}  // namespace corvane::editor
