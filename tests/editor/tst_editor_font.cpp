// The editor's text: the main window's own captions laid out without
// shaping, a field's text shaped whenever it needs it (Arabic joined), other
// windows shaped always, and at 100% every glyph on a whole pixel.
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextLayout>

#include "EditorTestSupport.h"
#include "editor/pages/TextShaping.h"
#include "editor/shell/TGenerateForm.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

// Three behs: joined, an initial, a medial and a final form.
const QString ArabicWord(3, QChar(0x0628));

// The glyphs `text` is laid out as in `font`, with where each one stands.
QList<QGlyphRun> LaidOut(const QString& text, const QFont& font) {
    // The layout holds no glyphs until a line has been created between beginLayout and endLayout.
    // No width is set on the line, so a short text without a line break stays whole on it.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// Whether `font` lays the Arabic word out joined: three different glyphs.
bool JoinsArabic(const QFont& font) {
    // Shaped, the three equal letters take three forms, say glyphs 10, 11 and 12; unshaped, they
    // come out as 10, 10, 10 and fail at the first comparison.
    const QList<QGlyphRun> runs = LaidOut(ArabicWord, font);
    // An empty list, or a word split over several runs, counts as not joined; this also keeps
    // front() from being called on an empty list.
    if (runs.size() != 1) return false;
    const QList<quint32> glyphs = runs.front().glyphIndexes();
    return glyphs.size() == 3 && glyphs[0] != glyphs[1] && glyphs[1] != glyphs[2];
}

}  // namespace

// Most tests here read the font a widget ended up with and ask JoinsArabic about it, so what is
// tested is the effect of the font's style strategy and not its flags.
class EditorFontTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. Without a font that joins Arabic, JoinsArabic is false for shaped and
    // unshaped text alike and the tests could not tell them apart.
    void init() {
        QFont shaped = QApplication::font();
        // Replaces the whole strategy of this copy, so a setting against shaping in the
        // application's font does not carry over.
        shaped.setStyleStrategy(QFont::PreferDefault);
        if (!JoinsArabic(shaped)) QSKIP("the fonts here do not join Arabic");
    }

    void textNeedsShapingBeyondLatinGreekAndCyrillic_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("needs");
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("a path") << QStringLiteral("C:\\Program Files\\Shop\\shop-1.0.jar;lib/*.jar") << false;
        QTest::newRow("accented, composed") << QStringLiteral("Caf\u00e9 \u00c5ngstr\u00f6m") << false;
        QTest::newRow("Greek and Cyrillic")
            << QStringLiteral("\u039a\u03b1\u03bb\u03ac \u041f\u0440\u0438\u0432\u0435\u0442") << false;
        // This character and the Gothic one below both take two UTF-16 units, yet the answers
        // differ: a surrogate pair alone must not decide.
        QTest::newRow("beyond the basic plane, shared") << QStringLiteral("ok \U0001F600") << false;
        QTest::newRow("a combining accent") << QStringLiteral("Cafe\u0301") << true;
        QTest::newRow("Arabic") << QStringLiteral("shop ") + ArabicWord << true;
        QTest::newRow("Devanagari") << QStringLiteral("\u0915\u094d\u0937") << true;
        QTest::newRow("beyond the basic plane, a script") << QStringLiteral("\U00010330") << true;  // Gothic
    }
    void textNeedsShapingBeyondLatinGreekAndCyrillic() {
        QFETCH(QString, text);
        QFETCH(bool, needs);
        QCOMPARE(NeedsShaping(text), needs);
    }

    // "AV" is a pair the usual interface fonts kern; the window's own
    // captions stand their letters as wide as they are.
    void theWindowsCaptionsAreNotKerned() {
        TMainForm form;
        const QFont font = Find<QWidget>(form, "PageTitle")->font();
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::PreferDefault);
        // A letter measured alone has no neighbour to kern with, so the sum is the unkerned width:
        // 8 and 8 give 16, where a kerned pair might give 15.
        const qreal apart = QFontMetricsF(font).horizontalAdvance(QStringLiteral("A")) +
                            QFontMetricsF(font).horizontalAdvance(QStringLiteral("V"));
        // If even the shaped font gives the plain sum, the comparison below would hold whatever
        // the caption's font does.
        if (QFontMetricsF(shaped).horizontalAdvance(QStringLiteral("AV")) == apart)
            QSKIP("the font here kerns no \"AV\"");
        QCOMPARE(QFontMetricsF(font).horizontalAdvance(QStringLiteral("AV")), apart);
        QVERIFY(!JoinsArabic(font));
    }

    void aFieldIsShapedWhileItsTextNeedsIt() {
        TMainForm form;
        ShowForm(form);
        auto* line = Find<QLineEdit>(form, "TargetExe");
        line->setText(QStringLiteral("shop.exe"));
        QVERIFY(!JoinsArabic(line->font()));
        line->setText(ArabicWord + QStringLiteral(".exe"));
        QVERIFY(JoinsArabic(line->font()));
        // Back to plain text: the font must follow the text in both directions, not stay shaped
        // once it has been.
        line->setText(QStringLiteral("shop.exe"));
        QVERIFY(!JoinsArabic(line->font()));

        QVERIFY(form.ShowNode(ClasspathNode));
        auto* list = Find<QPlainTextEdit>(form, "Classpath");
        // The Arabic stands on the second line only, so looking at the first line would not be
        // enough.
        list->setPlainText(QStringLiteral("lib/a.jar\n") + ArabicWord + QStringLiteral(".jar"));
        QVERIFY(JoinsArabic(list->font()));
    }

    // They show names, paths and messages from anywhere.
    void otherWindowsAreShapedAlways() {
        QMessageBox box;
        box.setText(ArabicWord);
        box.ensurePolished();  // as showing it does
        // Qt itself gives the label with the box's text this name; the check below stops the test
        // before a null pointer is used.
        const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(text);
        QVERIFY(JoinsArabic(text->font()));
        QMenu menu;
        menu.ensurePolished();
        QVERIFY(JoinsArabic(menu.font()));
        TGenerateForm console;
        console.ensurePolished();
        for (const QPlainTextEdit* output : console.findChildren<QPlainTextEdit*>())
            QVERIFY(JoinsArabic(output->font()));
        // The loop above passes when it finds nothing, so there must be at least one output field.
        QVERIFY(!console.findChildren<QPlainTextEdit*>().isEmpty());
    }

    void tablesAreShapedAlways() {
        TMainForm form;
        // findChildren sees only widgets that exist, so the pages have to be made before their
        // tables are looked for.
        form.MakeEveryPage();
        for (QTableWidget* table : form.findChildren<QTableWidget*>())
            QVERIFY2(JoinsArabic(table->font()), qPrintable(table->objectName()));
        QVERIFY(!form.findChildren<QTableWidget*>().isEmpty());
    }

    void glyphsStandOnWholePixelsAt100Percent() {
        // Positions are in logical pixels, which match the screen's only at 100%: at 125% a device
        // pixel is 0.8 of a logical one.
        if (!qFuzzyCompare(qApp->devicePixelRatio(), 1.0)) QSKIP("the screen is not at 100%");
        const QList<QGlyphRun> runs =
            LaidOut(QStringLiteral("Allow application to be installed as service?"), QApplication::font());
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            for (const QPointF& position : run.positions()) QCOMPARE(position.x(), qRound(position.x()));
    }
};

CORVANE_EDITOR_TEST_MAIN(EditorFontTest)
#include "tst_editor_font.moc"
