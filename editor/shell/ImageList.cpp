#include "editor/shell/ImageList.h"

#include <QApplication>
#include <QStyle>

namespace corvane::editor {

namespace {

QIcon Standard(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

// A greyed copy, for pages that do not apply to the project as it stands.
QIcon Greyed(const QIcon& icon) {
    QIcon greyed;
    for (const QSize& size : icon.availableSizes())
        greyed.addPixmap(icon.pixmap(size, QIcon::Disabled));
    return greyed;
}

}  // namespace

QIcon CommandImage(int index) {
    switch (index) {
    case 0: return Standard(QStyle::SP_FileIcon);
    case 1: return Standard(QStyle::SP_DialogOpenButton);
    case 2: return Standard(QStyle::SP_DialogSaveButton);
    case 3: return Standard(QStyle::SP_MediaPlay);
    case 4: return Standard(QStyle::SP_DialogHelpButton);
    case 5: return Standard(QStyle::SP_FileLinkIcon);
    case 6: return Standard(QStyle::SP_FileDialogNewFolder);
    case 7: return Standard(QStyle::SP_ArrowDown);
    default: return {};
    }
}

QIcon ProjectImage(int index) {
    switch (index) {
    case 0: return Standard(QStyle::SP_DirHomeIcon);
    case 1: return Standard(QStyle::SP_ComputerIcon);
    case 2: return Standard(QStyle::SP_DriveHDIcon);
    case 3: return Standard(QStyle::SP_FileDialogDetailedView);
    case 4: return Standard(QStyle::SP_BrowserReload);
    case 5: return Standard(QStyle::SP_DesktopIcon);
    case 6: return Standard(QStyle::SP_FileDialogInfoView);
    case 7: return Standard(QStyle::SP_MessageBoxInformation);
    case 8: return Greyed(ProjectImage(4));
    case 9: return Greyed(ProjectImage(5));
    case 10: return Standard(QStyle::SP_FileDialogContentsView);
    case 11: return Standard(QStyle::SP_DirIcon);
    default: return {};
    }
}

}  // namespace corvane::editor
