/*
 * Describes the tables of a bank file as data and derives the SQL from that description.
 * makeSchema builds the list once, bankSchema keeps it for the life of the program, and tableDef
 * and TableDef::field look names up in it. createTable turns one definition into a CREATE TABLE
 * and its CREATE INDEX statements through columnSql. declaresText and refusesEmptyText go the
 * other way and read a property back from what a file declares, so they depend on the exact
 * wording that declaredType and nonEmptyCheck produce.
 */
#include "store/Schema.h"

#include "base/Failure.h"
#include "base/Text.h"

namespace zeb {
namespace {

using enum FieldType;

// Refuses the empty text but not Null: in SQLite a CHECK fails only on a false result, and Null <>
// '' is Null. A size of 0 sets no limit on the length.
FieldDef nonEmptyText(const QString& name, int size = 0)
{
    return {name, Text, false, size};
}

// Builds the columns by number: three groups of twelve and one more Single. The first two fields
// have names of their own, so numbering starts at field02 and ends at field38, and the Text fields
// fall on field02, field14 and field26.
TableDef optionsTable()
{
    constexpr FieldType kStyleGroup[] = {Text,   Single, Boolean, Boolean, Boolean, Boolean,
                                         Single, Single, Single,  Boolean, Boolean, Single};
    TableDef table{"ZEBoptions", {{"idnabor", Counter}, {"idtz", Long}}, {{"idtz"}}};
    const auto add = [&](FieldType type) {
        // The number is the count of fields so far, padded to two digits, so the name has to be
        // made before push_back. Inserting a type in the group renames every later column.
        const QString name = QString("field%1").arg(table.fields.size(), 2, 10, QChar(u'0'));
        table.fields.push_back(type == Text ? nonEmptyText(name) : FieldDef{name, type});
    };
    for (int group = 0; group < 3; ++group) {
        for (const FieldType type : kStyleGroup)
            add(type);
    }
    add(Single);
    return table;
}

// Queries elsewhere spell these names out, so a name is part of the file format and has to stay as
// it is written here. A `true` in an index makes its field unique: two rows of Regim cannot share
// a TestName, and OpenClose holds at most one row per idTZ. SQLite does not count Nulls as equal,
// so such an index still admits several of them.
std::vector<TableDef> makeSchema()
{
    // clang-format off
    return {
        {"RGBT",
         {{"counter", Long}, {"NTZname", Text}, {"dbname", Text}, {"author", Text}, {"parol", Text},
          {"date1", Date}, {"date2", Date}, {"comment", Text}, {"level1", Text}, {"level2", Text},
          {"level3", Text}, {"ShkalaLevel", Text}, {"meraZachet", Byte}, {"USDB", Text}}},
        {"Regim",
         {{"idTest", Counter}, {"TestName", Text}, nonEmptyText("opt02", 3), {"opt03", Byte}, {"opt04", Byte},
          {"opt05", Byte}, {"opt06", Single}, {"opt07", Byte}, {"opt08", Byte}, {"opt09", Byte},
          nonEmptyText("opt10", 3), {"opt11", Single}, {"opt12", Single}, {"opt13", Single}, {"opt14", Byte},
          {"ShkalaLevel", Text}, {"meraZachet", Byte}, {"OrderNodes", Boolean}, {"meraNad", Single},
          {"meraVal", Single}, {"meraDif", Single}, {"IMT", Boolean}},
         {{"TestName", true}}},
        {"TreeTest",
         {{"id", Counter}, {"idTest", Long}, {"id1", Long}, {"id2", Long}, {"id3", Long},
          {"procent", Integer}, {"NodesOrder", Integer}}},
        {"Level1",
         {{"id1", Counter}, nonEmptyText("name"), {"comment", Text}}},
        {"Level2",
         {{"id2", Counter}, nonEmptyText("name"), {"id1", Long}, {"comment", Text}},
         {{"id1"}}},
        {"Level3",
         {{"id3", Counter}, nonEmptyText("name"), {"id1", Long}, {"id2", Long}, {"comment", Text}},
         {{"id1"}, {"id2"}}},
        {"voc01",
         {{"tiptz", Byte}, nonEmptyText("nameformatz")},
         {{"tiptz", true}}},
        optionsTable(),
        {"TestZad",
         {{"idTZ", Counter}, {"id1", Long}, {"id2", Long}, {"id3", Long}, {"nameTZ", Text}, {"tipTZ", Byte},
          {"baseTZ", Boolean}, {"verydifTZ", Boolean}, {"timelimit", Single}, {"quest", Text},
          nonEmptyText("shema", 3),
          {"ElementLeft", Single}, {"ElementTop", Single}, {"ElementWidth", Single}, {"ElementHeight", Single},
          {"Element2Left", Single}, {"Element2Top", Single}, {"Element2Width", Single},
          {"Element2Height", Single}, {"mera1", Single}, {"mera2", Single}, {"mera3", Single},
          {"statmera1", Long}, {"statmera2", Long}, {"statmera3", Single}},
         {{"id1"}, {"id2"}, {"id3"}, {"tipTZ"}}},
        {"OpenClose",
         {{"counter", Counter}, {"idTZ", Long}, {"left", Single}, {"top", Single}, {"width", Single},
          {"heigth", Single}, {"text", Memo}, {"All", Boolean}, {"idImage", Long}},
         {{"idTZ", true}}},
        {"OpenOtvet",
         {{"counter", Counter}, {"idTZ", Long}, nonEmptyText("answer")},
         {{"idTZ"}}},
        {"CloseOtvet",
         {{"counter", Counter}, {"idTZ", Long}, nonEmptyText("answer"), {"True", Boolean}, {"idImage", Long}},
         {{"idTZ"}}},
        {"OrderAll",
         {{"counter", Counter}, {"idTZ", Long}, {"TextOle", Long}, nonEmptyText("Element"), {"inorder", Byte},
          {"idImage", Long}},
         {{"idTZ"}}},
        {"Sootvt",
         {{"counter", Counter}, {"idTZ", Long}, {"element1", Memo}, {"element2", Memo}, {"idImage1", Long},
          {"idImage2", Long}},
         {{"idTZ"}}},
        {"OLE",
         {{"idOle", Counter}, {"NoTemp", Boolean}, {"object", LongBinary}}},
        {"OLELink",
         {{"field00", Counter}, {"field01", Long}, {"field02", Long}}},
        {"Image",
         {{"idImage", Counter}, {"NoTemp", Boolean}, {"image", LongBinary}}},
    };
    // clang-format on
}

// SQLite keeps the declared type as text, and declaresText recognises a Text field by it. Memo is
// therefore declared CLOB, which keeps it apart from Text although both hold characters.
// AUTOINCREMENT keeps the id of a deleted row from being given out again.
QString declaredType(const FieldDef& field)
{
    switch (field.type) {
    case Counter: return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case Boolean: return "BOOLEAN";
    case Byte: return "TINYINT";
    case Integer: return "SMALLINT";
    case Long: return "INTEGER";
    case Single: return "REAL";
    case Date: return "DATE";
    case Text: return field.size > 0 ? QString("VARCHAR(%1)").arg(field.size) : "TEXT";
    case Memo: return "CLOB";
    case LongBinary: return "BLOB";
    }
    return {};
}

// Serves tables and fields alike. The returned reference points into the given vector and lives
// only as long as that does. A failed search throws, so callers need no check for a missing name.
template <typename Definition>
const Definition& named(const std::vector<Definition>& definitions, QStringView name)
{
    for (const Definition& definition : definitions) {
        if (definition.name.size() == name.size() && sameName(definition.name, name))
            return definition;
    }
    throw Failure(ErrorNumber::BadQuery, "В структуре Накопителя нет имени " + name.toString() + ".");
}

// Shared by columnSql, which writes the check, and refusesEmptyText, which searches for it.
// Changing even a space here would make the search miss the check in files created before.
QString nonEmptyCheck(const QString& column)
{
    return " CHECK (" + db::quoted(column) + " <> '')";
}

QString columnSql(const FieldDef& field)
{
    const QString name = db::quoted(field.name);
    QString sql = name + " " + declaredType(field);
    if (!field.allowsEmpty)
        sql += nonEmptyCheck(field.name);
    // SQLite does not enforce the length in VARCHAR(3), so the limit needs a check of its own. For
    // opt02 that is length <= 3, next to the check against the empty text.
    if (field.size > 0)
        sql += QString(" CHECK (length(%1) <= %2)").arg(name).arg(field.size);
    return sql;
}

} // namespace

const FieldDef& TableDef::field(QStringView fieldName) const
{
    return named(fields, fieldName);
}

// The static is filled on the first call and never changes, so references from tableDef and its
// fields stay valid until the program ends.
const std::vector<TableDef>& bankSchema()
{
    static const std::vector<TableDef> schema = makeSchema();
    return schema;
}

const TableDef& tableDef(QStringView name)
{
    return named(bankSchema(), name);
}

// Compares only the beginning, so that VARCHAR(3) counts as well as TEXT, in any letter case.
// CLOB, the type of a Memo, gives false.
bool declaresText(QLatin1String declaredType)
{
    return declaredType.startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive) ||
           declaredType.startsWith(QLatin1String("VARCHAR"), Qt::CaseInsensitive);
}

