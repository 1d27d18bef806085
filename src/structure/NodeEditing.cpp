/*
 * Writes structure changes to the level tables, where a node of depth n is one row of the table
 * Level n. Adding and renaming test the name and write within one transaction, which stays
 * uncommitted when the name is taken. The root has no such row, so its name and comment go to the
 * bank's identity instead.
 */
#include "structure/NodeEditing.h"

#include "base/Text.h"
#include "store/Identity.h"
#include "store/Items.h"
#include "structure/Subtree.h"

namespace zeb {
namespace {

QString levelTable(int level)
{
    return QString("Level%1").arg(level);
}

bool isFreeName(const Bank& bank, NodeId parent, const QString& name)
{
    const QString wanted = trimBlanks(name);
    // Siblings are the rows of the next level's table that carry the parent's ids: for parent (3,
    // 7) this reads Level3 where id1 is 3 and id2 is 7.
    for (const db::Row& row :
         SubtreeCondition(parent).on(bank, "SELECT name FROM " + levelTable(parent.level() + 1))) {
        if (sameName(trimBlanks(bank.ReadField(row, 0)), wanted))
            return false;
    }
    return true;
}

void SaveLevelField(Bank& bank, NodeId node, const Field& field)
{
    // In the node's own table the condition names each id down to its level, so it matches just
    // that row.
    const SubtreeCondition ownRow(node);
    bank.update(levelTable(node.level()), {field}, ownRow.sql, ownRow.parameters);
}

} // namespace

std::optional<NodeId> AddLevelNode(Bank& bank, NodeId parent, const QString& name)
{
    // A blank name is refused without asking the bank, which another program may hold.
    if (isBlank(name))
        return std::nullopt;
    db::Transaction transaction(bank.database());
    if (!isFreeName(bank, parent, name))
        return std::nullopt;

    Fields fields{{"name", name}, {"comment", name}};
    // A row also holds the ids of its ancestors. Its own id comes back from the insert and
    // completes the NodeId.
    for (int level = 1; level <= parent.level(); ++level)
        fields.push_back({QString("id%1").arg(level), parent.at(level)});
    const NodeId node = parent.child(bank.insert(levelTable(parent.level() + 1), fields));
    transaction.commit();
    return node;
}

bool SaveNodeLabel(Bank& bank, NodeId node, const QString& name)
{
    if (isBlank(name))
        return false;
    if (node.level() == 0) {
        updateIdentity(bank, {{"NTZname", name}});
        bank.CurrentNtzName = name;
        return true;
    }

    db::Transaction transaction(bank.database());
    if (!isFreeName(bank, node.parent(), name))
        return false;
    SaveLevelField(bank, node, {"name", name});
    transaction.commit();
    return true;
}

void saveNodeComment(Bank& bank, NodeId node, const QString& comment)
{
    if (node.level() == 0)
        updateIdentity(bank, {{"comment", comment}});
    else
        SaveLevelField(bank, node, {"comment", comment});
}

bool subtreeHasItems(const Bank& bank, NodeId node)
{
    return SubtreeCondition(node).on(bank, "SELECT 1 FROM TestZad", "LIMIT 1").next();
}

void DeleteLevelNode(Bank& bank, NodeId node)
{
    const SubtreeCondition subtree(node);
    db::Transaction transaction(bank.database());

    std::vector<ItemId> items;
    for (const db::Row& row : subtree.on(bank, "SELECT idTZ FROM TestZad"))
        items.push_back(row.integer(0));
    EraseTZ(bank, items);
    // From the deepest table upwards: a node of level 2 clears its rows from Level3, then from
    // Level2. For the root the loop would run on to Level0.
    for (int level = kLevelCount; level >= node.level(); --level)
        subtree.on(bank, "DELETE FROM " + levelTable(level)).run();
    transaction.commit();
}

} // namespace zeb
