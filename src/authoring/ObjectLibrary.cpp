/*
 * Browses and edits the bank's objects through a list of ids held in memory and a position counted
 * from 1. An object's bytes are read or written only when asked for, by the current id. Additions
 * go into the table and then to the end of the list, while deletions reload the list from the
 * table.
 */
#include "authoring/ObjectLibrary.h"

#include "base/Failure.h"
#include "base/Text.h"
#include "store/Objects.h"

#include <algorithm>

namespace zeb {
namespace {

/// Another program may have deleted the row since the ids were read.
void requireRow(int rowsWritten)
{
    if (rowsWritten == 0)
        throw Failure(ErrorNumber::Explained, "Этот объект уже удален из библиотеки.");
}

} // namespace

ObjectLibrary::ObjectLibrary(Bank& bank) : m_bank(bank)
{
    LoadOleIds();
}

void ObjectLibrary::moveTo(int position)
{
    // The lower bound is applied first, so that an empty library ends at 0: min(max(5, 1), 0) is
    // 0.
    m_position = std::min(std::max(position, 1), count());
}

bool ObjectLibrary::find(ObjectId id)
{
    const auto found = std::ranges::find(m_ids, id);
    if (found == m_ids.end())
        return false;
    m_position = static_cast<int>(found - m_ids.begin()) + 1;
    return true;
}

QString ObjectLibrary::counterText() const
{
    const QString total = QString(" ВСЕГО: %1 объект%2.  ").arg(count()).arg(CountSuffix(count()));
    if (count() == 0)
        return total;
    return total + OrdinalText(m_position) +
           QString(" объект из %1. (OLE-{%2})").arg(count()).arg(currentId());
}

std::optional<StoredObject> ObjectLibrary::currentObject() const
{
    // A row that has vanished is decoded as empty bytes.
    return decodeObject(objectBlob(m_bank, currentId()).value_or(QByteArray()));
}

bool ObjectLibrary::isUsed() const
{
    return m_bank.database()
        .queryInteger("SELECT 1 FROM OLE WHERE idOle = ? AND NoTemp", currentId())
        .has_value();
}

bool ObjectLibrary::isShared() const
{
    return m_bank.database()
        .queryInteger("SELECT 1 FROM OLELink WHERE field01 = ? AND field02 <> ?", currentId(),
                      m_bank.CurrentIdTZ)
        .has_value();
}

void ObjectLibrary::add(const StoredObject& object)
{
    // The object starts unmarked, so ClearTempOleLinks removes it unless an item is saved with it
    // first.
    append(m_bank.insert("OLE", {{"NoTemp", false}, {"object", encodeObject(object)}}));
}

void ObjectLibrary::copyCurrent()
{
    db::Database& database = m_bank.database();
    // Copies inside the database, without decoding. If the source row is gone nothing is inserted,
    // and requireRow throws before lastInsertId could return the id of some earlier row.
    requireRow(database.execute("INSERT INTO OLE (NoTemp, object) SELECT 0, object FROM OLE WHERE idOle = ?",
                                currentId()));
    append(database.lastInsertId());
}

void ObjectLibrary::replaceCurrent(const StoredObject& object)
{
    requireRow(m_bank.update("OLE", {{"object", encodeObject(object)}}, "idOle = ?", {currentId()}));
}

void ObjectLibrary::deleteCurrent()
{
    // A row that is already gone is no error here; the reload drops its id either way.
    m_bank.database().execute("DELETE FROM OLE WHERE idOle = ?", currentId());
    LoadOleIds();
}

void ObjectLibrary::ClearTempOleLinks()
{
    db::Database& database = m_bank.database();
    db::Transaction transaction(database);
    // Links go first, because the subquery finds them through the objects that the next statement
    // deletes.
    database.execute("DELETE FROM OLELink WHERE field01 IN (SELECT idOle FROM OLE WHERE NOT NoTemp)");
    database.execute("DELETE FROM OLE WHERE NOT NoTemp");
    transaction.commit();
    LoadOleIds();
}

void ObjectLibrary::LoadOleIds()
{
    // Read into a local list, so that a failing query leaves the old ids and position as they
    // were.
    std::vector<ObjectId> ids;
    for (const db::Row& row : m_bank.database().query("SELECT idOle FROM OLE ORDER BY idOle"))
        ids.push_back(row.integer(0));
    m_ids = std::move(ids);
    moveTo(1);
}

void ObjectLibrary::append(ObjectId id)
{
    m_ids.push_back(id);
    moveTo(count());
}

} // namespace zeb
