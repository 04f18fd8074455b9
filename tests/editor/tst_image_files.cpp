// The editor's images as its resources hold them: the raw pixels of every
// image at every size, and nothing else, stored uncompressed, draw exactly
// the PNG drawn beside them; raw pixels are read in their byte order, and a
// resource holding another number of bytes than its size needs draws nothing
// rather than garbage.
#include <QDir>
#include <QImage>
#include <QResource>

#include "EditorTestSupport.h"
#include "editor/images/ImageFiles.h"
#include "editor/shell/FileIcon.h"

using namespace corvane::editor;

namespace {

// An image's file with a %1 for the size, as the icons take it.
QString ImageFile(const char* pattern, const QString& name) { return QString::fromLatin1(pattern).arg(name); }

QString ImageResource(const QString& name) { return QStringLiteral(":/images/") + ImageFile(images::FileName, name); }

// The tests' CMakeLists.txt writes them, `bytes` long, named for 16 pixels.
constexpr int SizedPixels = 16;
constexpr int SizedBytes = SizedPixels * SizedPixels * 4;
QString SizedResource(int bytes) { return QStringLiteral(":/sized/%1-bytes-%2.rgba").arg(bytes); }

QImage Blank(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

class ImageFilesTest : public QObject {
    Q_OBJECT

private slots:
    void theResourcesAreTheImagesRawPixelsAlone() {
        QStringList expected;
        for (const char* name : images::Names)
            for (const int size : images::Sizes) expected << ImageFile(images::FileName, name).arg(size);
        expected.sort();
        QCOMPARE(QDir(QStringLiteral(":/images")).entryList(QDir::AllEntries, QDir::Name), expected);
    }

    void everyImageDrawsItsPng_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        for (const char* name : images::Names)
            for (const int size : images::Sizes) QTest::addRow("%s at %d", name, size) << QString(name) << size;
    }
    void everyImageDrawsItsPng() {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QResource stored(ImageResource(name).arg(size));
        QVERIFY(stored.isValid());
        QCOMPARE(stored.compressionAlgorithm(), QResource::NoCompression);
        const QImage png(QStringLiteral(CORVANE_EDITOR_IMAGES_DIR "/") + ImageFile(images::PngFileName, name).arg(size),
                         "png");
        QCOMPARE(png.size(), QSize(size, size));
        const QImage drawn = RgbaResourceIcon(ImageResource(name), {size}).pixmap(QSize(size, size), 1.0).toImage();
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 png.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    // Every pixel of the resource is the bytes "1234": R, G, B and A all differ.
    void rawPixelsAreReadInTheirByteOrder() {
        QCOMPARE(QResource(SizedResource(SizedBytes).arg(SizedPixels)).size(), SizedBytes);
        const QImage drawn = RgbaResourceIcon(SizedResource(SizedBytes), {SizedPixels})
                                 .pixmap(QSize(SizedPixels, SizedPixels), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGBA8888_Premultiplied);
        QCOMPARE(drawn.size(), QSize(SizedPixels, SizedPixels));
        const QByteArray row = QByteArray("1234").repeated(SizedPixels);
        for (int y = 0; y < drawn.height(); ++y)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(drawn.constScanLine(y)), row.size()), row);
    }

    void aResourceOfAnotherSizeDrawsNothing_data() {
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << 0;
        QTest::newRow("a byte short") << SizedBytes - 1;
        QTest::newRow("a byte over") << SizedBytes + 1;
        QTest::newRow("four times as large") << 4 * SizedBytes;
    }
    void aResourceOfAnotherSizeDrawsNothing() {
        QFETCH(int, bytes);
        QCOMPARE(QResource(SizedResource(bytes).arg(SizedPixels)).size(), bytes);
        const QIcon icon = RgbaResourceIcon(SizedResource(bytes), {SizedPixels});
        QVERIFY(icon.pixmap(QSize(SizedPixels, SizedPixels), 1.0).isNull());
        QCOMPARE(icon.actualSize(QSize(SizedPixels, SizedPixels)), QSize());
        QCOMPARE(test::PaintedIcon(icon, SizedPixels), Blank(SizedPixels));
    }
};

CORVANE_EDITOR_TEST_MAIN(ImageFilesTest)
#include "tst_image_files.moc"
