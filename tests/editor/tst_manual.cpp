// The manual in the program folder: every section the editor opens exists,
// every link inside it leads somewhere, and opening goes to the desktop.
#include <iterator>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "EditorTestSupport.h"
#include "editor/shell/Manual.h"
#include "editor/shell/ManualSections.h"
#include "editor/shell/Preferences.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

QString ManualFolderPath() {
    return QString::fromStdString(ProgramFolder()) + QLatin1Char('/') + QLatin1String(ManualFolder);
}

QSet<QString> IdsIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : id.globalMatch(QString::fromUtf8(file.readAll())))
        ids.insert(match.captured(1));
    return ids;
}

}  // namespace

class ManualTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageHasItsSection() {
        const QString pages = ManualFolderPath() + QLatin1Char('/') + QLatin1String(ManualPagesFile);
        const QSet<QString> ids = IdsIn(pages);
        QVERIFY2(!ids.isEmpty(), qPrintable(pages));
        for (int page = 0; page < static_cast<int>(std::size(PageSections)); ++page) {
            const QUrl url = PageHelpUrl(page);
            QCOMPARE(url.toLocalFile(), pages);
            QVERIFY2(ids.contains(url.fragment()), qPrintable(url.toString()));
        }
        QCOMPARE(PageHelpUrl(-1).toLocalFile(), ManualFolderPath() + QStringLiteral("/index.html"));
        QVERIFY(!PageHelpUrl(-1).hasFragment());
    }

    void everyLinkInsideTheManualLeadsSomewhere() {
        const QDir folder(ManualFolderPath());
        const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(files.size() >= 6);
        static const QRegularExpression link(QStringLiteral("\\b(?:href|src)=\"([^\"]*)\""));
        int links = 0;
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QRegularExpressionMatch& match : link.globalMatch(QString::fromUtf8(file.readAll()))) {
                const QString target = match.captured(1);
                QVERIFY2(!target.contains(QLatin1String("://")), qPrintable(name + ": " + target));
                const QString targetFile = target.section(QLatin1Char('#'), 0, 0);
                const QString fragment = target.section(QLatin1Char('#'), 1);
                const QString path = folder.filePath(targetFile.isEmpty() ? name : targetFile);
                QVERIFY2(QFile::exists(path), qPrintable(name + ": " + target));
                if (!fragment.isEmpty()) QVERIFY2(IdsIn(path).contains(fragment), qPrintable(name + ": " + target));
                ++links;
            }
        }
        QVERIFY(links > 50);
    }

    void openingHandsTheSectionToTheDesktop() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
        OpenManual(nullptr, PageHelpUrl(2));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(catcher.opened, QList<QUrl>{PageHelpUrl(2)});
        QCOMPARE(catcher.opened.constFirst().fragment(), QStringLiteral("classpath"));
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void aMissingManualIsReported() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
        MessageBoxSeen seen;
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        OpenManual(nullptr, ManualUrl("no-such-page.html"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QVERIFY(seen.text.contains(QLatin1String("no-such-page.html")));
        QVERIFY(catcher.opened.isEmpty());
        QCOMPARE(TakePendingHandlers(), 0);
    }
};

CORVANE_EDITOR_TEST_MAIN(ManualTest)
#include "tst_manual.moc"
