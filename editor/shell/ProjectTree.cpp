#include "editor/shell/ProjectTree.h"

#include <algorithm>

#include <QApplication>
#include <QSignalBlocker>

namespace corvane::editor {

namespace {

constexpr int ImageRole = Qt::UserRole + 1;

// The root shows no page; the pages' nodes come from the page table.
constexpr const char* RootCaption = "Project";

}  // namespace

ProjectTree::ProjectTree() {
    setObjectName(QStringLiteral("ProjectView"));
    setHeaderHidden(true);
    setIndentation(19);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemsExpandable(false);
    setRootIsDecorated(false);
    setMouseTracking(true);  // hot tracking
    // Every node is one line beside a small image: measuring one measures all.
    setUniformRowHeights(true);
    enabled_.fill(true);

    auto* root = new QTreeWidgetItem(this, {QString::fromLatin1(RootCaption)});
    root->setIcon(0, ProjectImage(ProjectTreeImage));
    root->setFlags(Qt::ItemIsEnabled);
    for (const PageRow& page : PageTable()) {
        auto* child = new QTreeWidgetItem(root, {QString::fromLatin1(page.caption)});
        child->setData(0, ImageRole, page.image);
        child->setIcon(0, ProjectImage(page.image));
    }
    expandAll();
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Splash Screen")) + 70);

    connect(this, &QTreeWidget::currentItemChanged, this, &ProjectTree::CurrentItemChanged);
    // The tree stays expanded: every collapse is refused.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { expandItem(item); });
}

void ProjectTree::CurrentItemChanged(QTreeWidgetItem* current) {
    if (!current || current == current_) return;
    if (current == topLevelItem(0)) {
        const QSignalBlocker blocker(this);
        setCurrentItem(current_);
        return;
    }
    QTreeWidgetItem* left = current_;
    current_ = current;
    if (left) UpdateLook(IndexOf(left));
    emit NodeChanged(IndexOf(current));
}

QTreeWidgetItem* ProjectTree::Node(int node) const {
    QTreeWidgetItem* root = topLevelItem(0);
    return node == ProjectNode ? root : root->child(node - 1);
}

int ProjectTree::IndexOf(const QTreeWidgetItem* item) const {
    QTreeWidgetItem* root = topLevelItem(0);
    return item == root ? ProjectNode : root->indexOfChild(const_cast<QTreeWidgetItem*>(item)) + 1;
}

int ProjectTree::FirstEnabledPage() const {
    int node = ExecutableNode;
    while (node + 1 < PageNodeCount && !IsNodeEnabled(node)) ++node;
    return node;
}

void ProjectTree::UpdateLook(int node) {
    if (node != ProjectNode) Node(node)->setDisabled(!IsNodeEnabled(node) && Node(node) != current_);
}

bool ProjectTree::SelectNode(int node) {
    if (node == ProjectNode || !IsNodeEnabled(node)) return false;
    setCurrentItem(Node(node));
    return current_ == Node(node);
}

void ProjectTree::FollowPage(int node) {
    if (node == ProjectNode || Node(node) == current_) return;
    Node(node)->setDisabled(false);  // Qt makes only an enabled item current
    setCurrentItem(Node(node));
    UpdateLook(node);
}

int ProjectTree::CurrentNode() const { return current_ ? IndexOf(current_) : ProjectNode; }

void ProjectTree::SetNodeEnabled(int node, bool enabled) {
    const bool wasEnabled = IsNodeEnabled(node);
    enabled_[static_cast<std::size_t>(node)] = enabled;
    UpdateLook(node);
    if (wasEnabled && !enabled && Node(node) == current_) SelectNode(FirstEnabledPage());
}

QModelIndex ProjectTree::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Qt's moves already pass disabled items by; the root shows no page, so a
    // move onto it stops at the first page.
    const QModelIndex target = QTreeWidget::moveCursor(action, modifiers);
    if (itemFromIndex(target) != topLevelItem(0)) return target;
    if (action == MoveHome || action == MovePageUp) return indexFromItem(Node(FirstEnabledPage()));
    return currentIndex();
}

void ProjectTree::keyboardSearch(const QString& search) {
    // Qt's type-ahead gives up at a disabled match; this one looks further.
    // As in Qt, a new search and a repeated key ("sss") start after the
    // current node, a longer prefix at it.
    const bool newSearch =
        search.isEmpty() || !lastKey_.isValid() || lastKey_.elapsed() > QApplication::keyboardInputInterval();
    typed_ = newSearch ? search : typed_ + search;
    lastKey_.start();
    if (typed_.isEmpty()) return;
    const bool sameKey = typed_.count(typed_.front()) == typed_.size();
    const QString prefix = sameKey ? typed_.left(1) : typed_;
    const int current = std::max(CurrentNode(), static_cast<int>(ExecutableNode));
    const int pages = PageNodeCount - ExecutableNode;
    const int first = newSearch || sameKey ? 1 : 0;
    for (int step = first; step < first + pages; ++step) {
        const int node = ExecutableNode + (current - ExecutableNode + step) % pages;
        if (IsNodeEnabled(node) && Node(node)->text(0).startsWith(prefix, Qt::CaseInsensitive)) {
            SelectNode(node);
            return;
        }
    }
}

TreeImage ProjectTree::NodeImage(int node) const {
    return static_cast<TreeImage>(Node(node)->data(0, ImageRole).toInt());
}

void ProjectTree::SetNodeImage(int node, TreeImage image) {
    if (NodeImage(node) == image) return;
    Node(node)->setData(0, ImageRole, image);
    Node(node)->setIcon(0, ProjectImage(image));
}

}  // namespace corvane::editor
