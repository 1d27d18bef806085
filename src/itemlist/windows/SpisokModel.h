#pragma once

#include "itemlist/ListSorting.h"

#include <QAbstractTableModel>

namespace zeb {

/// The rows of the item list. It holds a copy and never touches the bank.
class SpisokModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setItems(ItemList items);
    void sortBy(ListColumn column, SortMode mode);

    const ListedItem& item(int row) const { return m_items[row]; }
    std::optional<int> rowOf(ItemId id) const;

    /// Shows new values in the item's row, wherever that is by now.
    void updateItem(const ListedItem& item);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ItemList m_items;
};

} // namespace zeb
