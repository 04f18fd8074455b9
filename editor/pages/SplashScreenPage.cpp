/*
 * Edits the splash screen's title, bitmap and hide rules, with a preview of the picture. Both ways
 * to name a bitmap, leaving the text field and choosing a file, end in RefreshSplashPreview, which
 * empties the field if the preview fails. LoadControls sets defaults first and lets the project's
 * values replace them for graphical applications; Store writes under the matching check of the
 * host. The timeout is one number in the project but a box and a spin box on the page, with 0
 * stored for an unticked box.
 */
#include "editor/pages/SplashScreenPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/project/Project.h"
#include "core/project/ProjectEnums.h"
#include "editor/pages/ControlValues.h"
#include "editor/pages/FileDialogs.h"
#include "editor/pages/FilePreview.h"
#include "editor/pages/PageHost.h"
#include "editor/pages/PageWidgets.h"
#include "editor/pages/ProjectPaths.h"
#include "editor/pages/WidgetEvents.h"

namespace corvane::editor {

namespace {

constexpr const char* DefaultSplashTitle = "Loading application...";
constexpr int DefaultSplashTimeout = 5;

}  // namespace

SplashScreenPage::SplashScreenPage(PageHost& host)
    : ProjectPage("SplashScreen", QStringLiteral("Splash Screen"), host),
      OpenSplashDialog(this, "OpenSplashDialog", QStringLiteral("Open bitmap file"), QStringLiteral("Bitmap (*.bmp)"),
                       QFileDialog::ExistingFile, QFileDialog::AcceptOpen) {
    SplashScreenTitle = Named(new QLineEdit, "SplashScreenTitle");
    SplashScreenBitmap = Named(new QLineEdit, "SplashScreenBitmap");
    SplashScreenBrowse = NewBrowseButton("SplashScreenBrowse");
    SplashScreenWatch = Named(new QCheckBox(QStringLiteral("Hide splash screen &when application displays a window")),
                              "SplashScreenWatch");
    SplashScreenTimeout = Named(new QCheckBox(QStringLiteral("Hide splash screen &after")), "SplashScreenTimeout");
    SplashScreenTimeoutSecs = Named(new QSpinBox, "SplashScreenTimeoutSecs");
    // Starts at 1 because Store keeps 0 for a timeout that is switched off.
    SplashScreenTimeoutSecs->setRange(1, 999);
    SplashScreenTimeoutSecs->setValue(DefaultSplashTimeout);
    SplashScreenPreview = Named(new QLabel, "SplashScreenPreview");
    SplashScreenPreview->setAlignment(Qt::AlignCenter);
    SplashScreenPreview->setMinimumSize(200, 120);

    AddLabelled(Body(), new QLabel(QStringLiteral("Splash screen title (eg. \"Loading application...\"):")),
                SplashScreenTitle);
    auto* bitmapLabel = new QLabel(QStringLiteral("Bitmap file:"));
    bitmapLabel->setBuddy(SplashScreenBitmap);
    Body()->addWidget(bitmapLabel);
    Body()->addLayout(NewRow({SplashScreenBitmap, SplashScreenBrowse}));
    Body()->addWidget(new QLabel(QStringLiteral("How long should the splash screen be displayed?")));
    Body()->addWidget(SplashScreenWatch);
    Body()->addLayout(
        NewRow({SplashScreenTimeout, SplashScreenTimeoutSecs, new QLabel(QStringLiteral("seconds")), nullptr}));

    auto* preview = new QGroupBox(QStringLiteral("Preview"));
    auto* previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(SplashScreenPreview);
    Body()->addWidget(preview, 1);

    // The title and the two boxes notify too, so editing only them marks the project modified.
    NotifyOn(SplashScreenBitmap, SplashScreenTimeoutSecs, SplashScreenTitle, SplashScreenWatch, SplashScreenTimeout);
    OnExit(SplashScreenBitmap, [this] { SplashScreenBitmapExit(); });
    connect(SplashScreenBrowse, &QPushButton::clicked, this, &SplashScreenPage::SplashScreenBrowseClick);
}

// Does not draw the preview; that takes a call to RefreshSplashPreview once the bitmap text is in.
void SplashScreenPage::LoadControls(const Project& project) {
    SplashScreenBitmap->clear();
    SplashScreenTitle->setText(QString::fromLatin1(DefaultSplashTitle));
    SplashScreenWatch->setChecked(true);
    SplashScreenTimeout->setChecked(true);
    // Comes before the check of the application kind, so stored seconds show whatever the kind. A
    // stored 12 gives 12, 0 gives the default of 5, and the spin box limits 1500 to 999.
    SplashScreenTimeoutSecs->setValue(project.SplashScreenTimeout != 0 ? project.SplashScreenTimeout
                                                                       : DefaultSplashTimeout);
    if (project.ApplicationType != ApplicationKind::Graphical) return;
    SetText(SplashScreenBitmap, project.SplashScreenBitmap);
    SetText(SplashScreenTitle, project.SplashScreenTitle);
    SetFlag(SplashScreenWatch, project.SplashScreenWatch);
    SetFlag(SplashScreenTimeout, project.SplashScreenTimeout);
}

std::string SplashScreenPage::BitmapText() const { return TextOf(SplashScreenBitmap); }

void SplashScreenPage::Store(Project& project) const {
    if (!Host().IsGraphicalApplication()) return;
    project.SplashScreenBitmap = TextOf(SplashScreenBitmap);
    project.SplashScreenTitle = TextOf(SplashScreenTitle);
    project.SplashScreenWatch = Flag(SplashScreenWatch);
    // Unticking the box drops the seconds: with 30 in the spin box 0 is stored, and the next load
    // shows 5.
    project.SplashScreenTimeout = SplashScreenTimeout->isChecked() ? SplashScreenTimeoutSecs->value() : 0;
}

void SplashScreenPage::RefreshSplashPreview() {
    // The clear emits textChanged, so outside a load the rejected name also counts as a change
    // through Notify.
    if (!ShowPicturePreview(SplashScreenPreview, LocatePageFile(Host(), TextOf(SplashScreenBitmap))))
        SplashScreenBitmap->clear();  // not a picture: the field empties itself, without a message
}

void SplashScreenPage::SplashScreenBitmapExit() { RefreshSplashPreview(); }

void SplashScreenPage::SplashScreenBrowseClick() {
    // A dialog closed without a choice leaves the field and the remembered folder as they were.
    if (!RunFileDialog(OpenSplashDialog.Get(), Host().BrowseFolder())) return;
    const std::string chosen = ChosenPath(OpenSplashDialog.Get());
    // FolderOf returns a view into `chosen`; the copy is a string that stands on its own.
    Host().RememberBrowseFolder(std::string(FolderOf(chosen)));
    SetText(SplashScreenBitmap, chosen);
    // Setting the text from code is not an exit from the field, so the preview has to be refreshed
    // by hand.
    RefreshSplashPreview();
}

}  // namespace corvane::editor
