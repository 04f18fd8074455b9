#include "editor/shell/FileIcon.h"

#include <map>
#include <utility>

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "editor/shell/ReadImage.h"

namespace corvane::editor {

namespace {

// Reads a file only when the icon is first drawn or asked for at a size, and
// only the file of that size: Qt's own icons read every image they are given
// as soon as they are made. The modes other than Normal are derived from the
// normal image as the style derives them.
class FileIconEngine final : public QIconEngine {
public:
    // Reads the file named, which holds the image at the size given.
    using ReadFile = QPixmap (*)(const QString& file, int size);

    FileIconEngine(ReadFile read, QString file, std::vector<int> sizes, bool greyed)
        : read_(read), file_(std::move(file)), sizes_(std::move(sizes)), greyed_(greyed) {}

    QIconEngine* clone() const override { return new FileIconEngine(*this); }
    QString key() const override { return QStringLiteral("CorvaneFileIcon"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : sizes_) sizes << QSize(size, size);
        return sizes;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `wanted` is in device pixels: QIcon passes the size times `scale` (Qt 6.4).
    QPixmap scaledPixmap(const QSize& wanted, QIcon::Mode mode, QIcon::State, qreal scale) override {
        QPixmap picture = Image(wanted);
        if (picture.isNull()) return picture;
        // An icon is never drawn larger than its image, only smaller.
        if (picture.width() > wanted.width() || picture.height() > wanted.height())
            picture = picture.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Greyed: for what does not apply as things stand, in every mode.
        if (const QIcon::Mode shown = greyed_ ? QIcon::Disabled : mode; shown != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(shown, picture, &option);
        }
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QPixmap picture = Image(size);
        if (picture.isNull()) return {};
        return picture.width() > size.width() || picture.height() > size.height()
                   ? picture.size().scaled(size, Qt::KeepAspectRatio)
                   : picture.size();
    }

private:
    // The image that serves `wanted` device pixels: one at least that large
    // when there is one, else the largest.
    QPixmap Image(const QSize& wanted) {
        if (sizes_.empty()) return {};
        for (const int size : sizes_)
            if (size >= wanted.width() && size >= wanted.height()) return Read(size);
        return Read(sizes_.back());
    }

    const QPixmap& Read(int size) {
        auto [image, added] = images_.try_emplace(size);
        if (added) image->second = read_(file_.arg(size), size);
        return image->second;
    }

    ReadFile read_;
    QString file_;
    std::vector<int> sizes_;
    bool greyed_;
    std::map<int, QPixmap> images_;
};

// A PNG file says its size itself.
QPixmap ReadPngFile(const QString& file, int) { return ReadPng(file); }

}  // namespace

QIcon PngFileIcon(const QString& file, std::vector<int> sizes, bool greyed) {
    return QIcon(new FileIconEngine(ReadPngFile, file, std::move(sizes), greyed));
}

QIcon RgbaResourceIcon(const QString& file, std::vector<int> sizes, bool greyed) {
    return QIcon(new FileIconEngine(ReadRgbaResource, file, std::move(sizes), greyed));
}

}  // namespace corvane::editor
