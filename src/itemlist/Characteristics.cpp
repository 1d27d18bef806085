/*
 * Counts a node's items by difficulty and sets their number against those of the whole bank and of
 * the parent node.
 */
#include "itemlist/Characteristics.h"

#include "base/Numbers.h"
#include "itemlist/NodeItems.h"

#include <cmath>

namespace zeb {
namespace {

/// In single precision, where 0.29 gives 29.
int hundredths(float mera)
{
    return roundHalfEven(std::floor(100 * std::abs(mera)));
}

int countItems(const Bank& bank, NodeId node)
{
    db::Statement count = queryNodeItems(bank, "count(*)", node);
    count.next();
    return count.integer(0);
}

} // namespace

int ItemShare::percent() const
{
    // Multiplied in 64 bits, so a large count cannot overflow: 2 of 3 gives 200 / 3 = 66. A count
    // above the whole still gives 100.
    return whole > 0 ? static_cast<int>(std::min<qint64>(qint64{count} * 100 / whole, 100)) : 0;
}

QString ItemShare::text() const
{
    return QString("%1% (%2/%3)").arg(percent()).arg(count).arg(whole);
}

NodeCharacteristics readCharacteristics(const Bank& bank, NodeId node)
{
    NodeCharacteristics result;
    for (const db::Row& row : queryNodeItems(bank, "mera2, mera3", node)) {
        ++result.NodeTZCount;
        ++result.mera2[hundredths(row.single(0))];
        ++result.mera3[hundredths(row.single(1))];
    }
    // An empty NodeId sets no condition and so counts the whole bank. For a node at the top level,
    // the parent gives that same number.
    result.ofBank = {result.NodeTZCount, countItems(bank, {})};
    result.ofParent = {result.NodeTZCount, countItems(bank, node.parent())};
    return result;
}

} // namespace zeb
