#include "editor/shell/LauncherStart.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace corvane::editor {

QString WineProgram() { return QStandardPaths::findExecutable(QStringLiteral("wine")); }

bool IsWindows64() { return !WineProgram().isEmpty(); }

QString NoLauncherHostReason() {
    return QStringLiteral("Wine was not found on PATH, so a Windows launcher cannot be started on this system.");
}

bool StartLauncher(const std::string& exePath) {
    const QString wine = WineProgram();
    const QFileInfo launcher(QString::fromStdString(exePath));
    // Wine itself would start and only then find no file; check first so the
    // user gets the editor's message.
    if (wine.isEmpty() || !launcher.isFile()) return false;
    return QProcess::startDetached(wine, {launcher.absoluteFilePath()}, launcher.absolutePath());
}

}  // namespace corvane::editor
