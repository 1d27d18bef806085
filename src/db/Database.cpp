#include "db/Database.h"

#include "db/Errors.h"

#include <QFileInfo>

#include <sqlite3.h>

namespace zeb::db {
namespace {

/// Long enough for another program's save, short enough not to look like a hang.
constexpr int kBusyTimeoutMs = 1500;

void distrustFile(sqlite3* connection)
{
    sqlite3_db_config(connection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    for (const int option :
         {SQLITE_DBCONFIG_TRUSTED_SCHEMA, SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW,
          SQLITE_DBCONFIG_ENABLE_FKEY, SQLITE_DBCONFIG_DQS_DML})
        sqlite3_db_config(connection, option, 0, nullptr);
}

} // namespace

QString quoted(QString name)
{
    return u'"' + name.replace(u'"', "\"\"") + u'"';
}

QString placeholders(qsizetype count)
{
    return QStringList(count, "?").join(", ");
}

void Database::Close::operator()(sqlite3* connection) const
{
    sqlite3_close_v2(connection);
}

Database::Database(const QString& path, FileLock::Kind lock) : m_lock(std::make_unique<FileLock>(path, lock))
{
    // An absolute path cannot be taken for a URI or for one of SQLite's special names.
    const QByteArray name = QFileInfo(path).absoluteFilePath().toUtf8();
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(name.constData(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_connection.reset(connection);
    if (result != SQLITE_OK)
        throw lastFailure(connection);

    distrustFile(connection);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    execute("PRAGMA cell_size_check = ON");
    execute("PRAGMA synchronous = FULL");
}

int Database::lastInsertId() const
{
    const qint64 id = sqlite3_last_insert_rowid(m_connection.get());
    if (!std::in_range<int>(id))
        throw Failure(ErrorNumber::ValueRefused, "Счетчик записей таблицы исчерпан.");
    return static_cast<int>(id);
}

QStringList Database::tableNames() const
{
    QStringList names;
    for (
        const Row& row : query(
            "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT GLOB 'sqlite_*' ORDER BY rowid"))
        names << row.text(0);
    return names;
}

bool Database::hasTable(const QString& name) const
{
    return tableNames().contains(name, Qt::CaseInsensitive);
}

QStringList Database::columnNames(const QString& table) const
{
    QStringList names;
    for (const Row& row : query("SELECT name FROM pragma_table_info(?) ORDER BY cid", table))
        names << row.text(0);
    return names;
}

bool Database::isReadOnly() const
{
    return sqlite3_db_readonly(m_connection.get(), "main") == 1;
}

void Database::copyTo(const QString& path) const
{
    const Database copy(path);
    sqlite3* target = copy.m_connection.get();
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", m_connection.get(), "main");
    if (!backup)
        throw lastFailure(target);
    const int result = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE)
        throw failureOf(result, sqlite3_errstr(result));
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(m_connection.get()) == 0;
}

Transaction::Transaction(Database& database) : m_database(database), m_nested(database.inTransaction())
{
    m_database.execute(m_nested ? "SAVEPOINT step" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    // After a full disk or an I/O error SQLite may have rolled back by itself.
    if (m_committed || !m_database.inTransaction())
        return;
    try {
        m_database.execute(m_nested ? "ROLLBACK TO step" : "ROLLBACK");
        if (m_nested)
            m_database.execute("RELEASE step");
    } catch (const Failure&) {
        // The journal is still on the disk, and the next reader of the file rolls it back.
    }
}

void Transaction::commit()
{
    m_database.execute(m_nested ? "RELEASE step" : "COMMIT");
    m_committed = true;
}

} // namespace zeb::db
