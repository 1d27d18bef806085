/*
 * Damages a file in a way that depends on nothing but the file and the random generator, so a seed
 * brings the same damage back. damageFile picks between cutting the end, flipping raw bytes and
 * changing rows by SQL. The last way opens the file as a Bank and spoils objects, a table and
 * single values within one transaction. Adding, removing or moving a draw from the generator
 * changes what existing seeds produce.
 */
#include "safety/Damage.h"

#include "objects/StoredObject.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <limits>

namespace zeb::test {
namespace {

using db::quoted;

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Texts at the edges of parsing: a whole number beyond 64 bits, a real beyond double, %1 marks
// that QString::arg would fill, markup, list-like texts with odd counts, a lone surrogate, and
// very long strings.
QString wildText(Random& random)
{
    // clang-format off
    static const QString texts[] = {
        "", " ", "\r", "0", "-1", "99999999999999999999", "1e999", "nan", "%1%2", "<b>&", "'\"", "*", "###", "#$#",
        "11", "19", "20", "30", "39", "400", "499", "41010", "5-1", "000", "0000-00-00",
        "2#а#", "2#а#0#", "2#а#200#3#б#-5#4#в#99999999999#", QString("5#я#0.01#").repeated(300),
        QString(QChar(0)), QString(QChar(0xd800)), QString(3000, u'Ж'),
        QString("я\r").repeated(500), QString("*а").repeated(100)};
    // clang-format on
    return anyOf(texts, random);
}

db::Value wildValue(const Bank& bank, Random& random)
{
    // The neighbours of the int limits matter most. -kIntMax - 1 is the smallest int, and the LL
    // suffix moves the sum above kIntMax into 64 bits, where it does not overflow.
    static const qint64 wholes[] = {0,
                                    -1,
                                    255,
                                    9999,
                                    32768,
                                    1'000'000,
                                    kIntMax - 1,
                                    kIntMax,
                                    -kIntMax - 1,
                                    kIntMax + 1LL,
                                    std::numeric_limits<qint64>::max(),
                                    std::numeric_limits<qint64>::min()};
    static const double reals[] = {1e-30, 0.001, 0.999, 1.5,       -0.5,      1e5,
                                   3e38,  -3e38, 1e300, kInfinity, -kInfinity};
    switch (below(7, random)) {
    case 0: return {};
    case 1: return below(25, random); // another form, code, node or item
    case 2:
    case 3: return anyOf(wholes, random);
    case 4: return anyOf(reals, random);
    // Encoded the way the bank does it, the text gets past decoding and reaches the code behind
    // it. The default case stores text without that step.
    case 5: return bank.EncodeValue(wildText(random));
    // The explicit length keeps the zero byte inside. Without it the array would end after the
    // first byte.
    default: return below(2, random) ? db::Value(wildText(random)) : db::Value(QByteArray("\xff\0\x80z", 4));
    }
}

/// Flips bytes where something is written: most of a small file is zeros.
QByteArray flipped(QByteArray bytes, int count, Random& random)
{
    // The limit on tries ends the search when nearly all bytes are zero, so fewer than count bytes
    // may change.
    for (int tries = 0; count > 0 && tries < 10'000 && !bytes.isEmpty(); ++tries) {
        if (char& byte = bytes[below(bytes.size(), random)]; byte != 0) {
            // The mask is a single bit or a number from 1 to 255 and so never 0, which means that
            // the byte really changes: 0x41 with bit 1 becomes 0x43.
            byte =
                static_cast<char>(byte ^ (below(2, random) ? 1 << below(8, random) : 1 + below(255, random)));
            --count;
        }
    }
    return bytes;
}

QByteArray broken(const QByteArray& bytes, Random& random)
{
    // One time in three the end is lost. The + 1 lets the full length occur too, and it keeps the
    // divisor in below from being 0 when there are no bytes.
    return below(3, random) == 0 ? bytes.left(below(bytes.size() + 1, random))
                                 : flipped(bytes, 1 + below(3, random), random);
}

QByteArray brokenObject(const QByteArray& blob, Random& random)
{
    // Decoding first lets the damage land in one field of an otherwise well-formed object, past
    // the checks of the container. Raw damage is left for blobs that do not decode and for one in
    // three of the others.
    std::optional<StoredObject> object = decodeObject(blob);
    if (!object || below(3, random) == 0)
        return broken(blob, random);
    const int sides[] = {0, 1, -1, 1500, 1'000'000, kIntMax};
    switch (below(4, random)) {
    case 0: object->size = {anyOf(sides, random), anyOf(sides, random)}; break;
    case 1:
        object->type = anyOf(QStringList{"", "image/svg+xml", "image/png", "application/pdf"}, random);
        break;
    // The exchange empties data, so the object is left with just a broken picture.
    case 2: object->picture = broken(std::exchange(object->data, {}), random); break;
    default: object->data = broken(object->data, random);
    }
    return encodeObject(*object);
}

/// The tables of the items and the tests, whose values are computed with, come up more often.
const TableDef& anyTable(Random& random)
{
    // TestZad stands twice and so has a weight of 2 in 5 within this list, which is used for half
    // of the draws.
    const QStringList likely{"TestZad", "TestZad", "OpenClose", "ZEBoptions", "Regim"};
    return below(2, random) ? tableDef(anyOf(likely, random))
                            : bankSchema()[below(std::ssize(bankSchema()), random)];
}

/// A condition for one row of the table, or now and then for all.
QString anyRows(const QString& table, Random& random)
{
    if (below(4, random) == 0)
        return "TRUE";
    // The modulo brings the random offset into the table: with 7 rows, 703 becomes 3 and picks the
    // fourth row. max(1, ...) avoids a division by zero in an empty table, where the condition
    // then matches nothing.
    return QString("rowid = (SELECT rowid FROM %1 LIMIT 1 OFFSET %2 % max(1, (SELECT count(*) FROM %1)))")
        .arg(quoted(table))
        .arg(below(1000, random));
}

void spoilValues(Bank& bank, Random& random)
{
    for (int left = 1 + below(20, random); left > 0; --left) {
        const TableDef& table = anyTable(random);
        const QString column = quoted(anyOf(table.fields, random).name);
        const QString rows = anyRows(table.name, random);
        failureOf([&] { // a key takes neither a duplicate nor a text
            bank.database().execute(
                QString("UPDATE %1 SET %2 = ? WHERE %3").arg(quoted(table.name), column, rows),
                wildValue(bank, random));
        });
    }
}

void spoilTable(Bank& bank, Random& random)
{
    const TableDef& definition = anyTable(random);
    const QString table = quoted(definition.name);
    QStringList columns;
    // Counters are left out, so a copied row does not carry over the counter of its source, and
    // none of them is picked as the column to drop.
    for (const FieldDef& field : definition.fields) {
        if (field.type != FieldType::Counter)
            columns << quoted(field.name);
    }
    const QString rows = anyRows(definition.name, random);
    const QString deletion = QString("DELETE FROM %1 WHERE %2").arg(table, rows);
    // The join with up to 25 rows of the schema table multiplies the chosen rows, so one statement
    // can make up to 25 copies of each.
    const QString copies = QString("INSERT INTO %1 (%2) SELECT %2 FROM (SELECT * FROM %1 WHERE %3),"
                                   " (SELECT 1 FROM sqlite_schema LIMIT 25)")
                               .arg(table, columns.join(", "), rows);
    // Listing deletion and copying twice gives each 2 chances in 6, against 1 for losing a column
    // and 1 for losing the table.
    const QStringList changes{deletion,
                              deletion,
                              copies,
                              copies,
                              "ALTER TABLE " + table + " DROP COLUMN " + anyOf(columns, random),
                              "DROP TABLE " + table};
    failureOf([&] { bank.database().execute(anyOf(changes, random)); });
}

void spoilObjects(Bank& bank, Random& random)
{
    // Banks with the KoderFlag keep their objects in another table and column.
    const QString table = bank.KoderFlag() ? "Image" : "OLE";
    const QString column = bank.KoderFlag() ? "image" : "object";
    for (const db::Row& row : bank.database().query(QString("SELECT rowid, %1 FROM %2").arg(column, table))) {
        if (below(2, random))
            bank.update(table, {{column, brokenObject(row.blob(1), random)}}, "rowid = ?", {row.value(0)});
    }
}

void spoilRows(const QString& path, Random& random)
{
    Bank bank(path);
    // Without this, CHECK constraints would refuse many of the wrong values that the readers are
    // meant to face.
    bank.database().execute("PRAGMA ignore_check_constraints = ON");
    db::Transaction transaction(bank.database());
    // Objects go first because spoilTable may drop the table they are read from, and this step has
    // no failureOf around it. Values are spoiled in any case, so a pass without the other two
    // still does something.
    if (below(4, random) == 0)
        spoilObjects(bank, random);
    if (below(4, random) == 0)
        spoilTable(bank, random);
    spoilValues(bank, random);
    transaction.commit();
}

} // namespace

void damageFile(const QString& path, Random& random)
{
    // Of 20 ways, 0 cuts the end, 1 to 5 flip up to 12 bytes, and the other 14 work on rows.
    const int way = below(20, random);
    const QByteArray bytes = fileBytes(path);
    if (way == 0) {
        const int reach =
            below(2, random) ? 4096 : static_cast<int>(bytes.size()); // SQLite misses no part of a page
        // At least one byte goes. With the whole size as reach, the file may end up empty.
        writeFileBytes(path, bytes.chopped(1 + below(reach, random)));
    } else if (way <= 5) {
        writeFileBytes(path, flipped(bytes, 1 + below(12, random), random));
    } else {
        spoilRows(path, random);
    }
}

} // namespace zeb::test
