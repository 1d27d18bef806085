#pragma once

#include "generation/Composition.h"

#include <QAbstractTableModel>

namespace zeb {

/// A test's composition as a table: a row for each node, and the totals below them.
class CompositionModel : public QAbstractTableModel {
public:
    enum Column { Number, Order, Items, Count, Percent, FirstName };

    explicit CompositionModel(Composition composition);

    const Composition& composition() const { return m_composition; }
    int TotalsRow() const { return static_cast<int>(m_composition.rows.size()); }

    /// Takes what was typed into a cell of the column Order or Count.
    void CommitCellEdit(const QModelIndex& cell, const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

private:
    QString nodeText(int row, int column) const;
    QString totalsText(int column) const;

    Composition m_composition;
    CompositionTotals m_totals;
    int m_totalsOrder = 0; ///< can be typed like any other order, but means nothing
};

} // namespace zeb
