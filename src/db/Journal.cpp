#include "db/Journal.h"

#include "base/Failure.h"
#include "db/Database.h"

#include <QFileInfo>

namespace zeb::db {

void settleJournal(const QString& path)
{
    const QFileInfo file(path);
    const QString journal = (file.exists() ? file.canonicalFilePath() : path) + "-journal";
    if (!QFileInfo::exists(journal))
        return;
    try {
        if (file.exists())
            Database(path, FileLock::Kind::Exclusive).tableNames();
    } catch (const Failure& failure) {
        if (failure.number() != ErrorNumber::NotADatabase && failure.number() != ErrorNumber::Corrupt)
            throw;
    }
    if (QFileInfo::exists(journal) && !QFile::remove(journal))
        throw Failure(ErrorNumber::FileAccess, "Не удалось удалить файл " + journal + ".");
}

} // namespace zeb::db
