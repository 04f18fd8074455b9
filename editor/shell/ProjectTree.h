#pragma once

#include <array>

#include <QElapsedTimer>
#include <QTreeWidget>

#include "editor/shell/ImageList.h"
#include "editor/shell/PageTable.h"

namespace corvane::editor {

// The page tree: always expanded, read-only, with hot tracking. The root shows
// no page and never stays current. A disabled node is greyed, and the mouse,
// the arrow keys and type-ahead pass it by.
class ProjectTree : public QTreeWidget {
    Q_OBJECT

public:
    ProjectTree();

    // Selects `node` as a click would: the root and a disabled node are refused.
    bool SelectNode(int node);
    // Follows a page shown by other means, even that of a disabled node, which
    // then looks enabled for as long as it is current.
    void FollowPage(int node);
    int CurrentNode() const;

    // A disabled node that is current gives way to the first enabled page.
    void SetNodeEnabled(int node, bool enabled);
    bool IsNodeEnabled(int node) const { return enabled_[static_cast<std::size_t>(node)]; }

    TreeImage NodeImage(int node) const;
    void SetNodeImage(int node, TreeImage image);

signals:
    void NodeChanged(int node);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;

private:
    QTreeWidgetItem* Node(int node) const;
    int IndexOf(const QTreeWidgetItem* item) const;
    int FirstEnabledPage() const;
    void CurrentItemChanged(QTreeWidgetItem* current);
    void UpdateLook(int node);

    std::array<bool, PageNodeCount> enabled_{};
    QTreeWidgetItem* current_ = nullptr;
    QString typed_;  // type-ahead: the keys typed in quick succession
    QElapsedTimer lastKey_;
};

}  // namespace corvane::editor
