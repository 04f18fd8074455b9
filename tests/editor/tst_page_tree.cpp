// The page tree: nodes of pages that do not apply are greyed and passed by,
// and the tree's current node and the page shown always agree.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "EditorTestSupport.h"
#include "core/project/ProjectEnums.h"
#include "editor/shell/ImageList.h"
#include "editor/shell/ProjectTree.h"

using namespace corvane::editor;
using namespace corvane::editor::test;
namespace ApplicationKind = corvane::ApplicationKind;
using corvane::Project;

namespace {

// Checks that the project tree and the stack of pages stay in step when the project, the mouse,
// the keyboard or code moves the current node. init shows a graphical project that does not allow
// a service, so the service node starts greyed and the splash node enabled; tests that need
// another state load a project from ProjectWith or click a radio button. The rule they share is
// page index = node - 1, because the root is a node without a page. cleanup checks that rule again
// while the form still exists.
Project ProjectWith(const std::string& file, bool console, bool service) {
    Project project = ValidProject(file);
    project.ApplicationType = console ? ApplicationKind::Console : ApplicationKind::Graphical;
    project.AllowAsService = service ? 1 : 0;
    project.ServiceName = "ShopService";
    return project;
}

}  // namespace

// Qt Test calls init and cleanup around each test slot, and for a slot with a matching _data slot
// around each row. No current node or project is therefore carried from one row to the next.
class PageTreeTest : public QObject {
    Q_OBJECT

private slots:
    // tree and pages are looked up in the new form each time, since the widgets of the preceding
    // test were destroyed with its form.
    void init() {
        form = std::make_unique<TMainForm>();
        folder = std::make_unique<Folder>();
        ShowForm(*form);
        ShowProject(*form, ProjectWith(folder->StdPath("shop.cvp"), false, false));
        tree = Find<ProjectTree>(*form, "ProjectView");
        pages = Find<QStackedWidget>(*form, "TabSheets");
    }
    void cleanup() {
        // Must come before form.reset(), which destroys the widgets that tree and pages point to.
        QCOMPARE(pages->currentIndex(), tree->CurrentNode() - 1);
        form->WorkingProject.Modified = false;
        form.reset();
        // Counted after the form is gone, so a dialog raised by its destruction fails the test
        // too.
        QCOMPARE(TakePendingHandlers(), 0);
        QCOMPARE(UnexpectedDialogs(), 0);
    }

