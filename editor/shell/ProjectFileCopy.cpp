/*
 * Copies one file into a project folder, asking before it replaces different content.
 * CopyToProjectFolder first settles what happens to an existing file of that name, then CopyFile
 * does the work under a progress dialog, and its result decides between a message, silence and the
 * value returned.
 */
#include "editor/shell/ProjectFileCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include "editor/pages/MessageBoxes.h"

namespace corvane::editor {

namespace {

constexpr qint64 BlockSize = 1 << 20;
constexpr int ProgressDelayMs = 500;

enum class CopyResult { Copied, Cancelled, Failed };

bool SameContent(const QString& first, const QString& second) {
    QFile a(first);
    QFile b(second);
    // Unequal sizes settle it without reading. A file that cannot be opened counts as different,
    // so the user is asked.
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) return false;
    while (!a.atEnd())
        if (a.read(BlockSize) != b.read(BlockSize)) return false;
    return true;
}

// Block by block into a file that replaces the target only when complete.
CopyResult CopyFile(const QString& source, const QString& target, QWidget* owner) {
    QFile input(source);
    // Data goes to a temporary file until commit; each return before that leaves an existing
    // target untouched.
    QSaveFile output(target);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly)) return CopyResult::Failed;
    const qint64 size = input.size();
    QProgressDialog progress(QStringLiteral("Copying %1 ...").arg(QFileInfo(source).fileName()),
                             QStringLiteral("&Cancel"), 0, 1000, owner);
    progress.setWindowTitle(QStringLiteral("Copying"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressDelayMs);
    // An empty source skips the loop, and with it the division by size, and is committed as an
    // empty file.
    for (qint64 copied = 0; copied < size;) {
        const QByteArray block = input.read(BlockSize);
        // An empty block before the end means that reading failed or the file shrank.
        if (block.isEmpty() || output.write(block) != block.size()) return CopyResult::Failed;
        copied += block.size();
        // Progress counts in thousandths: the first block of a 3 MiB file gives 333. With a modal
        // dialog, setValue also handles pending events, which lets a click on Cancel reach the
        // check below.
        progress.setValue(static_cast<int>(copied * 1000 / size));
        if (progress.wasCanceled()) {
            output.cancelWriting();
            return CopyResult::Cancelled;
        }
    }
    return output.commit() ? CopyResult::Copied : CopyResult::Failed;
}

}  // namespace

bool CopyToProjectFolder(const std::string& source, const std::string& folder, QWidget* owner) {
    const QString from = QString::fromStdString(source);
    const QFileInfo target(QDir(QString::fromStdString(folder)), QFileInfo(from).fileName());
    if (target.exists()) {
        if (SameContent(from, target.filePath())) return true;
        const auto answer =
            AskConfirmation(owner,
                            QStringLiteral("The project folder already contains a different file named \"%1\".\n\n"
                                           "Would you like to replace it with %2?")
                                .arg(target.fileName(), from),
                            QMessageBox::Yes | QMessageBox::No);
        // Keeping the old file counts as success, unlike a cancelled copy, which returns false
        // without a message.
        if (answer != QMessageBox::Yes) return true;  // the user keeps the file the folder has
    }
    // A missing source or a folder fails here, before any progress dialog is made.
    const CopyResult result = QFileInfo(from).isFile() ? CopyFile(from, target.filePath(), owner) : CopyResult::Failed;
    if (result == CopyResult::Failed) ShowError(owner, QStringLiteral("File copy unsuccessful: %1").arg(from));
    return result == CopyResult::Copied;
}

}  // namespace corvane::editor
