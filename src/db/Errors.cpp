/*
 * Translates SQLite result codes into Failures that carry the program's own error numbers. The two
 * uniqueness codes are picked out first, then the rest are sorted by their primary code, and a
 * code without a case of its own becomes Unexpected.
 */
#include "db/Errors.h"

#include <sqlite3.h>

namespace zeb::db {

Failure failureOf(int code, const char* detail)
{
    const auto failure = [detail](ErrorNumber number, const QString& description) {
        return Failure(number, description + " (" + QString::fromUtf8(detail) + ").");
    };

    // These extended codes must be tested before the mask below removes what sets them apart: 2067
    // & 0xff is 19, plain SQLITE_CONSTRAINT, which would be reported as ValueRefused.
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return failure(ErrorNumber::Duplicate, "Такое значение в таблице уже есть");

    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG: return failure(ErrorNumber::ValueRefused, "Поле не допускает такого значения");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return failure(ErrorNumber::FileInUse, "База данных занята другой программой");
    case SQLITE_NOTADB: return failure(ErrorNumber::NotADatabase, "Файл не является базой данных");
    case SQLITE_CORRUPT: return failure(ErrorNumber::Corrupt, "База данных повреждена");
    case SQLITE_CANTOPEN: return failure(ErrorNumber::CannotOpen, "Не удалось открыть файл базы данных");
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return {ErrorNumber::ReadOnly, "База данных или ее папка доступна только для чтения."};
    case SQLITE_FULL: return {ErrorNumber::DiskFull, "На диске недостаточно места."};
    case SQLITE_IOERR: return failure(ErrorNumber::InputOutput, "Ошибка чтения или записи на диске");
    case SQLITE_ERROR: return failure(ErrorNumber::BadQuery, "Не удалось выполнить запрос к базе данных");
    default: return failure(ErrorNumber::Unexpected, "Ошибка базы данных");
    }
}

Failure lastFailure(sqlite3* connection)
{
    // The extended code is needed to recognise a duplicate. SQLite owns the message and may
    // overwrite it on the connection's next call, so it is copied into the Failure at once.
    return failureOf(sqlite3_extended_errcode(connection), sqlite3_errmsg(connection));
}

} // namespace zeb::db