    // Clicks the radio buttons instead of loading another project, which shows that the nodes
    // follow an edit at once.
    void nodesOfPagesThatDoNotApplyAreGreyed() {
        QVERIFY(!IsEnabledItem(ServiceNode));
        QVERIFY(IsEnabledItem(SplashScreenNode));
        Click(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        QVERIFY(IsEnabledItem(ServiceNode));
        Click(Find<QRadioButton>(*form, "ConsoleApp"));
        QVERIFY(!IsEnabledItem(SplashScreenNode));
        QVERIFY(IsEnabledItem(ProjectNode));  // the root is no page, but not greyed either
    }

    // The tree's images, read only when painted, draw at every size; an "off"
    // image is its page's picture greyed, in every mode.
    void treeImagesDrawAtEverySize() {
        // The cast relies on the image constants being consecutive from ProjectTreeImage to
        // ClasspathTreeImage. An image added outside that range is not drawn here.
        for (int image = ProjectTreeImage; image <= ClasspathTreeImage; ++image) {
            const QStringList faults = ImageDrawingFaults(ProjectImage(static_cast<TreeImage>(image)));
            QVERIFY2(faults.isEmpty(), qPrintable(QString::number(image) + QStringLiteral(": ") + faults.join("; ")));
        }
        for (const auto& [on, off] : {std::pair{ServiceTreeImage, ServiceOffTreeImage},
                                      std::pair{SplashScreenTreeImage, SplashScreenOffTreeImage}}) {
            // 32 at scale 1 and 16 at scale 2 both ask for 32 device pixels, but the second is
            // meant for 16 logical ones, so a picture that ignores the scale shows up.
            for (const auto& [size, scale] : {std::pair{16, 1.0}, std::pair{32, 1.0}, std::pair{16, 2.0}}) {
                const QSize logical(size, size);
                const QImage disabled = ProjectImage(on).pixmap(logical, scale, QIcon::Disabled).toImage();
                // Without this check the comparison below would also pass for an icon whose
                // disabled picture is not greyed at all.
                QVERIFY(ProjectImage(on).pixmap(logical, scale).toImage() != disabled);
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected})
                    QCOMPARE(ProjectImage(off).pixmap(logical, scale, mode).toImage(), disabled);
            }
        }
    }

    // Starts on an enabled page so that a refused click can be told from an accepted one: the
    // current node has to stay where it was.
    void theMouseCannotSelectAGreyedNodeOrTheRoot() {
        form->ShowNode(ApplicationNode);
        ClickNode(ServiceNode);
        QCOMPARE(tree->CurrentNode(), int{ApplicationNode});
        ClickNode(ProjectNode);
        QCOMPARE(tree->CurrentNode(), int{ApplicationNode});
        // Unlike Reveal in thePageShownByCodeMovesTheTree, ShowNode refuses a greyed node: it
        // returns false and leaves the page alone.
        QVERIFY(!form->ShowNode(ServiceNode));
        QCOMPARE(pages->currentIndex(), ApplicationNode - 1);

        // The same click on the same node now succeeds, so the refusals above came from the greyed
        // state and not from a click that missed.
        Click(Find<QRadioButton>(*form, "AllowAsServiceYes"));
        ClickNode(ServiceNode);
        QCOMPARE(tree->CurrentNode(), int{ServiceNode});
        QCOMPARE(pages->currentIndex(), ServiceNode - 1);
    }

    // The two flags choose what is greyed: false and false grey the service, true and false grey
    // the service and the splash screen, false and true grey neither. Going down from the
    // application page thus lands on the splash screen, the version or the service.
    void keysPassGreyedNodesBy_data() {
        QTest::addColumn<bool>("console");
        QTest::addColumn<bool>("service");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("landing");
        QTest::newRow("down over the service")
            << false << false << int{ApplicationNode} << int{Qt::Key_Down} << int{SplashScreenNode};
        QTest::newRow("up over the service")
            << false << false << int{SplashScreenNode} << int{Qt::Key_Up} << int{ApplicationNode};
        QTest::newRow("down over service and splash")
            << true << false << int{ApplicationNode} << int{Qt::Key_Down} << int{VersionNode};
        QTest::newRow("up over splash and service")
            << true << false << int{VersionNode} << int{Qt::Key_Up} << int{ApplicationNode};
        QTest::newRow("down onto an allowed service")
            << false << true << int{ApplicationNode} << int{Qt::Key_Down} << int{ServiceNode};
        // Start and landing are equal here because the node above the first page is the root,
        // which has no page to show.
        QTest::newRow("up stops at the first page")
            << false << false << int{ExecutableNode} << int{Qt::Key_Up} << int{ExecutableNode};
        // Left in a plain tree view moves from a leaf to its parent, which would be the root.
        QTest::newRow("left does not leave for the root")
            << false << false << int{ClasspathNode} << int{Qt::Key_Left} << int{ClasspathNode};
        // The root is the topmost row, so Home and Page Up have to stop one row below it.
        QTest::newRow("home is the first page")
            << false << false << int{MessagesNode} << int{Qt::Key_Home} << int{ExecutableNode};
        QTest::newRow("page up is the first page")
            << false << false << int{MessagesNode} << int{Qt::Key_PageUp} << int{ExecutableNode};
        QTest::newRow("end is the last page")
            << true << false << int{ExecutableNode} << int{Qt::Key_End} << int{MessagesNode};
    }
    void keysPassGreyedNodesBy() {
        QFETCH(bool, console);
        QFETCH(bool, service);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, landing);
        ShowProject(*form, ProjectWith(folder->StdPath("shop.cvp"), console, service));
        // A start node that is greyed would fail here, before the key is sent, so a wrong row
        // cannot pass by accident.
        QVERIFY(form->ShowNode(start));
        tree->setFocus();
        QTest::keyClick(tree, static_cast<Qt::Key>(key));
        QCOMPARE(tree->CurrentNode(), landing);
        QCOMPARE(pages->currentIndex(), landing - 1);
    }

    // The service and the splash screen both answer to "s", which makes the flags decide the
    // landing. With both greyed nothing matches and the tree stays on the executable page where
    // the test starts.
    void typeAheadPassesGreyedNodesBy_data() {
        QTest::addColumn<bool>("console");
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("landing");
        QTest::newRow("s skips the service") << false << false << "s" << int{SplashScreenNode};
        QTest::newRow("s finds an allowed service") << false << true << "s" << int{ServiceNode};
        QTest::newRow("s finds nothing to go to") << true << false << "s" << int{ExecutableNode};
        // The second "s" is taken as a request for the next match, not as the prefix "ss": the
        // first lands on the service, the second on the splash screen.
        QTest::newRow("a repeated key moves on") << false << true << "ss" << int{SplashScreenNode};
        QTest::newRow("a longer prefix") << false << false << "me" << int{MessagesNode};
        QTest::newRow("case does not matter") << false << false << "VE" << int{VersionNode};
    }
    void typeAheadPassesGreyedNodesBy() {
        QFETCH(bool, console);
        QFETCH(bool, service);
        QFETCH(QString, typed);
        QFETCH(int, landing);
        ShowProject(*form, ProjectWith(folder->StdPath("shop.cvp"), console, service));
        QVERIFY(form->ShowNode(ExecutableNode));
        tree->setFocus();
        // The keys are sent one straight after the other, so "me" is read as one prefix and not as
        // two searches.
        QTest::keyClicks(tree, typed);
        QCOMPARE(tree->CurrentNode(), landing);
        QCOMPARE(pages->currentIndex(), landing - 1);
    }

    // Reveal brings up the page that holds a field, and the tree has to follow without a click or
    // key of its own.
    void thePageShownByCodeMovesTheTree() {
        Reveal(Find<QLineEdit>(*form, "AppClass"));
        QCOMPARE(tree->CurrentNode(), int{ApplicationNode});

        // Even a page whose node is greyed: the node is current and looks
        // enabled until the user leaves it.
        Reveal(Find<QLineEdit>(*form, "ServiceName"));
        QCOMPARE(tree->CurrentNode(), int{ServiceNode});
        QVERIFY(IsEnabledItem(ServiceNode));
        tree->setFocus();
        // Leaving the service node by key greys it again, which the last line checks. The splash
        // screen is the next enabled node because the project is graphical.
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(tree->CurrentNode(), int{SplashScreenNode});
        QCOMPARE(pages->currentIndex(), SplashScreenNode - 1);
        QVERIFY(!IsEnabledItem(ServiceNode));
    }

    void resolvingAProblemOnAGreyedPageShowsItsNode() {
        // A project turned console keeps a bitmap that is gone: only its
        // greyed page resolves that.
        Project project = ProjectWith(folder->StdPath("shop.cvp"), false, false);
        // No file of this name is made in the folder, so the loaded project has a bitmap that
        // cannot be found.
        project.SplashScreenBitmap = "gone.bmp";
        ShowProject(*form, project);
        Click(Find<QRadioButton>(*form, "ConsoleApp"));
        QCOMPARE(form->ProblemCode, 17);
        // Moves to another page first, so that the double click below has to bring the splash page
        // back.
        form->ShowNode(MessagesNode);
        QTest::mouseDClick(Find<QLabel>(*form, "StatusText"), Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), SplashScreenNode - 1);
        QCOMPARE(tree->CurrentNode(), int{SplashScreenNode});
        QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("SplashScreenBitmap"));
    }

    // Both ways of loading are tried because the Open command reads the project from disk, while
    // ShowProject hands it straight to the form.
    void loadingAProjectThatDisablesTheCurrentNodeShowsTheFirstPage_data() {
        QTest::addColumn<bool>("open");  // through the Open command, or the pages alone
        QTest::newRow("open") << true;
        QTest::newRow("pages") << false;
    }
    void loadingAProjectThatDisablesTheCurrentNodeShowsTheFirstPage() {
        QFETCH(bool, open);
        ShowProject(*form, ProjectWith(folder->StdPath("shop.cvp"), false, true));
        // Possible only because the first project allows the service; the second one then greys
        // the node that is current.
        QVERIFY(form->ShowNode(ServiceNode));
        Project other = ProjectWith(folder->StdPath("other.cvp"), false, false);
        if (open) {
            // OpenProjectFile reads the file, so it has to be written before the call.
            other.Save(other.ProjectFile);
            form->OpenProjectFile(other.ProjectFile);
        } else {
            ShowProject(*form, other);
        }
        QCOMPARE(tree->CurrentNode(), int{ExecutableNode});
        QCOMPARE(pages->currentIndex(), ExecutableNode - 1);
        QVERIFY(!IsEnabledItem(ServiceNode));
    }

private:
    // A page node is child node - 1 of the root, the same offset as in the stack of pages; the
    // root has to be treated apart.
    bool IsEnabledItem(int node) const {
        QTreeWidgetItem* root = tree->topLevelItem(0);
        const QTreeWidgetItem* item = node == ProjectNode ? root : root->child(node - 1);
        return item->flags().testFlag(Qt::ItemIsEnabled);
    }
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // tree. The item must be expanded into view, or there is no rectangle to hit.
    void ClickNode(int node) {
        QTreeWidgetItem* root = tree->topLevelItem(0);
        QTreeWidgetItem* item = node == ProjectNode ? root : root->child(node - 1);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    std::unique_ptr<TMainForm> form;
    // cleanup leaves the folder in place, so it outlives the form that works in it until the next
    // init replaces it.
    std::unique_ptr<Folder> folder;
    // Owned by the form, as is pages; both dangle once cleanup has reset it.
    ProjectTree* tree = nullptr;
    QStackedWidget* pages = nullptr;
};

CORVANE_EDITOR_TEST_MAIN(PageTreeTest)
#include "tst_page_tree.moc"
