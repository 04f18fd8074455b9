#pragma once

#include <functional>

#include <QTreeWidget>

#include "editor/shell/ImageList.h"
#include "editor/shell/PageNode.h"

namespace corvane::editor {

// The page tree: always expanded, read-only, with hot tracking. A change of
// node is offered to `mayChange` first; a refused one leaves the selection.
class ProjectTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit ProjectTree(std::function<bool(int node)> mayChange);

    void SelectNode(int node);
    int CurrentNode() const;
    TreeImage NodeImage(int node) const;
    void SetNodeImage(int node, TreeImage image);

signals:
    void NodeChanged(int node);

private:
    QTreeWidgetItem* Node(int node) const;
    int IndexOf(const QTreeWidgetItem* item) const;

    std::function<bool(int node)> mayChange_;
    QTreeWidgetItem* current_ = nullptr;
};

}  // namespace corvane::editor
