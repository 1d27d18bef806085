#include "store/Alignment.h"

#include "base/Failure.h"
#include "base/Text.h"
#include "base/Version.h"
#include "store/Identity.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <numeric>

namespace zeb {
namespace {

using db::quoted;

constexpr int kReferenceNames = 999;

struct Column {
    QString name;
    QString type; ///< with the checks that go with it, as SQL
    bool isCounter = false;

    QString sql() const
    {
        return quoted(name) + " " + (isCounter ? "INTEGER PRIMARY KEY AUTOINCREMENT" : type);
    }
};
using Columns = std::vector<Column>;

/// Put together from what is recognised in the file, whose own SQL is never run.
Columns columnsOf(const db::Database& database, const QString& table)
{
    db::Statement definition = database.query(
        "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", table);
    const QString sql = definition.next() ? definition.text(0) : QString();

    static const QRegularExpression simpleType(R"(\A[A-Za-z]*(\(\d+\))?\z)");
    Columns columns;
    for (const db::Row& row :
         database.query("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", table)) {
        Column column{row.text(0), row.text(1),
                      row.boolean(2) && sql.contains("AUTOINCREMENT", Qt::CaseInsensitive)};
        if (!simpleType.match(column.type).hasMatch())
            column.type = quoted(column.type);
        const QRegularExpression check(QString(R"( CHECK \((%1 <> ''|length\(%1\) <= \d+)\))")
                                           .arg(QRegularExpression::escape(quoted(column.name))));
        for (const QRegularExpressionMatch& match : check.globalMatch(sql))
            column.type += match.captured();
        columns.push_back(column);
    }
    return columns;
}

QStringList indexesOf(const db::Database& database, const QString& table)
{
    QStringList names;
    for (const db::Row& row :
         database.query("SELECT name FROM pragma_index_list(?) WHERE origin = 'c'", table))
        names << row.text(0);
    return names;
}

/// A key or a unique index cannot be had while the rows hold duplicates. The table then goes without it.
bool unlessRowsRefuse(db::Database& database, const std::function<void()>& change)
{
    db::Transaction step(database);
    try {
        change();
    } catch (const Failure& failure) {
        if (failure.number() != ErrorNumber::Duplicate && failure.number() != ErrorNumber::ValueRefused)
            throw;
        return false;
    }
    step.commit();
    return true;
}

void create(db::Database& database, const QString& table, const Columns& columns)
{
    QStringList definitions;
    for (const Column& column : columns)
        definitions << column.sql();
    database.execute("CREATE TABLE " + quoted(table) + " (\n  " + definitions.join(",\n  ") + "\n)");
}

/// SQLite cannot move a column, so the rows go into a new table.
void rebuild(db::Database& database, const QString& table, const Columns& columns, const QStringList& kept)
{
    const QString old = "~" + table;
    database.execute("ALTER TABLE " + quoted(table) + " RENAME TO " + quoted(old));
    create(database, table, columns);
    if (std::ranges::any_of(columns, &Column::isCounter))
        database.execute("UPDATE sqlite_sequence SET name = ? WHERE name = ?", table, old);
    if (!kept.isEmpty()) {
        database.execute(QString("INSERT INTO %1 (%2) SELECT %2 FROM %3 NOT INDEXED")
                             .arg(quoted(table), kept.join(", "), quoted(old)));
    }
    database.execute("DROP TABLE " + quoted(old));
}

/// The schema's columns in the schema's order, each that the table has with the table's own type.
Columns wantedColumns(const Columns& present, const Columns& reference, QStringList* kept = nullptr)
{
    Columns wanted = reference;
    for (Column& column : wanted) {
        const auto same =
            std::ranges::find_if(present, [&](const Column& c) { return sameName(c.name, column.name); });
        if (same != present.end()) {
            column.type = same->type;
            if (kept)
                *kept << quoted(column.name);
        }
    }
    return wanted;
}

bool sameColumns(const Columns& present, const Columns& wanted)
{
    return std::ranges::equal(present, wanted, {}, &Column::sql, &Column::sql);
}

void alignColumns(db::Database& database, const QString& table, const Columns& reference)
{
    const Columns present = columnsOf(database, table);
    if (present.empty())
        return create(database, table, reference);

    QStringList kept;
    Columns wanted = wantedColumns(present, reference, &kept);
    const auto apply = [&] {
        if (!sameColumns(present, wanted))
            rebuild(database, table, wanted, kept);
    };
    if (unlessRowsRefuse(database, apply))
        return;
    for (Column& column : wanted)
        column.isCounter = false;
    apply();
}

void alignIndexes(db::Database& database, const QString& table, const db::Database& reference)
{
    const QStringList present = indexesOf(database, table);
    const QStringList wanted = indexesOf(reference, table);
    for (const QString& index : present) {
        if (!wanted.contains(index))
            database.execute("DROP INDEX " + quoted(index));
    }
    for (const db::Row& index : reference.query(
             "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?", table)) {
        if (!present.contains(index.text(0)))
            unlessRowsRefuse(database, [&] { database.execute(index.text(1)); });
    }
}

/// Whether the bank has every table, column and index of the reference, as the alignment would leave it.
bool isAligned(const db::Database& database, const db::Database& reference)
{
    for (const QString& table : reference.tableNames()) {
        const Columns present = columnsOf(database, table);
        if (present.empty() || !sameColumns(present, wantedColumns(present, columnsOf(reference, table))))
            return false;
        QStringList presentIndexes = indexesOf(database, table);
        QStringList wantedIndexes = indexesOf(reference, table);
        presentIndexes.sort();
        wantedIndexes.sort();
        if (presentIndexes != wantedIndexes)
            return false;
    }
    return true;
}

/// Creates an empty file under a free name drawn at random: in the working directory, or else in the
/// temporary folder.
QString claimReferenceFile()
{
    std::array<int, kReferenceNames> numbers{};
    std::iota(numbers.begin(), numbers.end(), 1);
    for (const QString& folder : {QDir::currentPath(), QDir::tempPath()}) {
        if (folder.isEmpty()) // a folder that has been deleted
            continue;
        // In a random order, each name at most once: a name is drawn again while a file of it exists.
        std::ranges::shuffle(numbers, *QRandomGenerator::global());
        for (const int n : numbers) {
            QFile file(QDir(folder).filePath(QString("~Temp%1.tmp").arg(n)));
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return file.fileName();
        }
    }
    throw Failure(ErrorNumber::FileAccess, "Не удалось создать временный файл.");
}

} // namespace

QString CreateReferenceBank()
{
    const QString path = claimReferenceFile();
    auto removeUnfinished = qScopeGuard([&] { QFile::remove(path); });
    {
        db::Database reference(path);
        db::Transaction transaction(reference);
        for (const TableDef& table : bankSchema())
            createTable(reference, table);
        transaction.commit();
    }
    removeUnfinished.dismiss();
    return path;
}

void UpdateNtzStructure(Bank& bank, const QString& referencePath)
{
    const auto removeReference = qScopeGuard([&] { QFile::remove(referencePath); });
    const db::Database reference(referencePath);

    db::Database& database = bank.database();
    // A bank that needs nothing is not written, so that it can be checked while another program writes to it.
    const bool hasIdentity = database.query("SELECT 1 FROM RGBT").next();
    if ((!hasIdentity || readIdentity(bank).USDB == programVersion()) && isAligned(database, reference))
        return;

    database.execute("PRAGMA legacy_alter_table = ON"); // a renaming is not to look into foreign views
    try {
        db::Transaction transaction(database);
        for (const QString& table : reference.tableNames()) {
            alignColumns(database, table, columnsOf(reference, table));
            alignIndexes(database, table, reference);
        }
        if (hasIdentity)
            updateIdentity(bank, {{"USDB", programVersion()}});
        transaction.commit();
    } catch (const Failure& failure) {
        if (failure.number() != ErrorNumber::FileInUse)
            throw;
        throw Failure(ErrorNumber::StructureInUse, failure.description());
    }
}

} // namespace zeb
