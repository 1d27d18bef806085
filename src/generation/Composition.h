#pragma once

#include "store/Bank.h"

// The composition of a test: how many items it draws from each leaf of the structure, and in which order.
// A node that has children is part of it while the test still draws items filed under the node itself.

namespace zeb {

struct CompositionRow {
    NodeId node;
    QStringList names; ///< one for each of the composition's titles
    int items = 0;     ///< filed under exactly this node
    int count = 0;     ///< to be drawn; a stored count may exceed the items that are left
    int order = 0;

    /// The count as a share of the items, to two decimals; 0 for a node without items.
    double percent() const;
};

struct CompositionTotals {
    qint64 items = 0;
    qint64 count = 0;
    qint64 percent = 0; ///< the whole average of the rows' percentages, not the share of all items
};

struct Composition {
    TestId idTest = 0;
    QStringList titles; ///< of the levels, deepest first, from the first that has a title or a node
    std::vector<CompositionRow> rows; ///< in the order of the tree; the bank itself when it has no nodes

    CompositionTotals totals() const;
};

Composition LoadTreeTest(const Bank& bank, TestId id);

/// Writes the rows and their total count, all or none. A node that was never chosen gets no row, and the
/// stored rows of nodes that are not shown stay as they are.
void SaveTreeTest(Bank& bank, const Composition& composition);

/// An order or a count as it is typed: the leading number, rounded down, without its sign.
int typedWholeNumber(const QString& text);

} // namespace zeb
