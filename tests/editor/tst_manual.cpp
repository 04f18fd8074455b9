// The manual in the program folder: every section the editor opens exists,
// every link inside it leads somewhere, and it opens in the editor's own
// help window.
#include <iterator>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>

#include "EditorTestSupport.h"
#include "editor/shell/Manual.h"
#include "editor/shell/ManualSections.h"
#include "editor/shell/PageTable.h"
#include "editor/shell/Preferences.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

QString ManualFolderPath() {
    return QString::fromStdString(ProgramFolder()) + QLatin1Char('/') + QLatin1String(ManualFolder);
}

// Collects the values of the id attributes in a file. A file that cannot be read gives an empty
// set, so a lookup in it fails. The word boundary keeps the end of a longer word, as in
// grid="...", from matching.
QSet<QString> IdsIn(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral("\\bid=\"([^\"]+)\""));
    for (const QRegularExpressionMatch& match : id.globalMatch(QString::fromUtf8(file.readAll())))
        ids.insert(match.captured(1));
    return ids;
}

// Catches whatever would go to the desktop's browser while it lives.
struct DesktopCatcher {
    // Takes over the schemes a manual link or web address would use, naming the slot by its text
    // as QDesktopServices requires.
    DesktopCatcher() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "openUrl");
    }
    // Runs before the catcher member is destroyed, so no scheme is left pointing at a dead object.
    ~DesktopCatcher() {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    UrlCatcher catcher;
};

// Clicks, with the mouse, the first link of the shown page that leads to
// another page; its href, or empty when there is none.
QString ClickFirstLinkToAnotherPage(QTextBrowser* browser) {
    // A link is a run of text with its own format, so the search goes through the fragments of
    // each block in document order.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString href = fragment.charFormat().anchorHref();
            // Links that start with # stay on the same page and would not show that another one
            // opens.
            if (!fragment.charFormat().isAnchor() || href.isEmpty() || href.startsWith(QLatin1Char('#'))) continue;
            QTextCursor cursor(browser->document());
            // The middle of the link's text keeps the click off its edges: a link at 100 with 9
            // characters is clicked at 104.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser->setTextCursor(cursor);
            // Scrolling comes before cursorRect(), whose result is in viewport coordinates and
            // changes with the scroll position.
            browser->ensureCursorVisible();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(cursor).center());
            // The click may have replaced the document that the block and the iterator belong to,
            // so the loop must not go on after it.
            return href;
        }
    }
    return {};
}

}  // namespace

// The tests work on the manual in the program folder as it stands, so a renamed heading id or a
// removed page shows up here.
class ManualTest : public QObject {
    Q_OBJECT

private slots:
    void everyPageHasItsSection() {
        const QString pages = ManualFolderPath() + QLatin1Char('/') + QLatin1String(ManualPagesFile);
        const QSet<QString> ids = IdsIn(pages);
        // An empty set means that the file is missing or has no ids; the message then gives the
        // path looked for.
        QVERIFY2(!ids.isEmpty(), qPrintable(pages));
        for (int page = 0; page < PageCount; ++page) {
            const QUrl url = PageHelpUrl(page);
            QCOMPARE(url.toLocalFile(), pages);
            QVERIFY2(ids.contains(url.fragment()), qPrintable(url.toString()));
        }
        // -1 stands for no particular page and leads to the contents, without a section.
        QCOMPARE(PageHelpUrl(-1).toLocalFile(), ManualFolderPath() + QStringLiteral("/index.html"));
        QVERIFY(!PageHelpUrl(-1).hasFragment());
    }

