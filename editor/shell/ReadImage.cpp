#include "editor/shell/ReadImage.h"

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtGlobal>

namespace corvane::editor {

QPixmap ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImageReader(&reader);
}

QPixmap ReadRgbaResource(const QString& resource, int size) {
    constexpr qsizetype BytesPerPixel = 4;  // R, G, B, A
    // The resource's own bytes, as it is stored uncompressed.
    QByteArray pixels = QResource(resource).uncompressedData();
    const qsizetype bytesPerLine = BytesPerPixel * size;
    if (size <= 0 || pixels.size() != bytesPerLine * size) return {};
    // QImage reads them as 32-bit words; a resource lies wherever rcc packed it.
    if (reinterpret_cast<quintptr>(pixels.constData()) % alignof(quint32) != 0) pixels.detach();
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, bytesPerLine,
                       QImage::Format_RGBA8888_Premultiplied);
    return QPixmap::fromImage(image);
}

}  // namespace corvane::editor
