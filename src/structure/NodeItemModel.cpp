/*
 * Holds the list's rows and sorts them in place. Replacing the rows resets the model, so views
 * drop their selection, while sorting is announced as a layout change that carries persistent
 * indexes along. Display and sorting both take their text from NodeItem::text.
 */
#include "structure/NodeItemModel.h"

#include "base/Collation.h"
#include "base/Text.h"

namespace zeb {

void NodeItemModel::setRows(std::vector<NodeItem> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void NodeItemModel::sortBy(NodeItemColumn column)
{
    m_sortColumn = column;
    emit layoutAboutToBeChanged({}, VerticalSortHint);

    std::vector<NodeItem> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newRowOf(m_rows.size());
    for (const int row : russianOrder(rowCount(), [&](int i) { return m_rows[i].text(column); })) {
        // The loop meets old row numbers in their new order. For 2, 0, 1 the old row 2 becomes row
        // 0, and newRowOf ends as 1, 2, 0.
        newRowOf[row] = static_cast<int>(sorted.size());
        sorted.push_back(std::move(m_rows[row]));
    }
    m_rows = std::move(sorted);

    // Read only after layoutAboutToBeChanged, because a selection model makes its indexes
    // persistent in answer to that signal.
    const QModelIndexList held = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& old : held)
        moved << index(newRowOf[old.row()], old.column());
    changePersistentIndexList(held, moved);
    emit layoutChanged({}, VerticalSortHint);
}

int NodeItemModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int NodeItemModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kNodeItemColumnCount;
}

QVariant NodeItemModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    // Line breaks are removed for display only; sortBy compares the text as it is.
    return inOneLine(m_rows[index.row()].text(static_cast<NodeItemColumn>(index.column())));
}

QVariant NodeItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    constexpr const char* kTitles[kNodeItemColumnCount] = {"Авторское имя ", "Ун.идент.", "Форма",
                                                           "Вр.ограничения", "Трудность"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QString(kTitles[section]);
}

Qt::ItemFlags NodeItemModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled : Qt::NoItemFlags;
}

} // namespace zeb
