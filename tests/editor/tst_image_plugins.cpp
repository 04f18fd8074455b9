// The editor reads its images by name, never finding a format by content,
// which loads every image plugin installed (with their libraries) at start:
// making the main window and drawing it, the tree, the menus, the tool bar
// and the first page with its group boxes, loads none. A program of its own,
// so that no other test has loaded one before.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "EditorTestSupport.h"
#include "editor/shell/ProjectTree.h"

using namespace corvane::editor;
using namespace corvane::editor::test;

namespace {

QStringList LoadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains("/imageformats/")) continue;
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (!plugins.contains(path)) plugins << path;
    }
    return plugins;
}

}  // namespace

class ImagePluginsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("no /proc/self/maps to see loaded libraries in");
    }

    void theEditorsOwnImagesLoadNoImagePlugin() {
        Folder folder;
        TMainForm form;
        ShowProject(form, ValidProject(folder.StdPath("shop.cvp")));
        form.resize(900, 600);
        QVERIFY(!form.windowIcon().pixmap(QSize(32, 32), 1.0).isNull());
        QVERIFY(!Find<ProjectTree>(form, "ProjectView")->grab().isNull());
        QVERIFY(!Find<QToolBar>(form, "ToolBar")->grab().isNull());
        QVERIFY(!form.menuBar()->grab().isNull());
        QVERIFY(!Find<QWidget>(form, "PageArea")->grab().isNull());
        for (QMenu* menu : form.menuBar()->findChildren<QMenu*>()) QVERIFY(!menu->grab().isNull());
        QCOMPARE(LoadedImagePlugins(), QStringList());
    }

    // The check above sees a plugin when one is loaded.
    void anImageFoundByContentLoadsThePlugins() {
        if (QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats"))
                .entryList(QDir::Files)
                .isEmpty())
            QSKIP("no image plugin installed");
        Folder folder;
        QVERIFY(QFile::copy(QStringLiteral(":/desktop/icons/corvane-16.png"), folder.Path("picture")));
        QVERIFY(!QImage(folder.Path("picture")).isNull());
        QVERIFY(!LoadedImagePlugins().isEmpty());
    }
};

CORVANE_EDITOR_TEST_MAIN(ImagePluginsTest)
#include "tst_image_plugins.moc"
