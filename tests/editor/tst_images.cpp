// The editor's own images: every command and page picture draws at every
// size asked and no two are alike.
#include "EditorTestSupport.h"
#include "editor/shell/ImageList.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

class ImagesTest : public QObject {
    Q_OBJECT

private slots:
    void commandImagesDrawAtEverySize() {
        for (int image = NewProjectImage; image <= ImportJarImage; ++image) {
            const QStringList faults = ImageDrawingFaults(CommandImage(static_cast<CommandImageIndex>(image)));
            QVERIFY2(faults.isEmpty(), qPrintable(QString::number(image) + QStringLiteral(": ") + faults.join("; ")));
        }
    }

    // Each command and page has a picture of its own (the "off" pages show
    // their page's, greyed).
    void noTwoPicturesAreAlike() {
        QList<std::pair<QString, QImage>> pictures;
        for (int image = NewProjectImage; image <= ImportJarImage; ++image)
            pictures.append({QStringLiteral("command %1").arg(image),
                             CommandImage(static_cast<CommandImageIndex>(image)).pixmap(QSize(16, 16), 1.0).toImage()});
        for (int image = ProjectTreeImage; image <= ClasspathTreeImage; ++image) {
            if (image == ServiceOffTreeImage || image == SplashScreenOffTreeImage) continue;
            pictures.append({QStringLiteral("page %1").arg(image),
                             ProjectImage(static_cast<TreeImage>(image)).pixmap(QSize(16, 16), 1.0).toImage()});
        }
        for (qsizetype i = 0; i < pictures.size(); ++i)
            for (qsizetype j = i + 1; j < pictures.size(); ++j)
                QVERIFY2(pictures[i].second != pictures[j].second,
                         qPrintable(pictures[i].first + QStringLiteral(" = ") + pictures[j].first));
    }
};

CORVANE_EDITOR_TEST_MAIN(ImagesTest)
#include "tst_images.moc"
