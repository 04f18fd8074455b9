// The editor's style draws what the style Qt chose draws: it differs only in
// where and when its images are read.
#include <memory>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "EditorTestSupport.h"

using namespace corvane::editor;

class EditorStyleTest : public QObject {
    Q_OBJECT

private slots:
    void aGroupBoxLooksAsFusionDrawsIt_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("titled") << QStringLiteral("Redirect System.out to:") << false;
        QTest::newRow("untitled") << QString() << false;
        QTest::newRow("checkable") << QStringLiteral("Preview") << true;
        QTest::newRow("checkable, untitled") << QString() << true;
    }

    void aGroupBoxLooksAsFusionDrawsIt() {
        QFETCH(QString, title);
        QFETCH(bool, checkable);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        if (!fusion) QSKIP("no Fusion style");
        if (QApplication::style()->objectName().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
            QSKIP("the editor's style is not Fusion here");

        const auto groupBox = [&](QStyle* style) {
            auto box = std::make_unique<QGroupBox>(title);
            if (style) box->setStyle(style);
            box->setCheckable(checkable);
            (new QVBoxLayout(box.get()))->addWidget(new QLabel(QStringLiteral("Inside")));
            box->resize(220, 120);
            return box;
        };
        const auto ours = groupBox(nullptr);
        const auto fusions = groupBox(fusion.get());
        const QImage drawn = ours->grab().toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, fusions->grab().toImage());
    }
};

CORVANE_EDITOR_TEST_MAIN(EditorStyleTest)
#include "tst_editor_style.moc"
