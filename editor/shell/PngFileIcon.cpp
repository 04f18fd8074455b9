/*
 * Builds icons from PNG files that hold one size each, reading a file only when its size is first
 * wanted. The engine picks a size in Image, and Read loads it and keeps the pixmap for later
 * requests.
 */
#include "editor/shell/PngFileIcon.h"

#include <map>
#include <utility>

#include <QImageReader>
#include <QPixmap>

#include "editor/shell/LazyIconEngine.h"

namespace corvane::editor {

namespace {

class PngFileIconEngine final : public LazyIconEngine {
public:
    PngFileIconEngine(QString file, std::vector<int> sizes, bool greyed)
        : file_(std::move(file)), sizes_(std::move(sizes)), greyed_(greyed) {}

    // The copy takes along the images read so far.
    QIconEngine* clone() const override { return new PngFileIconEngine(*this); }
    QString key() const override { return QStringLiteral("CorvanePngFileIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : sizes_) sizes << QSize(size, size);
        return sizes;
    }

protected:
    QPixmap Image(const QSize& wanted) override {
        if (sizes_.empty()) return {};
        // The sizes must be in ascending order: the first that covers the request wins, so 20 by
        // 20 out of {16, 24, 32} gets 24. Beyond the largest, the last one is used.
        for (const int size : sizes_)
            if (size >= wanted.width() && size >= wanted.height()) return Read(size);
        return Read(sizes_.back());
    }

    QIcon::Mode ShownMode(QIcon::Mode mode) const override { return greyed_ ? QIcon::Disabled : mode; }

private:
    const QPixmap& Read(int size) {
        // A failed read leaves a null pixmap in the map, so that file is not tried again. Map
        // entries stay put, which keeps the returned reference valid.
        auto [image, added] = read_.try_emplace(size);
        if (added) {
            // Named, not found by content: finding it loads every image plugin installed.
            QImageReader reader(file_.arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            image->second = QPixmap::fromImageReader(&reader);
        }
        return image->second;
    }

    QString file_;
    std::vector<int> sizes_;
    bool greyed_;
    std::map<int, QPixmap> read_;
};

}  // namespace

QIcon PngFileIcon(const QString& file, std::vector<int> sizes, bool greyed) {
    return QIcon(new PngFileIconEngine(file, std::move(sizes), greyed));
}

}  // namespace corvane::editor
