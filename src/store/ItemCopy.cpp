/*
 * Copies items row by row, within one bank or into another, through statements built from the
 * schema's field lists. DuplicateTZ adds an item's rows again under a new identifier and leaves
 * their object references as they stand. ImportMarkedTZ drives a Transfer, which also replaces
 * each reference by a new object row in the receiver. Each of the two commits as its last step,
 * after the last row has been added. ImportMarkedTZ does not ask canReceiveItems itself.
 */
#include "store/ItemCopy.h"

#include "base/Failure.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "store/ItemForm.h"
#include "store/Items.h"

#include <algorithm>
#include <map>

namespace zeb {
namespace {

/// A row's values on their way into a copy of it. It begins without its counter, which the table then gives.
class Record {
public:
    Record(const TableDef& table, const db::Row& row) : m_table(&table), m_values(table.fields.size())
    {
        // Relies on the counter being the table's first field and on the row's columns beginning
        // with the table's fields in schema order.
        for (int column = 1; column < std::ssize(m_values); ++column)
            m_values[column] = row.value(column);
    }

    db::Value& operator[](QStringView field) { return m_values[positionOf(*m_table, field)]; }
    // Sets the values to null but keeps their number, so the insert still has one for each
    // placeholder.
    void clear() { std::ranges::fill(m_values, db::Value()); }
    std::span<const db::Value> values() const { return m_values; }

    static int positionOf(const TableDef& table, QStringView field)
    {
        // The distance from the first field is the position. This works only because field()
        // returns a reference into `fields`, not a copy.
        return static_cast<int>(&table.field(field) - table.fields.data());
    }

private:
    // Not owned: the table definition must outlive the record.
    const TableDef* m_table;
    std::vector<db::Value> m_values;
};

// The order of the fields here is also the order of a Record's values, so a position means the
// same in the select, the insert and the record.
QStringList columnsOf(const TableDef& table)
{
    QStringList columns;
    for (const FieldDef& field : table.fields)
        columns << db::quoted(field.name);
    return columns;
}

/// Finds rows of a table in one bank by the column `key`, and adds rows to that table in another, or in the
/// same. The values of `expressions` follow a found row's own columns.
class TableCopier {
public:
    TableCopier(const Bank& source, Bank& target, const QString& table, const QString& key = "idTZ",
                const QStringList& expressions = {})
        : m_table(tableDef(table)), m_target(target.database()),
          m_select(source.database().prepare(
              QString("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid")
                  .arg((columnsOf(m_table) + expressions).join(", "), db::quoted(table), db::quoted(key)))),
          m_insert(m_target.prepare(QString("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(db::quoted(table), columnsOf(m_table).join(", "),
                                             db::placeholders(std::ssize(m_table.fields)))))
    {
    }

    const TableDef& table() const { return m_table; }
    int column(QStringView field) const { return Record::positionOf(m_table, field); }

    // There is one select statement, bound anew by each call, so a loop over its rows must end
    // before the next call.
    db::Statement& rows(int key) { return m_select.bind(key); }

    // Reads all the rows before it returns, so the caller can add to the same table with no select
    // still standing on it.
    std::vector<Record> records(int key)
    {
        std::vector<Record> found;
        for (const db::Row& row : rows(key))
            found.emplace_back(m_table, row);
        return found;
    }

    /// Returns the new row's counter.
    int add(const Record& record)
    {
        // The counter must be read right after this insert, because the next insert on the same
        // database replaces it.
        m_insert.bindAll(record.values()).run();
        return m_target.lastInsertId();
    }

private:
    // Declared before the statements, whose initialisers read the table and the target: members
    // are initialised in the order of declaration.
    const TableDef& m_table;
    db::Database& m_target;
    db::Statement m_select;
    db::Statement m_insert;
};

Failure missing(const QString& what)
{
    return {ErrorNumber::RowMissing, "В Накопителе отсутствует " + what + "."};
}

// Throws when the item is absent. If several rows share the identifier, the one with the lowest
// rowid is taken.
Record itemRecord(TableCopier& items, ItemId id)
{
    std::vector<Record> found = items.records(id);
    if (found.empty())
        throw missing("тестовое задание");
    return std::move(found.front());
}

// An absent item gives an empty name, not a failure, because ImportMarkedTZ calls this while it
// composes its message about that very item.
QString nameOf(const Bank& bank, ItemId id)
{
    db::Statement row = bank.database().query("SELECT nameTZ FROM TestZad WHERE idTZ = ?", id);
    return row.next() ? bank.ReadField(row, 0) : QString();
}

QString objectTable(const Bank& bank)
{
    return bank.KoderFlag() ? "Image" : "OLE";
}

/// A code that names no form is treated as the forms next to it.
QStringList detailTables(int tipTZ)
{
    // Code 0 also falls here, 8 falls to the ordering table and 20 to the pairs. From 30 up there
    // are no tables, so only the item's own row and its options are copied.
    if (tipTZ <= 2)
        return {"OpenClose", "OpenOtvet"};
    if (tipTZ <= 6)
        return {"OpenClose", "CloseOtvet"};
    if (tipTZ <= 19)
        return {"OrderAll"};
    if (tipTZ <= 29)
        return {"Sootvt"};
    return {};
}

std::vector<ObjectColumn> referencesIn(const QString& table, int tipTZ)
{
    constexpr int kMixedOrderForm = 13; // an element's own flag says what it is, whatever the form
    // For code 8, whose rows are sought in OrderAll, objectColumns would give nothing; with 13 it
    // gives `Element` and the condition on the row's flag.
    std::vector<ObjectColumn> columns = objectColumns(table == u"OrderAll" ? kMixedOrderForm : tipTZ);
    std::erase_if(columns, [&](const ObjectColumn& column) { return column.table != table; });
    return columns;
}

// Carries items into the receiver with statements that are prepared once and serve the whole
// import. It opens no transaction, so the caller's must enclose it.
class Transfer {
public:
    // The source's kind picks the object table for both banks, so they must be of the same kind.
    Transfer(const Bank& source, Bank& receiver)
        : m_source(source), m_receiver(receiver), m_items(source, receiver, "TestZad"),
          m_options(source, receiver, "ZEBoptions"),
          m_objects(source, receiver, objectTable(source), source.KoderFlag() ? "idImage" : "idOle"),
          m_addLink(receiver.database().prepare("INSERT INTO OLELink (field01, field02) VALUES (?, ?)")),
          m_defaultOptions(m_options.records(kDefaultOptionsId))
    {
    }