bool refusesEmptyText(const db::Database& database, const QString& table, const QString& column)
{
    // SQLite keeps the text of a CREATE TABLE as it was given, so the check can be found by its
    // wording. Both comparisons heed letter case: table and column must be spelled as they were at
    // creation. An unknown table gives no row and so false.
    return database
        .query("SELECT 1 FROM sqlite_schema WHERE name = ? AND instr(sql, ?)", table, nonEmptyCheck(column))
        .next();
}

// The indexes are separate statements after the table they refer to. No transaction is started
// here, so a failure at an index leaves the table behind unless the caller rolls back.
void createTable(db::Database& database, const TableDef& table)
{
    QStringList columns;
    for (const FieldDef& field : table.fields)
        columns << columnSql(field);
    database.execute("CREATE TABLE " + db::quoted(table.name) + " (\n  " + columns.join(",\n  ") + "\n)");

    // SQLite keeps all indexes of a file in one namespace, so their names begin with the table's.
    for (const IndexDef& index : table.indexes) {
        database.execute(QString("CREATE %1INDEX %2 ON %3 (%4)")
                             .arg(index.unique ? "UNIQUE " : "", db::quoted(table.name + "_" + index.field),
                                  db::quoted(table.name), db::quoted(index.field)));
    }
}

} // namespace zeb
