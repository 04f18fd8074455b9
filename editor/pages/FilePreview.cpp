/*
 * Turns the text of a page field into a file path and shows that file's image in a label. Icons
 * and pictures share one path through ShowPreview and differ only in the reader handed to it. What
 * is remembered between calls lives on the label itself, as its pixmap and its contentKey
 * property. A true result also covers a missing or unreadable file; false means that a readable
 * file gave no image.
 */
#include "editor/pages/FilePreview.h"

#include <cstdlib>
#include <functional>

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "editor/pages/PageHost.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

constexpr int IconSize = 48;
const QSize PicturePreviewLimit(360, 240);

// Identifies the file content a preview shows: a preview whose file has the
// same path, size and write time is already on screen, so typing elsewhere
// does not decode the picture again.
QString ContentKey(const QString& path) {
    const auto attributes = platform::GetFileAttributes(path.toStdString());
    if (!attributes) return {};
    return path + QLatin1Char('|') + QString::number(attributes->size) + QLatin1Char('|') +
           QString::number(attributes->lastWriteTime);
}

bool AlreadyShown(const QLabel* preview, const QString& key) {
    // The pixmap test is needed because ShowPreview clears the picture but leaves the old
    // contentKey in place; without it, a file that vanished and came back unchanged would count as
    // shown on a blank label.
    return !key.isEmpty() && !preview->pixmap().isNull() && preview->property("contentKey").toString() == key;
}

bool Readable(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

// The image of an icon file nearest to 48 by 48 (an icon file may hold several).
QImage ReadIcon(const QString& path) {
    QImageReader reader(path, "ico");
    reader.setAutoDetectImageFormat(false);
    QImage best;
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i)) break;
        const QImage image = reader.read();
        if (image.isNull()) continue;
        const auto distance = [](const QImage& candidate) { return std::abs(candidate.width() - IconSize); };
        // Only widths are compared: 32 and 64 are both 16 away from 48, so the greater depth
        // decides, and on equal depth the earlier image stays.
        if (best.isNull() || distance(image) < distance(best) ||
            (distance(image) == distance(best) && image.depth() > best.depth()))
            best = image;
    }
    return best;
}

QImage ReadIconPreview(const QString& path) {
    const QImage icon = ReadIcon(path);
    return icon.isNull() ? icon : icon.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage ReadPicturePreview(const QString& path) {
    const QImage picture = QImageReader(path).read();
    // A 720 by 240 picture becomes 360 by 120; a null picture has width 0 and passes through as
    // null.
    if (picture.width() > PicturePreviewLimit.width() || picture.height() > PicturePreviewLimit.height())
        return picture.scaled(PicturePreviewLimit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

bool ShowPreview(QLabel* preview, const std::optional<QString>& path,
                 const std::function<QImage(const QString&)>& read) {
    const QString key = path ? ContentKey(*path) : QString();
    // Matching attributes do not prove that the file can still be opened, so an unreadable one
    // falls through and the label is cleared.
    if (AlreadyShown(preview, key) && Readable(*path)) return true;
    preview->clear();
    if (!path || !Readable(*path)) return true;
    const QImage image = read(*path);
    if (image.isNull()) return false;
    preview->setPixmap(QPixmap::fromImage(image));
    preview->setProperty("contentKey", key);
    return true;
}

}  // namespace

std::optional<QString> LocatePageFile(const PageHost& host, const std::string& text) {
    if (text.empty()) return std::nullopt;
    return QString::fromStdString(platform::NativePath(host.ResolvePageFile(text)));
}

bool ShowIconPreview(QLabel* preview, const std::optional<QString>& path) {
    return ShowPreview(preview, path, ReadIconPreview);
}

bool ShowPicturePreview(QLabel* preview, const std::optional<QString>& path) {
    return ShowPreview(preview, path, ReadPicturePreview);
}

}  // namespace corvane::editor
