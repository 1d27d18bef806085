/*
 * Reads the row of `RGBT` into an Identity and changes fields of it. Reading goes by the column
 * names found in the file, so neither their order nor a missing column matters. Texts pass through
 * Bank in both directions, which takes care of the encoding in test files.
 */
#include "store/Identity.h"

#include "base/Failure.h"

#include <QHash>

namespace zeb {
namespace {

Failure noIdentity()
{
    return {ErrorNumber::RowMissing, "Отсутствуют идентификационные данные Накопителя тестовых заданий."};
}

} // namespace

Identity readIdentity(const Bank& bank)
{
    db::Statement row = bank.database().query("SELECT * FROM RGBT");
    if (!row.next())
        throw noIdentity();

    QHash<QString, int> columns; // of those that hold a value
    for (int column = 0; column < row.columnCount(); ++column) {
        // Leaving Nulls out makes an empty column and an absent one look the same to the lookups
        // below. Lower case on both sides makes the names match however the file spells them.
        if (!row.isNull(column))
            columns.insert(row.columnName(column).toLower(), column);
    }
    const auto optionalText = [&](const QString& name) -> std::optional<QString> {
        const auto column = columns.constFind(name.toLower());
        return column == columns.cend() ? std::nullopt : std::optional(bank.ReadField(row, *column));
    };
    const auto optionalInteger = [&](const QString& name) -> std::optional<int> {
        const auto column = columns.constFind(name.toLower());
        return column == columns.cend() ? std::nullopt : std::optional(row.integer(*column));
    };
    const auto text = [&](const QString& name) { return optionalText(name).value_or(QString()); };
    const auto date = [&](const QString& name) {
        // Only the day is kept: "2003-05-17 12:30:00" is cut to "2003-05-17". A missing or
        // unreadable date gives an invalid QDate, not a failure.
        return QDate::fromString(text(name).left(10), Qt::ISODate);
    };

    return {.NTZname = text("NTZname"),
            .dbname = text("dbname"),
            .author = text("author"),
            .parol = text("parol"),
            .date1 = date("date1"),
            .date2 = date("date2"),
            .comment = text("comment"),
            .levels = {text("level1"), text("level2"), text("level3")},
            .ShkalaLevel = optionalText("ShkalaLevel"),
            .meraZachet = optionalInteger("meraZachet"),
            .counter = optionalInteger("counter"),
            .USDB = text("USDB")};
}

void updateIdentity(Bank& bank, const Fields& fields)
{
    // The subquery confines the change to one row even if the table holds several; no row changed
    // means that the table is empty.
    if (bank.update("RGBT", fields, "rowid = (SELECT min(rowid) FROM RGBT)") == 0)
        throw noIdentity();
}

} // namespace zeb
