#include "editor/shell/ImageList.h"

#include "editor/shell/StyleIcon.h"

namespace corvane::editor {

namespace {

QStyle::StandardPixmap CommandPixmap(CommandImageIndex image) {
    switch (image) {
    case NewProjectImage:
        return QStyle::SP_FileIcon;
    case OpenProjectImage:
        return QStyle::SP_DialogOpenButton;
    case SaveProjectImage:
        return QStyle::SP_DialogSaveButton;
    case GenerateImage:
        return QStyle::SP_MediaPlay;
    case HelpImage:
        return QStyle::SP_DialogHelpButton;
    case RecentProjectImage:
        return QStyle::SP_FileLinkIcon;
    case WizardImage:
        return QStyle::SP_FileDialogNewFolder;
    case ImportJarImage:
        return QStyle::SP_ArrowDown;
    }
    return QStyle::SP_CustomBase;
}

// The "off" images are the greyed pictures of their pages.
QStyle::StandardPixmap TreePixmap(TreeImage image) {
    switch (image) {
    case ProjectTreeImage:
        return QStyle::SP_DirHomeIcon;
    case ExecutableTreeImage:
        return QStyle::SP_ComputerIcon;
    case JavaRuntimeTreeImage:
        return QStyle::SP_DriveHDIcon;
    case ApplicationTreeImage:
        return QStyle::SP_FileDialogDetailedView;
    case ServiceTreeImage:
    case ServiceOffTreeImage:
        return QStyle::SP_BrowserReload;
    case SplashScreenTreeImage:
    case SplashScreenOffTreeImage:
        return QStyle::SP_DesktopIcon;
    case VersionTreeImage:
        return QStyle::SP_FileDialogInfoView;
    case MessagesTreeImage:
        return QStyle::SP_MessageBoxInformation;
    case ManifestTreeImage:
        return QStyle::SP_FileDialogContentsView;
    case ClasspathTreeImage:
        return QStyle::SP_DirIcon;
    }
    return QStyle::SP_CustomBase;
}

}  // namespace

QIcon CommandImage(CommandImageIndex image) { return StyleIcon(CommandPixmap(image)); }

QIcon ProjectImage(TreeImage image) {
    return StyleIcon(TreePixmap(image), image == ServiceOffTreeImage || image == SplashScreenOffTreeImage);
}

}  // namespace corvane::editor
