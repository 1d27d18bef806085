#include "store/ItemTree.h"

namespace zeb {

ItemTree readItemTree(const Bank& bank)
{
    ItemTree tree{readStructure(bank, NodeOrder::AsStored, NodeLevels::All), {}};
    for (const db::Row& row : bank.database().query(
             "SELECT id1, id2, id3, nameTZ, idTZ, tipTZ, mera2, mera3 FROM TestZad ORDER BY idTZ")) {
        QString name = bank.ReadField(row, 3);
        name.squeeze(); // a Russian text comes from UTF-8 with twice the room that it needs
        tree.items[readNodeId(row, 0)].push_back(
            {name, row.integer(4), row.integer(5), row.optionalSingle(6), row.optionalSingle(7)});
    }
    return tree;
}

} // namespace zeb