    void everyLinkInsideTheManualLeadsSomewhere() {
        const QDir folder(ManualFolderPath());
        const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        // Guards against a wrong or nearly empty folder, where the loop would have little or
        // nothing to check.
        QVERIFY(files.size() >= 6);
        static const QRegularExpression link(QStringLiteral("\\b(?:href|src)=\"([^\"]*)\""));
        int links = 0;
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            for (const QRegularExpressionMatch& match : link.globalMatch(QString::fromUtf8(file.readAll()))) {
                const QString target = match.captured(1);
                // The manual has to be readable offline, so an address with a scheme and host
                // fails.
                QVERIFY2(!target.contains(QLatin1String("://")), qPrintable(name + ": " + target));
                // Splits the target at the first #: "a.html#b" gives the file a.html and the id b,
                // while "#b" gives an empty file name, which stands for the page holding the link.
                const QString targetFile = target.section(QLatin1Char('#'), 0, 0);
                const QString fragment = target.section(QLatin1Char('#'), 1);
                const QString path = folder.filePath(targetFile.isEmpty() ? name : targetFile);
                QVERIFY2(QFile::exists(path), qPrintable(name + ": " + target));
                if (!fragment.isEmpty()) QVERIFY2(IdsIn(path).contains(fragment), qPrintable(name + ": " + target));
                ++links;
            }
        }
        // Shows that the pattern really found links; one that matched nothing would pass every
        // check above.
        QVERIFY(links > 50);
    }

    // No browser is involved: every URL the desktop would get is caught.
    void helpOpensTheBuiltInViewerAtTheSection() {
        // Declared before the owner and so destroyed after it: the schemes stay caught until the
        // help window is gone.
        DesktopCatcher desktop;
        QWidget owner;
        owner.show();
        OpenManual(&owner, PageHelpUrl(2));
        auto* help = Find<QWidget>(owner, "HelpForm");
        // The view can only scroll to the section once the window is shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* browser = Find<QTextBrowser>(*help, "HelpBrowser");
        QCOMPARE(browser->source(), PageHelpUrl(2));
        QCOMPARE(browser->source().fragment(), QStringLiteral("classpath"));
        // The section's heading is scrolled to the top of the view.
        QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
        QVERIFY(browser->toPlainText().contains(QLatin1String("Class")));
        QVERIFY(desktop.catcher.opened.isEmpty());

        // A second request reuses the window.
        OpenManual(&owner, PageHelpUrl(5));
        // The help window is a child of the owner, so a second one would be counted here.
        QCOMPARE(owner.findChildren<QWidget*>(QStringLiteral("HelpForm")).size(), 1);
        QCOMPARE(browser->source(), PageHelpUrl(5));
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    void linksAreFollowedAndBackAndForwardReturn() {
        DesktopCatcher desktop;
        QWidget owner;
        owner.show();
        OpenManual(&owner, ManualUrl(ManualContents));
        auto* help = Find<QWidget>(owner, "HelpForm");
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto* browser = Find<QTextBrowser>(*help, "HelpBrowser");
        auto* back = Find<QPushButton>(*help, "HelpBack");
        auto* forward = Find<QPushButton>(*help, "HelpForward");
        QVERIFY(!back->isEnabled());

        const QString href = ClickFirstLinkToAnotherPage(browser);
        QVERIFY(!href.isEmpty());
        // The links in the manual are relative, so the expected address is resolved against the
        // page that was clicked.
        const QUrl followed = ManualUrl(ManualContents).resolved(QUrl(href));
        QCOMPARE(browser->source(), followed);
        QVERIFY(back->isEnabled());

        Click(back);
        QCOMPARE(browser->source(), ManualUrl(ManualContents));
        // Going back is what makes a page to go forward to.
        QVERIFY(forward->isEnabled());
        Click(forward);
        QCOMPARE(browser->source(), followed);
        QVERIFY(desktop.catcher.opened.isEmpty());
    }

    void aMissingManualIsReported() {
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "openUrl");
        MessageBoxSeen seen;
        // Set up before the manual is opened, as the message box appears within that call.
        AnswerNextMessageBox(QMessageBox::Ok, &seen);
        QWidget owner;
        OpenManual(&owner, ManualUrl("no-such-page.html"));
        // Unset before the checks, because a failing one returns at once and would leave the
        // handler registered for the tests after it.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.title, QStringLiteral("Error"));
        QVERIFY(seen.text.contains(QLatin1String("no-such-page.html")));
        QVERIFY(catcher.opened.isEmpty());
        // A missing page must not leave an empty help window behind the message.
        QVERIFY(owner.findChildren<QWidget*>(QStringLiteral("HelpForm")).isEmpty());
        QCOMPARE(TakePendingHandlers(), 0);
    }
};

CORVANE_EDITOR_TEST_MAIN(ManualTest)
#include "tst_manual.moc"
