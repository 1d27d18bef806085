#pragma once

#include "db/Value.h"

#include <iterator>
#include <memory>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

namespace zeb::db {

/// The row on which a statement stands. Columns count from 0; a Null reads as `ifNull`, or as empty.
/// A value of the wrong type is converted, and a number out of range saturates.
class Row {
public:
    bool isNull(int column) const;
    int integer(int column, int ifNull = 0) const;
    qint64 integer64(int column) const;
    float single(int column, float ifNull = 0) const;
    std::optional<float> optionalSingle(int column) const;
    bool boolean(int column, bool ifNull = false) const;
    /// As stored. The Text fields of a bank are read through Bank::ReadField.
    QString text(int column) const;
    QByteArray blob(int column) const;
    /// As stored, in its own type.
    Value value(int column) const;

    int columnCount() const;
    QString columnName(int column) const;
    /// The type that the table declares for the column; empty for an expression.
    QLatin1String declaredType(int column) const;

protected:
    explicit Row(sqlite3_stmt* handle) : m_handle(handle) {}
    sqlite3_stmt* handle() const { return m_handle.get(); }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* handle) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalize> m_handle;
};

/// A prepared statement, and the range of its rows:
///
///     for (const db::Row& row : database.query("SELECT name FROM Level2 WHERE id1 = ?", id1))
class Statement : public Row {
public:
    Statement(sqlite3* connection, const QString& sql);

    /// Starts over with these values for the parameters.
    Statement& bindAll(std::span<const Value> values);

    template <typename... Values>
    Statement& bind(const Values&... values)
    {
        const std::initializer_list<Value> list{Value(values)...};
        return bindAll({list.begin(), list.size()});
    }

    /// Steps to the next row; false after the last.
    bool next();

    /// Steps to the end. Returns the number of rows that were added, changed or deleted.
    int run();

    struct Iterator {
        Statement* statement;
        bool onRow;

        const Row& operator*() const { return *statement; }
        void operator++() { onRow = statement->next(); }
        bool operator==(std::default_sentinel_t) const { return !onRow; }
    };
    Iterator begin() { return {this, next()}; }
    std::default_sentinel_t end() const { return {}; }
};

} // namespace zeb::db
