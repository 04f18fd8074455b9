// The icon and splash previews of the Executable and Splash Screen pages.
#include <optional>

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "editor/pages/ProjectPaths.h"
#include "editor/shell/TMainForm.h"
#include "platform/Files.h"

namespace corvane::editor {

namespace {

constexpr int IconSize = 48;
const QSize SplashPreviewLimit(360, 240);

// The file a page field names, found as the validation finds it: relative to
// the project's folder, or absolute.
std::optional<QString> Locate(const TMainForm& form, const QLineEdit* field) {
    const std::string text = field->text().toStdString();
    if (text.empty() || !form.EnterFileFolder(text))
        return std::nullopt;
    return QString::fromStdString(platform::FullPath(std::string(FileNamePart(text))));
}

// Identifies the file content a preview shows: a preview whose file has the
// same path, size and write time is already on screen, so typing elsewhere
// does not decode the picture again.
QString ContentKey(const QString& path) {
    const auto attributes = platform::GetFileAttributes(path.toStdString());
    if (!attributes)
        return {};
    return path + QLatin1Char('|') + QString::number(attributes->size) + QLatin1Char('|') +
           QString::number(attributes->lastWriteTime);
}

bool AlreadyShown(const QLabel* preview, const QString& key) {
    return !key.isEmpty() && !preview->pixmap().isNull() && preview->property("contentKey").toString() == key;
}

void Show(QLabel* preview, const QPixmap& pixmap, const QString& key) {
    preview->setPixmap(pixmap);
    preview->setProperty("contentKey", key);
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
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            continue;
        const auto distance = [](const QImage& candidate) { return std::abs(candidate.width() - IconSize); };
        if (best.isNull() || distance(image) < distance(best) ||
            (distance(image) == distance(best) && image.depth() > best.depth()))
            best = image;
    }
    return best;
}

}  // namespace

void TMainForm::RefreshIconPreview() {
    const std::optional<QString> path = Locate(*this, AppIcon);
    const QString key = path ? ContentKey(*path) : QString();
    if (AlreadyShown(IconImage, key) && Readable(*path))
        return;
    IconImage->clear();
    if (!path || !Readable(*path))
        return;
    const QImage icon = ReadIcon(*path);
    if (icon.isNull()) {
        AppIcon->clear();  // not an icon: the field empties itself, without a message
        return;
    }
    Show(IconImage, QPixmap::fromImage(icon.scaled(IconSize, IconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
         key);
}

void TMainForm::RefreshSplashPreview() {
    const std::optional<QString> path = Locate(*this, SplashScreenBitmap);
    const QString key = path ? ContentKey(*path) : QString();
    if (AlreadyShown(SplashScreenPreview, key) && Readable(*path))
        return;
    SplashScreenPreview->clear();
    if (!path || !Readable(*path))
        return;
    QImage picture = QImageReader(*path).read();
    if (picture.isNull()) {
        SplashScreenBitmap->clear();  // not a picture
        return;
    }
    if (picture.width() > SplashPreviewLimit.width() || picture.height() > SplashPreviewLimit.height())
        picture = picture.scaled(SplashPreviewLimit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Show(SplashScreenPreview, QPixmap::fromImage(picture), key);
}

}  // namespace corvane::editor
