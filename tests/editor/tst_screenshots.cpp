// Offscreen pictures of every page and dialog, for a reviewer to look at:
// <build>/screenshots/*.png.
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "EditorTestSupport.h"
#include "editor/pages/ProjectPage.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

// Fills one project with an icon, a splash bitmap, service and version details, jars and two
// message sets, so that its pages have something to show. The form then loads it and steps through
// the nodes, saving a PNG of the page each one brings up, and after that a PNG of the dialog
// behind each of two buttons.
class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void everyPage() {
        // QImage::save creates no folders, so the target must exist first; mkpath also succeeds
        // when it already does.
        QVERIFY(QDir().mkpath(QStringLiteral(CORVANE_SCREENSHOT_DIR)));
        Folder folder;
        folder.WriteIcon("app.ico", 48);
        folder.WriteBitmap("splash.bmp", 320, 180);

        corvane::Project project = ValidProject(folder.StdPath("shop.cvp"));
        project.AppIcon = "app.ico";
        project.SplashScreenBitmap = "splash.bmp";
        project.AllowAsService = 1;
        project.ServiceName = "ShopService";
        project.ServiceDesc = "Runs the shop";
        project.IncludeVersion = 1;
        project.CompanyName = u"Brenmoor";
        project.ProductName = u"Shop";
        project.JvmOptions = "-Xmx512m|-Dshop.mode=full";
        project.EmbeddedJars = "embed/a.jar;|embed/b.jar";
        project.Classpath = "lib/shop.jar;|lib/util.jar;|classes";
        // A copy of the default messages under another language gives the project a second set.
        corvane::MessageSet german = project.DefaultMessages;
        german.SetLang = 1031;
        project.MessageSets.push_back(german);

        TMainForm form;
        form.resize(900, 680);
        ShowForm(form);
        ShowProject(form, project);
        QCOMPARE(form.ProblemCode, 0);

        // Node numbers run one ahead of the tab index, so node 3 must bring up tab 2.
        for (int node = ExecutableNode; node <= MessagesNode; ++node) {
            form.ShowNode(node);
            QCOMPARE(Find<QStackedWidget>(form, "TabSheets")->currentIndex(), node - 1);
            const QString name =
                Find<QStackedWidget>(form, "TabSheets")->currentWidget()->findChild<ProjectPage*>()->objectName();
            const QImage shot = form.grab().toImage();
            QVERIFY(!shot.isNull());
            QVERIFY(shot.save(QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1-%2.png").arg(node).arg(name)));
        }
        for (const char* button : {"ChangeJvmSearchOrder", "VerLangBtn"}) {
            QDialog* dialog = ReopenedDialogOf(Find<QPushButton>(form, button));
            QVERIFY(dialog->grab().toImage().save(
                QStringLiteral(CORVANE_SCREENSHOT_DIR "/%1.png").arg(dialog->objectName())));
            // Hidden before the next round, so the first dialog is not left up while the second
            // button is used.
            dialog->hide();
        }
        form.WorkingProject.Modified = false;
        QCOMPARE(UnexpectedDialogs(), 0);
    }
};

CORVANE_EDITOR_TEST_MAIN(ScreenshotsTest)
#include "tst_screenshots.moc"
