// The Splash Screen page.
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TMainForm.h"
#include "editor/shell/WidgetEvents.h"

namespace corvane::editor {

QWidget* TMainForm::BuildSplashScreenPage() {
    QVBoxLayout* body = nullptr;
    SplashScreen = NewPage("SplashScreen", QStringLiteral("Splash Screen"), body);

    SplashScreenTitle = Named(new QLineEdit, "SplashScreenTitle");
    SplashScreenBitmap = Named(new QLineEdit, "SplashScreenBitmap");
    SplashScreenBrowse = NewBrowseButton("SplashScreenBrowse");
    SplashScreenWatch =
        Named(new QCheckBox(QStringLiteral("Hide splash screen &when application displays a window")), "SplashScreenWatch");
    SplashScreenTimeout = Named(new QCheckBox(QStringLiteral("Hide splash screen &after")), "SplashScreenTimeout");
    SplashScreenTimeoutSecs = Named(new QSpinBox, "SplashScreenTimeoutSecs");
    SplashScreenTimeoutSecs->setRange(1, 999);
    SplashScreenTimeoutSecs->setValue(5);
    SplashScreenPreview = Named(new QLabel, "SplashScreenPreview");
    SplashScreenPreview->setAlignment(Qt::AlignCenter);
    SplashScreenPreview->setMinimumSize(200, 120);

    AddLabelled(body, new QLabel(QStringLiteral("Splash screen title (eg. \"Loading application...\"):")),
                SplashScreenTitle);
    auto* bitmapLabel = new QLabel(QStringLiteral("Bitmap file:"));
    bitmapLabel->setBuddy(SplashScreenBitmap);
    body->addWidget(bitmapLabel);
    body->addLayout(NewRow({SplashScreenBitmap, SplashScreenBrowse}));
    body->addWidget(new QLabel(QStringLiteral("How long should the splash screen be displayed?")));
    body->addWidget(SplashScreenWatch);
    body->addLayout(NewRow({SplashScreenTimeout, SplashScreenTimeoutSecs, new QLabel(QStringLiteral("seconds")), nullptr}));

    auto* preview = new QGroupBox(QStringLiteral("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(SplashScreenPreview);
    body->addWidget(preview, 1);

    connect(SplashScreenBitmap, &QLineEdit::textChanged, this, &TMainForm::Validate);
    connect(SplashScreenTimeoutSecs, &QSpinBox::valueChanged, this, &TMainForm::Validate);
    // The title and the two boxes notify too, so editing only them marks the project modified.
    connect(SplashScreenTitle, &QLineEdit::textChanged, this, &TMainForm::Validate);
    connect(SplashScreenWatch, &QCheckBox::toggled, this, &TMainForm::Validate);
    connect(SplashScreenTimeout, &QCheckBox::toggled, this, &TMainForm::Validate);
    OnExit(SplashScreenBitmap, [this] { SplashScreenBitmapExit(); });
    connect(SplashScreenBrowse, &QPushButton::clicked, this, &TMainForm::SplashScreenBrowseClick);
    return SplashScreen;
}

void TMainForm::SplashScreenBitmapExit() { RefreshSplashPreview(); }

void TMainForm::SplashScreenBrowseClick() {
    if (!RunFileDialog(OpenSplashDialog))
        return;
    const std::string chosen = OpenSplashDialog->selectedFiles().constFirst().toStdString();
    WriteCurrentDir(std::string(FolderOf(chosen)));
    SplashScreenBitmap->setText(QString::fromStdString(chosen));
    RefreshSplashPreview();
}

}  // namespace corvane::editor
