/*
 * Turns a node's path into an SQL condition with one placeholder for each level, and binds the ids
 * in that same order.
 */
#include "structure/Subtree.h"

namespace zeb {

SubtreeCondition::SubtreeCondition(NodeId node)
{
    // The root adds nothing and keeps TRUE; node (3, 7) gives TRUE AND id1 = ? AND id2 = ?.
    for (int level = 1; level <= node.level(); ++level) {
        sql += QString(" AND id%1 = ?").arg(level);
        parameters.emplace_back(node.at(level));
    }
}

db::Statement SubtreeCondition::on(const Bank& bank, const QString& head, const QString& tail) const
{
    db::Statement statement = bank.database().prepare(head + " WHERE " + sql + u' ' + tail);
    statement.bindAll(parameters);
    return statement;
}

} // namespace zeb
