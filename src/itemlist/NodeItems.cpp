/*
 * Builds the query that selects the items at a node and below it.
 */
#include "itemlist/NodeItems.h"

namespace zeb {

db::Statement queryNodeItems(const Bank& bank, const QString& columns, NodeId node)
{
    QString condition = "1";
    std::vector<db::Value> ids;
    // Stops at the first level without an id: a node 3, 5 gives "1 AND id1 = ? AND id2 = ?", and
    // the root just "1", which matches all rows.
    for (int level = 1; level <= kLevelCount && node.at(level) > 0; ++level) {
        condition += QString(" AND id%1 = ?").arg(level);
        ids.emplace_back(node.at(level));
    }
    db::Statement statement =
        bank.database().prepare("SELECT " + columns + " FROM TestZad WHERE " + condition + " ORDER BY idTZ");
    statement.bindAll(ids);
    return statement;
}

} // namespace zeb
