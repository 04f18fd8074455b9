// The editor's own images and the standard icons of its style: every command
// and page picture draws at every size asked and no two are alike; the style
// asks for a standard icon only when it is first needed, and it then looks
// as the style's own.
#include <optional>

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

#include "EditorTestSupport.h"
#include "editor/shell/EditorStyle.h"
#include "editor/shell/ImageList.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Fusion, counting the standard icons asked of it.
class CountingStyle final : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style made here, so nothing in the test deletes
    // it.
    CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Counts the request, then forwards it, so callers still get Fusion's real icon and can draw
    // it.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        ++asked;
        // The direction is copied because the option belongs to the caller and may be gone when
        // the test looks. An empty optional means that no option was given.
        lastDirection = option ? option->direction : std::optional<Qt::LayoutDirection>();
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Both records are mutable because standardIcon() is const.
    mutable int asked = 0;
    mutable std::optional<Qt::LayoutDirection> lastDirection;
};

}  // namespace

class ImagesTest : public QObject {
    Q_OBJECT

private slots:
    void commandImagesDrawAtEverySize() {
        // Steps through the enumerators as numbers, so the range has to stay contiguous; a command
        // image placed after ImportJarImage would not be checked.
        for (int image = NewProjectImage; image <= ImportJarImage; ++image) {
            const QStringList faults = ImageDrawingFaults(CommandImage(static_cast<CommandImageIndex>(image)));
            QVERIFY2(faults.isEmpty(), qPrintable(QString::number(image) + QStringLiteral(": ") + faults.join("; ")));
        }
    }

    // Each command and page has a picture of its own (the "off" pages show
    // their page's, greyed).
    void noTwoPicturesAreAlike() {
        // Each picture is kept with a label, so that a failure names both members of the pair.
        QList<std::pair<QString, QImage>> pictures;
        for (int image = NewProjectImage; image <= ImportJarImage; ++image)
            pictures.append({QStringLiteral("command %1").arg(image),
                             CommandImage(static_cast<CommandImageIndex>(image)).pixmap(QSize(16, 16), 1.0).toImage()});
        for (int image = ProjectTreeImage; image <= ClasspathTreeImage; ++image) {
            if (image == ServiceOffTreeImage || image == SplashScreenOffTreeImage) continue;
            pictures.append({QStringLiteral("page %1").arg(image),
                             ProjectImage(static_cast<TreeImage>(image)).pixmap(QSize(16, 16), 1.0).toImage()});
        }
        // Starting j at i + 1 takes each pair once and never compares a picture with itself: three
        // pictures give 0-1, 0-2 and 1-2.
        for (qsizetype i = 0; i < pictures.size(); ++i)
            for (qsizetype j = i + 1; j < pictures.size(); ++j)
                QVERIFY2(pictures[i].second != pictures[j].second,
                         qPrintable(pictures[i].first + QStringLiteral(" = ") + pictures[j].first));
    }

    void standardIconsLookAsTheStylesOwn_data() {
        QTest::addColumn<int>("which");
        // The column holds int, the type QFETCH reads it back as, hence the conversion from the
        // enumerator.
        QTest::newRow("tool bar extension") << int{QStyle::SP_ToolBarHorizontalExtensionButton};
        QTest::newRow("folder, closed and open") << int{QStyle::SP_DirIcon};
        QTest::newRow("warning") << int{QStyle::SP_MessageBoxWarning};
        QTest::newRow("arrow up") << int{QStyle::SP_ArrowUp};
    }
    void standardIconsLookAsTheStylesOwn() {
        QFETCH(int, which);
        const auto* style = qobject_cast<const EditorStyle*>(QApplication::style());
        QVERIFY(style);
        const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
        const QIcon ours = style->standardIcon(pixmap);
        // Asking the base style directly goes round EditorStyle and gives the icon to compare
        // with.
        const QIcon own = style->baseStyle()->standardIcon(pixmap);
        QVERIFY(!ours.isNull());
        QCOMPARE(ours.availableSizes(), own.availableSizes());
        // 20 is not among the sizes drawn below, so this compares how both icons answer a size in
        // between.
        QCOMPARE(ours.actualSize(QSize(20, 20)), own.actualSize(QSize(20, 20)));
        // Size 16 at scale 2.0 and size 32 at scale 1.0 both want 32 device pixels but differ in
        // pixel ratio, so the loops cover both.
        for (const qreal scale : {1.0, 2.0}) {
            for (const int size : {16, 32}) {
                for (const auto& [mode, state] :
                     {std::pair{QIcon::Normal, QIcon::Off}, std::pair{QIcon::Disabled, QIcon::Off},
                      std::pair{QIcon::Normal, QIcon::On}}) {
                    const QImage drawn = ours.pixmap(QSize(size, size), scale, mode, state).toImage();
                    // Two null images compare equal, so without this check a pair of icons that
                    // draw nothing would pass.
                    QVERIFY(!drawn.isNull());
                    QCOMPARE(drawn, own.pixmap(QSize(size, size), scale, mode, state).toImage());
                }
                QCOMPARE(PaintedIcon(ours, size, scale), PaintedIcon(own, size, scale));
            }
        }
    }

    // Widgets ask for icons they seldom show; the style is asked once, when
    // one is first drawn or measured, with what it was asked with.
    void aStandardIconIsAskedOfTheStyleWhenFirstNeeded() {
        // The pointer is kept to read the counters once the style has been handed to EditorStyle.
        auto* counting = new CountingStyle;
        const EditorStyle style(counting);
        QStyleOption option;
        option.direction = Qt::RightToLeft;
        const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // Copies of a QIcon share their data, so what is fetched through the copy has to serve the
        // original too: the count stays at 1 below.
        const QIcon copy = icon;
        QCOMPARE(counting->asked, 0);
        QVERIFY(!copy.actualSize(QSize(16, 16)).isEmpty());
        QCOMPARE(counting->asked, 1);
        // Right to left is not the usual direction, so an option lost between the request and the
        // first use would show here.
        QCOMPARE(counting->lastDirection, std::optional(Qt::RightToLeft));
        QVERIFY(!icon.pixmap(QSize(16, 16), 1.0).isNull());
        QVERIFY(!PaintedIcon(icon, 32, 2.0).isNull());
        QCOMPARE(counting->asked, 1);
    }

    void anIconThatOutlivesItsStyleDrawsNothing() {
        // Declared outside the block, so that the icon lives on when the style is destroyed. It
        // was never drawn or measured before that, so nothing had been fetched that it could still
        // show.
        QIcon orphan;
        {
            const EditorStyle style(new CountingStyle);
            orphan = style.standardIcon(QStyle::SP_DirIcon);
        }
        QVERIFY(orphan.pixmap(QSize(16, 16), 1.0).isNull());
        QVERIFY(orphan.isNull());
    }
};

CORVANE_EDITOR_TEST_MAIN(ImagesTest)
#include "tst_images.moc"
