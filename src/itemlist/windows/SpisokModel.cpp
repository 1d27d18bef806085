#include "itemlist/windows/SpisokModel.h"

#include <algorithm>

namespace zeb {

void SpisokModel::setItems(ItemList items)
{
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
}

void SpisokModel::sortBy(ListColumn column, SortMode mode)
{
    // The rows stay and their contents move, so the current cell keeps its place on the screen.
    sortItemList(m_items, column, mode);
    if (!m_items.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kListColumnCount - 1));
}

std::optional<int> SpisokModel::rowOf(ItemId id) const
{
    const auto found = std::ranges::find(m_items, id, &ListedItem::idTZ);
    return found == m_items.end() ? std::nullopt : std::optional(static_cast<int>(found - m_items.begin()));
}

void SpisokModel::updateItem(const ListedItem& item)
{
    if (const std::optional<int> row = rowOf(item.idTZ)) {
        m_items[*row] = item;
        emit dataChanged(index(*row, 0), index(*row, kListColumnCount - 1));
    }
}

int SpisokModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int SpisokModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kListColumnCount;
}

QVariant SpisokModel::data(const QModelIndex& index, int role) const
{
    const auto column = static_cast<ListColumn>(index.column());
    if (role == Qt::DisplayRole)
        return cellText(item(index.row()), column);
    if (role != Qt::TextAlignmentRole)
        return {};
    const bool isText = column == ListColumn::Name || column == ListColumn::Form;
    return ((isText ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter).toInt();
}

QVariant SpisokModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    constexpr const char* kHeaders[kListColumnCount] = {"Уник.\nидентиф.",
                                                        "№ в СП",
                                                        "Авторское имя",
                                                        "Форма ТЗ",
                                                        "легкое",
                                                        "трудное",
                                                        "Вр.огр.\n(мин)",
                                                        "Мера трудности\n(Эксперт)",
                                                        "Мера трудности\n(ZEB_ТЕСТ)",
                                                        "Кол-во\nпредъявлений"};
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QString(kHeaders[section]) : QVariant();
}

} // namespace zeb
