/*
 * Builds file URLs into the HTML manual and shows them in a help window, after checking that the
 * page exists on disk.
 */
#include "editor/shell/Manual.h"

#include <QFileInfo>

#include "editor/pages/MessageBoxes.h"
#include "editor/shell/ManualSections.h"
#include "editor/shell/PageTable.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/THelpForm.h"

namespace corvane::editor {

QUrl ManualUrl(const char* file, const char* anchor) {
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(ProgramFolder()) + QLatin1String("/") +
                                   QLatin1String(ManualFolder) + QLatin1String("/") + QLatin1String(file));
    if (anchor != nullptr) url.setFragment(QLatin1String(anchor));
    return url;
}

QUrl PageHelpUrl(int pageIndex) {
    // An index of -1, which a QStackedWidget without pages gives, also leads to the contents.
    if (pageIndex < 0 || pageIndex >= PageCount) return ManualUrl(ManualContents);
    return ManualUrl(ManualPagesFile, PageTable()[static_cast<std::size_t>(pageIndex)].manualSection);
}

void OpenManual(QWidget* parent, const QUrl& url) {
    // toLocalFile() leaves out the fragment, so the check below sees the bare file path.
    const QString file = url.toLocalFile();
    if (!QFileInfo(file).isFile()) {
        ShowError(parent, QStringLiteral("The manual was not found:\n%1").arg(file));
        return;
    }
    // One help window per main window, made when first asked for.
    QWidget* owner = parent->window();
    // Found by object name among direct children, so another main window's help is not taken.
    auto* help = owner->findChild<THelpForm*>(QStringLiteral("HelpForm"), Qt::FindDirectChildrenOnly);
    if (!help) help = new THelpForm(owner);
    help->ShowPage(url);
}

}  // namespace corvane::editor
