/*
 * Checks whether project files open with this very program, and registers it as their default
 * application for the current user when asked to. The check follows the path a desktop would take:
 * the type must be declared, a default entry found, and that entry's program resolved to a real
 * file, which is compared with the running one. Registering writes the type package, the desktop
 * entry and the default list, then runs the desktop's own tools. AskFileAssociation joins the
 * user's answer to that work and keeps the choice about asking again.
 */
#include "editor/shell/FileAssociation.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include "editor/shell/DesktopFiles.h"
#include "editor/pages/MessageBoxes.h"
#include "editor/shell/MimeAppsList.h"
#include "editor/shell/Preferences.h"
#include "editor/shell/TFileAssocDialog.h"

namespace corvane::editor {

namespace {

// The longest wait for each tool, in milliseconds; the calling thread is blocked meanwhile.
constexpr int ToolTimeoutMs = 30000;

QString MimePackagePath(const QString& dataFolder) {
    return dataFolder + QStringLiteral("/mime/packages/") + QString::fromLatin1(MimePackageFileName);
}

QString DesktopEntryPath(const QString& dataFolder, const QString& id) {
    return dataFolder + QStringLiteral("/applications/") + id;
}

std::optional<QString> ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// The user's folder first, then the system's.
QStringList DataFolders() { return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation); }

// The whole text is compared, so an installed package with different content counts as unknown and
// leads to a new registration. A file that cannot be read is no match, and the next folder is
// tried.
bool ProjectTypeKnown() {
    const QString package = MimePackageText();
    for (const QString& folder : DataFolders())
        if (ReadText(MimePackagePath(folder)) == package) return true;
    return false;
}

// The mimeapps.list files in the order the desktop consults them, the
// desktop-specific ones first in each folder.
QStringList MimeAppsLists() {
    // With XDG_CURRENT_DESKTOP set to "ubuntu:GNOME", each folder is asked for
    // ubuntu-mimeapps.list, then gnome-mimeapps.list, then mimeapps.list, before the next folder
    // is looked at.
    QStringList desktops;
    for (const QString& name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        desktops << name.toLower() + QStringLiteral("-mimeapps.list");
    desktops << QStringLiteral("mimeapps.list");
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (const QString& folder : DataFolders()) folders << folder + QStringLiteral("/applications");
    QStringList lists;
    for (const QString& folder : folders)
        for (const QString& name : desktops) lists << folder + QLatin1Char('/') + name;
    return lists;
}

// The first place that holds the desktop entry `id`.
std::optional<QString> FindDesktopEntry(const QString& id) {
    for (const QString& folder : DataFolders())
        if (QFileInfo::exists(DesktopEntryPath(folder, id))) return DesktopEntryPath(folder, id);
    return std::nullopt;
}

// The type's default application: the first installed entry a mimeapps.list
// names; without any, our own entry when the desktop has one.
std::optional<QString> DefaultEntryFor(const QString& mimeType) {
    for (const QString& list : MimeAppsLists()) {
        const auto text = ReadText(list);
        if (!text) continue;
        // An id whose desktop entry is not installed is passed over, and the search goes on with
        // the next id and then the next list.
        for (const QString& id : MimeAppsList(*text).Defaults(mimeType))
            if (auto entry = FindDesktopEntry(id)) return entry;
    }
    return FindDesktopEntry(QString::fromLatin1(DesktopEntryId));
}

// The program the desktop entry at `path` starts, with links resolved; empty
// when the entry is hidden or names no program that exists.
QString EntryProgram(const QString& path) {
    const auto text = ReadText(path);
    if (!text) return {};
    // Keys count only inside the [Desktop Entry] group; an Exec line of another group, such as an
    // action's, would name the wrong command.
    bool inEntry = false;
    QString exec;
    for (const QString& line : text->split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')))
            inEntry = trimmed == QStringLiteral("[Desktop Entry]");
        else if (inEntry && trimmed.startsWith(QStringLiteral("Hidden=")) && trimmed.mid(7).trimmed() == "true")
            return {};
        else if (inEntry && trimmed.startsWith(QStringLiteral("Exec=")))
            exec = trimmed.mid(5);
    }
    QString program = ExecProgram(exec);
    // A bare name such as "java" is looked up in PATH, and if it is not found the result stays
    // empty.
    if (!program.isEmpty() && !QFileInfo(program).isAbsolute()) program = QStandardPaths::findExecutable(program);
    // canonicalFilePath gives an empty string for a file that does not exist, which makes a stale
    // entry look like one without a program.
    return program.isEmpty() ? QString() : QFileInfo(program).canonicalFilePath();
}

// Returns an empty string on success and otherwise a message that begins with the path. QSaveFile
// replaces the target only on commit, so a failed write leaves the earlier file as it was.
QString WriteText(const QString& path, const QString& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return path + QStringLiteral(": the folder cannot be created");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        return path + QStringLiteral(": ") + file.errorString();
    return {};
}

// The desktop's caches follow the files through these tools; a desktop
// without them reads the files directly.
void RunIfInstalled(const QString& tool, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // With all three streams on the null device, a tool cannot wait for input or print into the
    // editor's own output.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // The exit code is not looked at. A tool still running after the wait is killed when the
    // QProcess goes out of scope.
    process.waitForFinished(ToolTimeoutMs);
}

// Holds the wait cursor for a scope. Qt keeps override cursors on a stack, so each set needs
// exactly one restore; a copy would restore twice, hence no copying.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

QString ProgramFile() { return QCoreApplication::applicationFilePath(); }

bool CheckFileAssociation() {
    if (!ProjectTypeKnown()) return false;
    const auto entry = DefaultEntryFor(ProjectMimeType());
    if (!entry) return false;
    const QString program = EntryProgram(*entry);
    // Both sides are canonical paths, so starting the program through a link still matches. The
    // empty test is needed because two unresolved paths would otherwise compare equal.
    return !program.isEmpty() && program == QFileInfo(ProgramFile()).canonicalFilePath();
}

QString WriteFileAssociation() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString desktopId = QString::fromLatin1(DesktopEntryId);
    const QString mimeApps =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mimeapps.list");
    // Starts from the user's present list, or from an empty text when there is none.
    MimeAppsList defaults(ReadText(mimeApps).value_or(QString()));
    defaults.SetDefault(ProjectMimeType(), desktopId);

    // Each write runs only if the one before succeeded, and the default list comes last, so it
    // never names an entry that could not be written. Files already written stay after a later
    // failure.
    QString error = WriteText(MimePackagePath(data), MimePackageText());
    if (error.isEmpty()) error = WriteText(DesktopEntryPath(data, desktopId), DesktopEntryText(ProgramFile()));
    if (error.isEmpty()) error = WriteText(mimeApps, defaults.Text());
    if (!error.isEmpty()) return error;

    // The tools read the files written above, so they run only once all three are in place.
    RunIfInstalled(QStringLiteral("update-mime-database"), {data + QStringLiteral("/mime")});
    RunIfInstalled(QStringLiteral("update-desktop-database"), {data + QStringLiteral("/applications")});
    RunIfInstalled(QStringLiteral("xdg-mime"), {QStringLiteral("default"), desktopId, ProjectMimeType()});
    return {};
}

void AskFileAssociation(QWidget* owner) {
    TFileAssocDialog dialog(owner);
    const bool yes = dialog.exec() == QDialog::Accepted;
    // Stored after a refusal too, since this setting decides whether the next start checks at all.
    WriteBoolSetting("CheckAssociation", !dialog.DontAskAgain());
    if (!yes) return;
    QString error;
    {
        // The block ends the wait cursor before the error box appears, so the user gets the normal
        // pointer to answer it.
        const WaitCursor waiting;
        error = WriteFileAssociation();
    }
    if (!error.isEmpty()) ShowError(owner, QStringLiteral("The file association could not be created.\n\n") + error);
}

}  // namespace corvane::editor
