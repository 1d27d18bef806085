#pragma once

#include "structure/NodeItemModel.h"
#include "structure/windows/StructureMenus.h"

#include <QTreeView>

class QLabel;

namespace zeb {

/// The list of the items under the selected node. Its selected rows are dragged as DraggedItems.
class NodeItemList : public QTreeView {
    Q_OBJECT

public:
    NodeItemList();

    NodeItemModel& items() const { return *m_items; }

    /// From the first row to the last.
    std::vector<ItemId> selectedItems() const;

    /// The item for a command that takes one: of several selected rows, the one with the focus. It alone
    /// stays selected, so that the user sees which is meant.
    std::optional<ItemId> singleOutItem();

signals:
    void commandRequested(zeb::NodeItemCommand command);
    void menuRequested(bool onRow, QPoint place);
    void dragAbandoned();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void startDrag(Qt::DropActions actions) override;

private:
    void ColumnClick(int column);

    NodeItemModel* m_items;
    QLabel* Label3; ///< never shown itself: a picture of it follows the pointer during a drag
};

} // namespace zeb
