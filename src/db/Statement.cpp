/*
 * Compiles SQL, binds parameters, steps through the rows and converts their columns to Qt and C++
 * types. Row owns the compiled handle and reads from it, while Statement moves that same handle
 * on, so what a Row reads changes with each step. Binding resets the statement first, which lets
 * one statement run many times. SQLite errors in preparing, binding and stepping are thrown
 * through lastFailure.
 */
#include "db/Statement.h"

#include "base/Numbers.h"
#include "db/Errors.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace zeb::db {
namespace {

sqlite3_stmt* prepare(sqlite3* connection, const QString& sql)
{
    sqlite3_stmt* handle = nullptr;
    // The temporary UTF-8 copy lives until the call returns, which is long enough because SQLite
    // keeps its own copy of the SQL. On failure SQLite leaves the handle null, so nothing has to
    // be finalized before the throw.
    if (sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &handle, nullptr) != SQLITE_OK)
        throw lastFailure(connection);
    return handle;
}

struct Binder {
    sqlite3_stmt* handle;
    int index;

    int operator()(std::monostate) const { return sqlite3_bind_null(handle, index); }
    int operator()(qint64 number) const { return sqlite3_bind_int64(handle, index, number); }
    int operator()(double number) const { return sqlite3_bind_double(handle, index, number); }
    int operator()(const QString& text) const
    {
        const QByteArray utf8 = text.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The local buffer is gone
        // before the statement is stepped, so a binding that only pointed to it would dangle.
        return sqlite3_bind_text64(handle, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    int operator()(const QByteArray& bytes) const
    {
        return sqlite3_bind_blob64(handle, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
};

} // namespace

void Row::Finalize::operator()(sqlite3_stmt* handle) const
{
    sqlite3_finalize(handle);
}

bool Row::isNull(int column) const
{
    return sqlite3_column_type(handle(), column) == SQLITE_NULL;
}

int Row::integer(int column, int ifNull) const
{
    using Limits = std::numeric_limits<int>;
    const qint64 number = integer64(column);
    // SQLite reads a Null as 0, so the type is checked only for a zero that might need replacing.
    // With ifNull 5, a stored 0 stays 0 and a Null gives 5.
    if (number == 0 && ifNull != 0 && isNull(column))
        return ifNull;
    // Clamping comes before the cast, which would otherwise wrap: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp<qint64>(number, Limits::min(), Limits::max()));
}

qint64 Row::integer64(int column) const
{
    return sqlite3_column_int64(handle(), column);
}

float Row::single(int column, float ifNull) const
{
    const double number = sqlite3_column_double(handle(), column);
    return number == 0 && ifNull != 0 && isNull(column) ? ifNull : toSingle(number);
}

std::optional<float> Row::optionalSingle(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(single(column));
}

bool Row::boolean(int column, bool ifNull) const
{
    return integer(column, ifNull ? 1 : 0) != 0;
}

QString Row::text(int column) const
{
    // The text must be fetched before its length: this call may convert the value to UTF-8, and
    // sqlite3_column_bytes then counts the converted bytes. A Null gives a null pointer and length
    // 0, hence an empty string.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(handle(), column));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(handle(), column));
}

QByteArray Row::blob(int column) const
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(handle(), column));
    return {bytes, sqlite3_column_bytes(handle(), column)};
}

Value Row::value(int column) const
{
    switch (sqlite3_column_type(handle(), column)) {
    case SQLITE_INTEGER: return integer64(column);
    case SQLITE_FLOAT: return sqlite3_column_double(handle(), column);
    case SQLITE_TEXT: return text(column);
    case SQLITE_BLOB: return blob(column);
    default: return {};
    }
}

int Row::columnCount() const
{
    return sqlite3_column_count(handle());
}

QString Row::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(handle(), column));
}

QLatin1String Row::declaredType(int column) const
{
    return QLatin1String(sqlite3_column_decltype(handle(), column));
}

Statement::Statement(sqlite3* connection, const QString& sql) : Row(prepare(connection, sql)) {}

Statement& Statement::bindAll(std::span<const Value> values)
{
    // SQLite refuses to bind to a statement that is in the middle of its rows. A reset keeps
    // earlier bindings, so a parameter for which no value is passed retains its old one.
    sqlite3_reset(handle());
    int index = 0;
    for (const Value& value : values) {
        // SQLite numbers parameters from 1, so the index is raised before use.
        if (std::visit(Binder{handle(), ++index}, value.variant()) != SQLITE_OK)
            throw lastFailure(sqlite3_db_handle(handle()));
    }
    return *this;
}

bool Statement::next()
{
    // Stepping again after the end makes SQLite start the statement over, so callers stop at the
    // first false.
    const int result = sqlite3_step(handle());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw lastFailure(sqlite3_db_handle(handle()));
    return result == SQLITE_ROW;
}

int Statement::run()
{
    while (next()) {
    }
    // SQLite keeps this count per connection and changes it only for INSERT, UPDATE and DELETE.
    // After any other statement it still belongs to an earlier one.
    return sqlite3_changes(sqlite3_db_handle(handle()));
}

} // namespace zeb::db
