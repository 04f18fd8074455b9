#include "editor/shell/ImageList.h"

#include <QApplication>
#include <QStyle>

namespace corvane::editor {

namespace {

QIcon Standard(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

// A greyed copy, for pages that do not apply to the project as it stands.
QIcon Greyed(const QIcon& icon) {
    QIcon greyed;
    for (const QSize& size : icon.availableSizes()) greyed.addPixmap(icon.pixmap(size, QIcon::Disabled));
    return greyed;
}

}  // namespace

QIcon CommandImage(CommandImageIndex image) {
    switch (image) {
    case NewProjectImage:
        return Standard(QStyle::SP_FileIcon);
    case OpenProjectImage:
        return Standard(QStyle::SP_DialogOpenButton);
    case SaveProjectImage:
        return Standard(QStyle::SP_DialogSaveButton);
    case GenerateImage:
        return Standard(QStyle::SP_MediaPlay);
    case HelpImage:
        return Standard(QStyle::SP_DialogHelpButton);
    case RecentProjectImage:
        return Standard(QStyle::SP_FileLinkIcon);
    case WizardImage:
        return Standard(QStyle::SP_FileDialogNewFolder);
    case ImportJarImage:
        return Standard(QStyle::SP_ArrowDown);
    }
    return {};
}

QIcon ProjectImage(TreeImage image) {
    switch (image) {
    case ProjectTreeImage:
        return Standard(QStyle::SP_DirHomeIcon);
    case ExecutableTreeImage:
        return Standard(QStyle::SP_ComputerIcon);
    case JavaRuntimeTreeImage:
        return Standard(QStyle::SP_DriveHDIcon);
    case ApplicationTreeImage:
        return Standard(QStyle::SP_FileDialogDetailedView);
    case ServiceTreeImage:
        return Standard(QStyle::SP_BrowserReload);
    case SplashScreenTreeImage:
        return Standard(QStyle::SP_DesktopIcon);
    case VersionTreeImage:
        return Standard(QStyle::SP_FileDialogInfoView);
    case MessagesTreeImage:
        return Standard(QStyle::SP_MessageBoxInformation);
    case ServiceOffTreeImage:
        return Greyed(ProjectImage(ServiceTreeImage));
    case SplashScreenOffTreeImage:
        return Greyed(ProjectImage(SplashScreenTreeImage));
    case ManifestTreeImage:
        return Standard(QStyle::SP_FileDialogContentsView);
    case ClasspathTreeImage:
        return Standard(QStyle::SP_DirIcon);
    }
    return {};
}

}  // namespace corvane::editor
