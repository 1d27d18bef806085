#pragma once

#include "store/StructureModel.h"

#include <QTreeView>

namespace zeb {

/// The tree of a bank's structure, with a model of its own. Once it is filled, one row is always selected.
class StructureView : public QTreeView {
    Q_OBJECT

public:
    /// `name` becomes the objectName.
    StructureView(const QString& name, NodePictures pictures);

    StructureModel& nodes() const { return *m_nodes; }

    /// Shows the nodes alone, all expanded, and selects one as `select` does.
    void showStructure(const Structure& structure, NodeId selected = {});

    /// Shows the items too, with the root alone expanded, and selects the root.
    void showItemTree(ItemTree tree, StructureModel::ItemCaption caption);

    /// Selects the node and scrolls to it. For one that the tree does not have, its nearest ancestor.
    void select(NodeId node);

    /// For a selected item, the node that it hangs under.
    NodeId selectedNode() const { return m_nodes->nodeAt(currentIndex()); }

    /// Where a row's picture is drawn, in the viewport.
    QRect pictureRect(const QModelIndex& index) const;

signals:
    /// Another row has been selected, by the user or the program; `node` is selectedNode.
    void nodeSelected(zeb::NodeId node);

    /// The left button has gone down and up on the row that was already selected.
    void selectedNodeClicked();

    /// A mouse button has been released on a row's picture, or Space pressed on the row.
    void pictureClicked(const QModelIndex& index);

    /// The left button has gone down on a row, with Ctrl alone held. Twice in a row is no double click.
    void ctrlClicked(const QModelIndex& index);

protected:
    int sizeHintForColumn(int column) const override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    StructureModel* m_nodes;
    bool m_pressedOnSelected = false;
};

} // namespace zeb
