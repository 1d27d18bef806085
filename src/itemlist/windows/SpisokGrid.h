#pragma once

#include "itemlist/windows/SpisokModel.h"
#include "ui/windows/CellEditor.h"

#include <QTableView>

#include <array>

namespace zeb {

/// The grid of the item list, with its sorting and its in-cell editor.
class SpisokGrid : public QTableView {
public:
    /// Stores a changed text, or declines to, and returns the item as it is then.
    using SaveEdit = std::function<ListedItem(const ListedItem&, ListColumn, const QString& typed)>;

    explicit SpisokGrid(SaveEdit save);

    /// Shows the items in their order. With `lastItem` they are sorted as before, and its row is current.
    void fill(ItemList items, ItemId lastItem);

    /// The grid must have rows.
    ItemId currentItem() const { return m_model->item(currentIndex().row()).idTZ; }

    /// Goes to the row, or to the last one when there are fewer.
    void goToRow(int row);

    /// Advances the column's sort mode and applies it.
    void SortByColumn(int column);

    ui::CellEditor& editor() const { return *TxtEdit; }

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString&) override {}

private:
    void sizeColumns();
    void applySort();
    void showSortArrow();
    void BeginCellEdit();

    SaveEdit m_save;
    SpisokModel* m_model;
    ui::CellEditor* TxtEdit;
    std::array<SortMode, kListColumnCount> SortState{};
    int SortCol = 0;
    bool m_sorted = false; ///< the rows stand in the order of SortCol
};

} // namespace zeb