    void copyItem(ItemId id, NodeId node)
    {
        // Asked anew for each item, since the row added for the previous one has raised the
        // maximum that nextItemId reads.
        const ItemId newId = nextItemId(m_receiver);
        Record item = itemRecord(m_items, id);
        item[u"idTZ"] = newId;
        item[u"id1"] = node.id1;
        item[u"id2"] = node.id2;
        item[u"id3"] = node.id3;
        m_items.add(item);
        copyOptions(id, newId);

        // A code that is null or not stored as an integer counts as 0, and the item is then copied
        // like an open form.
        const auto* code = std::get_if<qint64>(&item[u"tipTZ"].variant());
        const int tipTZ = code ? static_cast<int>(*code) : 0;
        for (Details& details : detailsOf(tipTZ))
            copyDetails(details, tipTZ, id, newId);
    }

private:
    /// A table of an item's rows, with those of its columns that refer to objects.
    struct Details {
        TableCopier copier;
        // In the order of the copier's expressions, so that the first condition after a row's
        // fields belongs to the first reference.
        std::vector<ObjectColumn> references;
    };

    // The copiers of a form are made at its first item and kept. Entries of a std::map do not move
    // when others are added, so the returned reference stays valid.
    std::vector<Details>& detailsOf(int tipTZ)
    {
        const auto [entry, isNew] = m_details.try_emplace(tipTZ);
        if (!isNew)
            return entry->second;
        for (const QString& table : detailTables(tipTZ)) {
            const std::vector<ObjectColumn> references = referencesIn(table, tipTZ);
            QStringList conditions;
            for (const ObjectColumn& column : references)
                conditions << column.condition;
            entry->second.push_back({{m_source, m_receiver, table, "idTZ", conditions}, references});
        }
        return entry->second;
    }

    /// An item drawn by its bank's defaults takes them along, so that it keeps its look.
    void copyOptions(ItemId id, ItemId newId)
    {
        std::vector<Record> own = m_options.records(id);
        std::vector<Record>& options = own.empty() ? m_defaultOptions : own;
        if (options.empty())
            return;
        // The shared defaults still carry the identifier of the item that used them before, and it
        // is overwritten here. Without own or default options nothing is added.
        options.front()[u"idtz"] = newId;
        m_options.add(options.front());
    }

    void copyDetails(Details& details, int tipTZ, ItemId id, ItemId newId)
    {
        const TableDef& table = details.copier.table();
        bool found = false;
        // Works on the rows themselves, not on records(), because a Record does not keep the
        // conditions that follow the fields.
        for (const db::Row& row : details.copier.rows(id)) {
            found = true;
            Record record(table, row);
            // The source's picture numbers mean other rows, or none, in the receiver.
            // copyReference fills in again those that the row uses.
            for (const FieldDef& field : table.fields) {
                if (field.name.startsWith(u"idImage"))
                    record[field.name] = {};
            }
            if (table.name == u"Sootvt")
                prepareSides(record, tipTZ);

            // Set after prepareSides, which may clear the whole record, and before copyReference,
            // which reads it for the link.
            record[u"idTZ"] = newId;
            // The conditions start right after the last field. For form 22 the first tells about
            // `element1` and the second about `element2`, so the index must advance even when a
            // condition is false.
            int condition = static_cast<int>(table.fields.size());
            for (const ObjectColumn& column : details.references) {
                if (row.boolean(condition++))
                    copyReference(details.copier, row, column, record);
            }
            details.copier.add(record);
        }
        // Only the content row is required; an item without answer rows is copied as it is.
        if (!found && table.name == u"OpenClose")
            throw missing("содержание задания");
    }

