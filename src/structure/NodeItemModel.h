#pragma once

#include "structure/NodeItems.h"

#include <QAbstractTableModel>

namespace zeb {

/// The rows of the structure editor's item list.
class NodeItemModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    /// The rows come sorted by sortColumn.
    void setRows(std::vector<NodeItem> rows);
    ItemId itemAt(int row) const { return m_rows[row].id; }

    /// Ascending, by the column's text. Equal rows keep their order, and selected ones stay selected.
    void sortBy(NodeItemColumn column);
    NodeItemColumn sortColumn() const { return m_sortColumn; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<NodeItem> m_rows;
    NodeItemColumn m_sortColumn = NodeItemColumn::Name;
};

} // namespace zeb
