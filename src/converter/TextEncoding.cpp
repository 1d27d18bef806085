#include "converter/TextEncoding.h"

#include "base/Text.h"
#include "store/Koder.h"
#include "store/Schema.h"
#include "store/Shkala.h"

namespace zeb {
namespace {

struct TextField {
    QString name;
    bool refusesEmpty;

    /// Nothing for a Null that has to stay one.
    std::optional<QString> plainValue(const QString& stored) const
    {
        if (refusesEmpty && name == "ShkalaLevel" && isBlank(stored))
            return kUsualScale;
        return refusesEmpty && stored.isEmpty() ? std::nullopt : std::optional(stored);
    }
};

std::vector<TextField> textFieldsOf(const db::Database& database, const QString& table)
{
    std::vector<TextField> fields;
    const db::Statement columns = database.prepare("SELECT * FROM " + db::quoted(table));
    for (int column = 0; column < columns.columnCount(); ++column) {
        const QString name = columns.columnName(column);
        if (declaresText(columns.declaredType(column)))
            fields.push_back({name, refusesEmptyText(database, table, name)});
    }
    return fields;
}

void encodeTable(db::Database& database, const QString& table, const ProgressReport& report)
{
    const std::vector<TextField> fields = textFieldsOf(database, table);
    if (fields.empty())
        return;
    QStringList names;
    for (const TextField& field : fields)
        names << db::quoted(field.name);

    // One test's encoded name can be the plain name of the next, which a unique index would refuse. As
    // bytes, the names that still wait are equal to no text. Their length is then counted in bytes, which
    // a check of the text's length must not see.
    if (database.query("SELECT 1 FROM pragma_index_list(?) WHERE \"unique\"", table).next()) {
        database.execute("PRAGMA ignore_check_constraints = ON");
        for (const QString& name : std::as_const(names))
            database.execute(QString("UPDATE %1 SET %2 = CAST(%2 AS BLOB)").arg(db::quoted(table), name));
        database.execute("PRAGMA ignore_check_constraints = OFF");
    }

    db::Statement update = database.prepare(
        QString("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(db::quoted(table), names.join(" = ?, ")));
    const int count = static_cast<int>(fields.size());
    std::vector<db::Value> values(count + 1);
    for (const db::Row& row : database.query(
             QString("SELECT %1, rowid FROM %2 NOT INDEXED").arg(names.join(", "), db::quoted(table)))) {
        for (int column = 0; column < count; ++column) {
            const std::optional<QString> plain = fields[column].plainValue(row.text(column));
            values[column] = plain ? KoderEncode(*plain) : db::Value();
            if (plain && !plain->isEmpty())
                report({ConversionProgress::Stage::Encoding, 0, *plain});
        }
        values.back() = row.integer64(count);
        update.bindAll(values).run();
    }
}

} // namespace

void EncodeTextFields(db::Database& database, const ProgressReport& report)
{
    for (const QString& table : database.tableNames()) {
        if (!table.startsWith("MS"))
            encodeTable(database, table, report);
    }
}

} // namespace zeb
