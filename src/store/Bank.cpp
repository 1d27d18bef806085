/*
 * Passes rows between callers, who handle plain values, and the database, where a test file keeps
 * its texts encoded. The kind given at construction decides whether any coding takes place.
 * Writing goes by the field type in the schema, through storedValues for both insert and update,
 * while reading goes by the type the column declares in the file.
 */
#include "store/Bank.h"

#include "store/Koder.h"

#include <QLocale>

namespace zeb {
namespace {

QStringList quotedNames(const Fields& fields)
{
    QStringList names;
    for (const Field& field : fields)
        names << db::quoted(field.name);
    return names;
}

} // namespace

FileKind kindOfPath(const QString& path)
{
    return path.endsWith(u'q') ? FileKind::TestFile : FileKind::Bank;
}

Bank::Bank(const QString& path, FileKind kind) : m_path(path), m_kind(kind), NtzDatabase(path)
{
    // A file that is being made, or one that is not aligned yet, may have no name to read.
    if (!NtzDatabase.columnNames("RGBT").contains("NTZname", Qt::CaseInsensitive))
        return;
    if (db::Statement row = NtzDatabase.query("SELECT NTZname FROM RGBT"); row.next())
        CurrentNtzName = ReadField(row, 0);
}

QString Bank::ReadField(const db::Row& row, int column) const
{
    const bool encoded = KoderFlag() && declaresText(row.declaredType(column));
    return encoded ? KoderDecode(row.text(column)) : row.text(column);
}

db::Value Bank::WriteField(const FieldDef& field, const db::Value& value) const
{
    if (!KoderFlag() || field.type != FieldType::Text)
        return value;
    if (const auto* text = std::get_if<QString>(&value.variant()))
        return KoderEncode(*text);
    // Encoding works on text, so a number bound for a Text field becomes its digits first: 12 is
    // encoded as "12".
    if (const auto* number = std::get_if<qint64>(&value.variant()))
        return KoderEncode(QString::number(*number));
    if (const auto* number = std::get_if<double>(&value.variant())) {
        // The user's decimal separator, and no separator of thousands: 12345,5.
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return KoderEncode(locale.toString(*number, 'g', QLocale::FloatingPointShortest));
    }
    // What holds none of these, such as Null, is stored unencoded.
    return value;
}

QString Bank::EncodeValue(const QString& text) const
{
    return KoderFlag() ? KoderEncode(text) : text;
}

int Bank::insert(const QString& table, const Fields& fields)
{
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(db::quoted(table), quotedNames(fields).join(", "), db::placeholders(std::ssize(fields)));
    NtzDatabase.prepare(sql).bindAll(storedValues(table, fields)).run();
    return NtzDatabase.lastInsertId();
}

// `fields` must name at least one column, or the SET clause is malformed. The parameters are bound
// as they come, so a text compared with a Text field needs EncodeValue first.
int Bank::update(const QString& table, const Fields& fields, const QString& condition,
                 const std::vector<db::Value>& parameters)
{
    // The join leaves the last " = ?" to the template: names a and b give a = ?, b = ?. One call
    // fills all three places, so a "%1" inside the condition stays as it is.
    const QString sql = QString("UPDATE %1 SET %2 = ? WHERE %3")
                            .arg(db::quoted(table), quotedNames(fields).join(" = ?, "), condition);
    std::vector<db::Value> values = storedValues(table, fields);
    // Placeholders are numbered from left to right, so the condition's values must follow those of
    // the SET clause.
    values.insert(values.end(), parameters.begin(), parameters.end());
    return NtzDatabase.prepare(sql).bindAll(values).run();
}

std::vector<db::Value> Bank::storedValues(const QString& table, const Fields& fields) const
{
    const TableDef& definition = tableDef(table);
    std::vector<db::Value> values;
    values.reserve(fields.size());
    for (const Field& field : fields)
        values.push_back(KoderFlag() ? WriteField(definition.field(field.name), field.value) : field.value);
    return values;
}

} // namespace zeb
