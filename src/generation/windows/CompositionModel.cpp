/*
 * Turns a composition into table cells and takes typed numbers back into it. Node rows are read
 * straight from the stored rows, while the last row shows m_totals, which CommitCellEdit
 * recomputes after an edit. data() picks nodeText or totalsText by the row, and both go by the
 * Column enum, in which everything from FirstName on is a column of names.
 */
#include "generation/windows/CompositionModel.h"

#include "base/Numbers.h"
#include "ui/Look.h"

namespace zeb {
namespace {

constexpr const char* kHeaders[] = {" *** ", "№ пп", "Всего\n ТЗ \nв Узле", "Выбрать\n шт.", "Выбрать\n % "};
constexpr int kTotalsStars = 50;
constexpr QColor kEditableColor(0xff, 0xfd, 0xf0);

} // namespace

// The totals are computed from the member, since the parameter has been moved from by then;
// m_composition must stay declared before m_totals.
CompositionModel::CompositionModel(Composition composition)
    : m_composition(std::move(composition)), m_totals(m_composition.totals())
{
}

void CompositionModel::CommitCellEdit(const QModelIndex& cell, const QString& text)
{
    const int number = typedWholeNumber(text);
    if (cell.row() < TotalsRow()) {
        // A count cannot exceed the items of its node: with 12 items, a typed 20 is stored as 12.
        CompositionRow& row = m_composition.rows[cell.row()];
        if (cell.column() == Order)
            row.order = number;
        else
            row.count = std::min(number, row.items);
    } else if (cell.column() == Order) {
        m_totalsOrder = number;
    }
    m_totals = m_composition.totals();
    // The range reaches from the edited row down to the totals, which can change with a count. Row
    // numbers and names lie outside it, as typing does not alter them.
    emit dataChanged(index(cell.row(), Order), index(TotalsRow(), Percent));
}

int CompositionModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : TotalsRow() + 1;
}

int CompositionModel::columnCount(const QModelIndex& parent) const
{
    // Five fixed columns come first, so three titles make eight columns.
    return parent.isValid() ? 0 : FirstName + static_cast<int>(m_composition.titles.size());
}

QVariant CompositionModel::data(const QModelIndex& cell, int role) const
{
    const int column = cell.column();
    const bool totals = cell.row() == TotalsRow();
    switch (role) {
    case Qt::DisplayRole: return totals ? totalsText(column) : nodeText(cell.row(), column);
    case Qt::TextAlignmentRole: {
        const Qt::Alignment across = column == Number     ? Qt::AlignRight
                                     : column < FirstName ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
        return (across | Qt::AlignVCenter).toInt();
    }
    case Qt::FontRole: return totals && column < FirstName ? ui::sansFont(10, ui::Bold) : QVariant();
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::BackgroundRole:
        if (totals || column == Number)
            return ui::kDialogGrey;
        return column == Order || column == Count ? kEditableColor : QVariant();
    default: return {};
    }
}

QVariant CompositionModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // kHeaders needs an entry for each column before FirstName, in the order of the enum.
    return section < FirstName ? QString(kHeaders[section]) : m_composition.titles[section - FirstName];
}

Qt::ItemFlags CompositionModel::flags(const QModelIndex& cell) const
{
    // With no flags, the row number can be neither selected nor made current by a click.
    return cell.column() == Number ? Qt::NoItemFlags : QAbstractTableModel::flags(cell);
}

QString CompositionModel::nodeText(int row, int column) const
{
    const CompositionRow& node = m_composition.rows[row];
    switch (column) {
    case Number: return QString::number(row + 1) + u'.';
    case Order: return QString::number(node.order);
    case Items: return QString::number(node.items);
    case Count: return QString::number(node.count);
    case Percent: return numberText(toSingle(node.percent()));
    default: return node.names[column - FirstName];
    }
}

QString CompositionModel::totalsText(int column) const
{
    switch (column) {
    case Number: return "Итого:";
    case Order: return QString::number(m_totalsOrder);
    case Items: return QString::number(m_totals.items);
    case Count: return QString::number(m_totals.count);
    case Percent: return QString::number(m_totals.percent);
    default: return {kTotalsStars, u'*'};
    }
}

} // namespace zeb
