#pragma once

#include "base/System.h"
#include "db/Statement.h"

#include <QStringList>

namespace zeb::db {

/// A table's or column's name as SQL wants it. Values are never written into SQL: they are parameters.
QString quoted(QString name);

/// "?, ?, ?"
QString placeholders(qsizetype count);

/// An open SQLite file, for one thread at a time. Every error is thrown as a Failure. The file may come
/// from anyone, so its triggers and views never run. Reading needs only a const Database.
class Database {
public:
    /// Opens an existing file (an empty one is an empty database), read-only when it cannot be written.
    /// The lock is held until the database is closed.
    explicit Database(const QString& path, FileLock::Kind lock = FileLock::Kind::Shared);

    template <typename... Values>
    Statement query(const QString& sql, const Values&... values) const
    {
        Statement statement(m_connection.get(), sql);
        statement.bind(values...);
        return statement;
    }

    /// The first column of the first row; nothing when there is no row or it holds Null.
    template <typename... Values>
    std::optional<int> queryInteger(const QString& sql, const Values&... values) const
    {
        Statement statement = query(sql, values...);
        if (!statement.next() || statement.isNull(0))
            return std::nullopt;
        return statement.integer(0);
    }

    /// Returns the number of rows that were added, changed or deleted.
    template <typename... Values>
    int execute(const QString& sql, const Values&... values)
    {
        return query(sql, values...).run();
    }

    /// For a statement that runs many times: `statement.bind(a, b).run()`.
    Statement prepare(const QString& sql) const { return {m_connection.get(), sql}; }

    /// The counter of the row that was added last.
    int lastInsertId() const;

    /// The user's tables, in the order of their creation.
    QStringList tableNames() const;
    bool hasTable(const QString& name) const;
    QStringList columnNames(const QString& table) const;

    bool inTransaction() const;
    bool isReadOnly() const;

    /// Copies the database page by page into an empty file, unaffected by other programs' writing.
    void copyTo(const QString& path) const;

private:
    struct Close {
        void operator()(sqlite3* connection) const;
    };

    std::unique_ptr<FileLock> m_lock;
    std::unique_ptr<sqlite3, Close> m_connection;
};

/// Everything written during its life is undone unless it is committed. Transactions nest: an inner one
/// counts only when the outermost is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& m_database;
    const bool m_nested;
    bool m_committed = false;
};

} // namespace zeb::db
