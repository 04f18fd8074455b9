#include "editor/shell/ProjectTree.h"

#include <iterator>

#include <QSignalBlocker>

namespace corvane::editor {

namespace {

constexpr int ImageRole = Qt::UserRole + 1;

struct NodeLook {
    const char* caption;
    TreeImage image;
};

constexpr NodeLook Nodes[] = {
    {"Project", ProjectTreeImage},
    {"Executable", ExecutableTreeImage},
    {"Java Runtime", JavaRuntimeTreeImage},
    {"Classpath", ClasspathTreeImage},
    {"Application", ApplicationTreeImage},
    {"Service", ServiceTreeImage},
    {"Splash Screen", SplashScreenTreeImage},
    {"Version Info", VersionTreeImage},
    {"Manifest", ManifestTreeImage},
    {"Messages", MessagesTreeImage},
};

}  // namespace

ProjectTree::ProjectTree(std::function<bool(int node)> mayChange) : mayChange_(std::move(mayChange)) {
    setObjectName(QStringLiteral("ProjectView"));
    setHeaderHidden(true);
    setIndentation(19);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    setMouseTracking(true);  // hot tracking

    auto* root = new QTreeWidgetItem(this, {QString::fromLatin1(Nodes[ProjectNode].caption)});
    root->setIcon(0, ProjectImage(Nodes[ProjectNode].image));
    for (int node = ExecutableNode; node < static_cast<int>(std::size(Nodes)); ++node) {
        auto* child = new QTreeWidgetItem(root, {QString::fromLatin1(Nodes[node].caption)});
        child->setData(0, ImageRole, Nodes[node].image);
        child->setIcon(0, ProjectImage(Nodes[node].image));
    }
    expandAll();
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Splash Screen")) + 70);

    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        if (!current || current == current_) return;
        if (!mayChange_(IndexOf(current))) {
            const QSignalBlocker blocker(this);
            setCurrentItem(previous ? previous : current_);
            return;
        }
        current_ = current;
        emit NodeChanged(IndexOf(current));
    });
    // The tree stays expanded: every collapse is refused.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { expandItem(item); });
}

QTreeWidgetItem* ProjectTree::Node(int node) const {
    QTreeWidgetItem* root = topLevelItem(0);
    return node == ProjectNode ? root : root->child(node - 1);
}

int ProjectTree::IndexOf(const QTreeWidgetItem* item) const {
    QTreeWidgetItem* root = topLevelItem(0);
    return item == root ? ProjectNode : root->indexOfChild(const_cast<QTreeWidgetItem*>(item)) + 1;
}

void ProjectTree::SelectNode(int node) { setCurrentItem(Node(node)); }

int ProjectTree::CurrentNode() const { return current_ ? IndexOf(current_) : ProjectNode; }

TreeImage ProjectTree::NodeImage(int node) const {
    return static_cast<TreeImage>(Node(node)->data(0, ImageRole).toInt());
}

void ProjectTree::SetNodeImage(int node, TreeImage image) {
    if (NodeImage(node) == image) return;
    Node(node)->setData(0, ImageRole, image);
    Node(node)->setIcon(0, ProjectImage(image));
}

}  // namespace corvane::editor
