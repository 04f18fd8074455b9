// The editor's style draws what the style Qt chose draws: it differs only in
// where and when its images are read.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QVBoxLayout>

#include "EditorTestSupport.h"

using namespace corvane::editor;

namespace {

using MakeWidget = std::function<std::unique_ptr<QWidget>()>;

// The widget drawn by `style` throughout, its parts too.
QImage DrawnWith(const MakeWidget& make, QStyle* style) {
    std::unique_ptr<QWidget> widget = make();
    if (style) {
        widget->setStyle(style);
        for (QWidget* part : widget->findChildren<QWidget*>()) part->setStyle(style);
    }
    widget->resize(widget->sizeHint().expandedTo(QSize(180, 0)));
    return widget->grab().toImage();
}

template <class Widget> MakeWidget Made(std::function<void(Widget&)> setUp) {
    return [setUp] {
        auto widget = std::make_unique<Widget>();
        setUp(*widget);
        return std::unique_ptr<QWidget>(std::move(widget));
    };
}

// The largest difference of a colour channel between two pictures of one
// size. A copy's antialiased edge may round a shade apart from the original,
// as Fusion's own copies of its buttons do: that counts as 1.
int MaxChannelDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int(p >> shift & 0xff) - int(q >> shift & 0xff)));
        }
    return worst;
}

bool FusionIsTheEditorsStyle() {
    return QApplication::style()->objectName().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

}  // namespace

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
        if (!FusionIsTheEditorsStyle()) QSKIP("the editor's style is not Fusion here");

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

    // Panels and indicators come from copies drawn once per look; drawn
    // twice, the second time from the copy, they look as Fusion draws them,
    // but for a shade of rounding at an antialiased edge.
    void aCopiedPanelOrIndicatorLooksAsFusionDrawsIt_data() {
        QTest::addColumn<MakeWidget>("make");
        QTest::newRow("line edit") << Made<QLineEdit>([](QLineEdit&) {});
        QTest::newRow("line edit with text")
            << Made<QLineEdit>([](QLineEdit& e) { e.setText(QStringLiteral("app.exe")); });
        QTest::newRow("line edit, disabled") << Made<QLineEdit>([](QLineEdit& e) { e.setEnabled(false); });
        QTest::newRow("line edit, read-only") << Made<QLineEdit>([](QLineEdit& e) { e.setReadOnly(true); });
        // As large as a framed one, so only the frame tells their copies apart.
        QTest::newRow("line edit, frameless") << Made<QLineEdit>([](QLineEdit& e) {
            e.setFrame(false);
            e.setFixedSize(QLineEdit().sizeHint().expandedTo(QSize(180, 0)));
        });
        QTest::newRow("drop-down, editable") << Made<QComboBox>([](QComboBox& c) { c.setEditable(true); });
        QTest::newRow("spin box") << Made<QSpinBox>([](QSpinBox&) {});
        QTest::newRow("radio button") << Made<QRadioButton>([](QRadioButton& r) { r.setText(QStringLiteral("None")); });
        QTest::newRow("radio button, checked") << Made<QRadioButton>([](QRadioButton& r) { r.setChecked(true); });
        QTest::newRow("radio button, disabled")
            << Made<QRadioButton>([](QRadioButton& r) { r.setChecked(true), r.setEnabled(false); });
        QTest::newRow("check box") << Made<QCheckBox>([](QCheckBox&) {});
        QTest::newRow("check box, checked") << Made<QCheckBox>([](QCheckBox& c) { c.setChecked(true); });
        QTest::newRow("check box, partly") << Made<QCheckBox>([](QCheckBox& c) {
            c.setTristate(true);
            c.setCheckState(Qt::PartiallyChecked);
        });
    }

    void aCopiedPanelOrIndicatorLooksAsFusionDrawsIt() {
        QFETCH(MakeWidget, make);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        if (!fusion) QSKIP("no Fusion style");
        if (!FusionIsTheEditorsStyle()) QSKIP("the editor's style is not Fusion here");
        const QImage expected = DrawnWith(make, fusion.get());
        const QImage first = DrawnWith(make, nullptr);
        QVERIFY(!first.isNull());
        QCOMPARE_LE(MaxChannelDifference(first, expected), 1);
        QCOMPARE_LE(MaxChannelDifference(DrawnWith(make, nullptr), expected), 1);
    }
};

CORVANE_EDITOR_TEST_MAIN(EditorStyleTest)
#include "tst_editor_style.moc"
