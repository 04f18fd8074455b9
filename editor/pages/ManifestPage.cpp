// The Manifest page.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"

namespace corvane::editor {

QWidget* TMainForm::BuildManifestPage() {
    QVBoxLayout* body = nullptr;
    Manifest = NewPage("Manifest", QStringLiteral("Manifest"), body);

    ManifestFileType = NewDropDown("ManifestFileType", {"Do not include manifest", "Enable Windows XP visual style",
                                                        "Request administrator access under Windows Vista and above",
                                                        "Enable visual style and request administrator access ",
                                                        "Custom maniifest file..."});
    ManifestFileLabel = Named(new QLabel(QStringLiteral("Custom manifest file:")), "ManifestFileLabel");
    ManifestFile = Named(new QLineEdit, "ManifestFile");
    ManifestFileBtn = NewBrowseButton("ManifestFileBtn");
    ManifestFileLabel->setBuddy(ManifestFile);

    AddLabelled(body, new QLabel(QStringLiteral("Application manifest type:")), ManifestFileType);
    body->addWidget(ManifestFileLabel);
    body->addLayout(NewRow({ManifestFile, ManifestFileBtn}));
    body->addStretch(1);

    connect(ManifestFileType, &QComboBox::currentIndexChanged, this, &TMainForm::Validate);
    connect(ManifestFile, &QLineEdit::textChanged, this, &TMainForm::Validate);
    connect(ManifestFileBtn, &QPushButton::clicked, this, &TMainForm::ManifestFileBtnClick);
    return Manifest;
}

void TMainForm::ManifestFileBtnClick() {
    if (!RunFileDialog(OpenMftDialog))
        return;
    const std::string chosen = OpenMftDialog->selectedFiles().constFirst().toStdString();
    WriteCurrentDir(std::string(FolderOf(chosen)));
    ManifestFile->setText(QString::fromStdString(chosen));
}

}  // namespace corvane::editor