    static void prepareSides(Record& pair, int tipTZ)
    {
        if (familyOf(tipTZ) != Family::Sootv)
            return pair.clear(); // nothing says whether its sides are texts or references
        for (const int group : {0, 1}) {
            db::Value& side = pair[group == 0 ? u"element1" : u"element2"];
            // In form 23 a null `element1` becomes an empty text, while a null `element2` stays
            // null, being an absent reference.
            if (side.isNull() && !groupIsObjects(tipTZ, group))
                side = "";
        }
    }

    /// Gives the record an object of its own, also where several rows share one.
    void copyReference(const TableCopier& copier, const db::Row& row, const ObjectColumn& column,
                       Record& record)
    {
        const bool pictures = m_source.KoderFlag();
        const QString& field = pictures ? column.picture : column.reference;
        // Read from the source row, because copyDetails has already emptied the record's picture
        // columns.
        const QString reference = row.text(copier.column(field));
        // A test file's elements are known by their pictures alone.
        if (pictures && (column.table == u"OrderAll" || column.table == u"Sootvt"))
            record[column.reference] = {};
        // Only a side of a pair may be blank. In the other tables a blank value goes on to the
        // lookup.
        if (column.mayBeEmpty && isBlank(reference))
            return;

        const ObjectId object = leadingInteger(reference);
        const std::vector<Record> found = m_objects.records(object);
        if (found.empty())
            throw missing("объект № " + QString::number(object));
        const ObjectId copy = m_objects.add(found.front());
        // A picture column takes the new number itself, a reference column its decimal text.
        record[field] = pictures ? db::Value(copy) : db::Value(QString::number(copy));
        // The library warns by the link before it changes an object that an item shows.
        if (!pictures)
            m_addLink.bind(copy, record[u"idTZ"]).run();
    }

    const Bank& m_source;
    Bank& m_receiver;
    TableCopier m_items;
    TableCopier m_options;
    TableCopier m_objects;
    db::Statement m_addLink;
    // Read through m_options, so it must be declared after it.
    std::vector<Record> m_defaultOptions;
    std::map<int, std::vector<Details>> m_details; ///< by form code
};

} // namespace

ItemId DuplicateTZ(Bank& bank, ItemId id)
{
    db::Transaction transaction(bank.database());
    const ItemId newId = nextItemId(bank);

    TableCopier items(bank, bank, "TestZad");
    Record item = itemRecord(items, id);
    item[u"idTZ"] = newId;
    // The suffix joins the name as ReadField gives it, and the whole is encoded again, since the
    // encoding of a character depends on its place in the text.
    item[u"nameTZ"] = bank.EncodeValue(nameOf(bank, id) + "[копия]");
    items.add(item);

    const auto copyRows = [&](const QString& table, const QString& key) {
        TableCopier copier(bank, bank, table, key);
        for (Record& record : copier.records(id)) {
            record[key] = newId;
            copier.add(record);
        }
    };
    for (const char* table : kItemDetailTables)
        copyRows(table, "idTZ");
    // An original without options of its own gets a copy without them, and both go on using the
    // bank's defaults.
    copyRows("ZEBoptions", "idtz");
    copyRows("OLELink", "field02");

    transaction.commit();
    return newId;
}

void ImportMarkedTZ(const Bank& source, std::span<const ItemId> ids, Bank& receiver, NodeId node)
{
    if (ids.empty())
        return;
    // While a statement stands on a row, the source stays locked for reading and so cannot change.
    db::Statement snapshot = source.database().query("SELECT 1 FROM RGBT");
    // The variable outlives the try block, so the failure message still reads the item's name from
    // the unchanged source.
    snapshot.next();

    // Starts with the first item, so that a failure before the loop, as in preparing the
    // statements, also has an item to name.
    ItemId current = ids.front();
    try {
        db::Transaction transaction(receiver.database());
        // Declared after the transaction, so that on a failure its statements are destroyed before
        // the transaction is.
        Transfer transfer(source, receiver);
        for (const ItemId id : ids) {
            current = id;
            transfer.copyItem(id, node);
        }
        transaction.commit();
    } catch (const Failure& failure) {
        throw Failure(ErrorNumber::Explained,
                      QString("Не удалось импортировать ТЗ {%1}%2.\r%3\r\r"
                              "Импорт отменен, НТЗ - приемник не изменен.")
                          .arg(QString::number(current), nameOf(source, current), failure.description()));
    }
}

bool canReceiveItems(const Bank& receiver)
{
    QStringList tables{"TestZad", "ZEBoptions", "OLELink", objectTable(receiver)};
    for (const char* table : kItemDetailTables)
        tables << table;
    // The inserts name every field of the schema, so one absent column is enough to refuse the
    // file, whatever forms are to be imported. Case is ignored, as SQLite does in column names.
    return std::ranges::all_of(tables, [&](const QString& table) {
        const QStringList present = receiver.database().columnNames(table);
        return std::ranges::all_of(tableDef(table).fields, [&](const FieldDef& field) {
            return present.contains(field.name, Qt::CaseInsensitive);
        });
    });
}

} // namespace zeb
