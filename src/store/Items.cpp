/*
 * Gives out item identifiers, selects the current item and deletes items with their dependent
 * rows. Deletion passes the identifiers as one JSON text, so a single statement serves a list of
 * any length.
 */
#include "store/Items.h"

#include "base/Failure.h"

#include <limits>

namespace zeb {
namespace {

constexpr QLatin1String kListed(" IN (SELECT value FROM json_each(?))");

} // namespace

ItemId nextItemId(const Bank& bank)
{
    // The sequence remembers deleted items, whose identifiers are not given out again.
    const db::Database& database = bank.database();
    // Either query can come back without a number, as for an empty table, and then counts as 0, so
    // the first identifier is sought from 1.
    const int last = std::max(
        {0, database.queryInteger("SELECT max(idTZ) FROM TestZad").value_or(0),
         database.queryInteger("SELECT max(seq) FROM sqlite_sequence WHERE name = 'TestZad'").value_or(0)});
    if (last == std::numeric_limits<ItemId>::max())
        throw Failure(ErrorNumber::ValueRefused, "Счетчик тестовых заданий исчерпан.");
    return last + 1 == kDefaultOptionsId ? last + 2 : last + 1;
}

std::optional<int> SetCurrentTZ(Bank& bank, ItemId id)
{
    // The ifnull keeps a stored item without a form code apart from an absent item: the first
    // gives 0, the second no result.
    const auto tipTZ =
        bank.database().queryInteger("SELECT ifnull(tipTZ, 0) FROM TestZad WHERE idTZ = ?", id);
    bank.CurrentIdTZ = tipTZ ? id : 0;
    return tipTZ;
}

void eraseItemRows(Bank& bank, std::span<const ItemId> ids)
{
    db::Database& database = bank.database();
    const QString list = idList(ids);
    database.execute("DELETE FROM TestZad WHERE idTZ" + kListed, list);
    for (const char* table : kItemDetailTables)
        database.execute("DELETE FROM " + db::quoted(table) + " WHERE idTZ" + kListed, list);
    // The bank's default options stay even if their number is in the list.
    database.execute("DELETE FROM ZEBoptions WHERE idtz <> ? AND idtz" + kListed, kDefaultOptionsId, list);
}

void EraseTZ(Bank& bank, std::span<const ItemId> ids)
{
    db::Transaction transaction(bank.database());
    eraseItemRows(bank, ids);
    bank.database().execute("DELETE FROM OLELink WHERE field02" + kListed, idList(ids));
    transaction.commit();
}

void EraseTZ(Bank& bank, ItemId id)
{
    EraseTZ(bank, std::span(&id, 1));
}

QString idList(std::span<const int> ids)
{
    QString list;
    for (const int id : ids)
        list += QString::number(id) + u',';
    // 3 and 7 give "3,7," and then "[3,7]". An empty list gives "[]", which matches no row.
    list.chop(1);
    return u'[' + list + u']';
}

} // namespace zeb
