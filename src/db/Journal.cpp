#include "db/Journal.h"

#include "base/Failure.h"
#include "db/Database.h"

#include <QFileInfo>

namespace zeb::db {
namespace {

void removeJournal(const QString& journal)
{
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        throw Failure(ErrorNumber::FileAccess, "Не удалось удалить файл " + journal + ".");
}

} // namespace

void settleJournal(const QString& path)
{
    const QFileInfo file(path);
    const QString journal = (file.exists() ? file.canonicalFilePath() : path) + "-journal";
    if (!file.exists())
        return removeJournal(journal);
    try {
        Database database(path, FileLock::Kind::Exclusive);
        // Beginning to write rolls back a journal that a killed program left. A program that is writing with
        // its journal holds SQLite's lock, and is refused here: the file is not taken from it.
        const Transaction hold(database);
        removeJournal(journal);
    } catch (const Failure& failure) {
        // Nobody can be writing with a file that is no database, or one that cannot be written.
        if (failure.number() != ErrorNumber::NotADatabase && failure.number() != ErrorNumber::Corrupt &&
            failure.number() != ErrorNumber::ReadOnly)
            throw;
        removeJournal(journal);
    }
}

} // namespace zeb::db
