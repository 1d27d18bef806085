#include "store/BankFile.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/Text.h"
#include "db/Journal.h"
#include "store/Properties.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace zeb {

StructureFinding CheckNtzStructure(const QString& path)
{
    // Nothing may come into being at a name that leads nowhere, neither our lock nor SQLite's file.
    if (!QFileInfo(path).isFile())
        return StructureFinding::NotABank;
    try {
        const db::Database database(path);
        if (!database.query("SELECT 1 FROM RGBT").next())
            return StructureFinding::NoIdentity;

        const QStringList present = database.tableNames();
        const char* objects = kindOfPath(path) == FileKind::TestFile ? "Image" : "OLE";
        for (const char* table :
             {"Level1", "Level2", "Level3", "Regim", "ZEBoptions", objects, "TestZad", "OpenClose",
              "CloseOtvet", "OpenOtvet", "OrderAll", "Sootvt", "voc01", "OLELink"}) {
            if (!present.contains(QLatin1String(table), Qt::CaseInsensitive))
                return StructureFinding::MissingTable;
        }
        return StructureFinding::Sound;
    } catch (const Failure& failure) {
        switch (failure.number()) {
        case ErrorNumber::NotADatabase:
        case ErrorNumber::Corrupt:
        case ErrorNumber::BadQuery: return StructureFinding::NotABank;
        default: throw;
        }
    }
}

void repairIdentity(Bank& bank, const Identity& identity, Random& random)
{
    // A column that the file lacks comes with the alignment, and is filled at the next opening.
    const QStringList present = bank.database().columnNames("RGBT");
    Fields fields;
    if (trimBlanks(identity.dbname) != trimBlanks(bank.CurrentNtzPath()) && present.contains("dbname"))
        fields.push_back({"dbname", bank.CurrentNtzPath()});
    if (!identity.counter && present.contains("counter"))
        fields.push_back({"counter", NewRandomId(random)});
    if (!fields.empty())
        updateIdentity(bank, fields);
}

QString withExtensionOf(FileKind kind, const QString& path)
{
    const bool hasOne =
        path.endsWith(".zeb", Qt::CaseInsensitive) || path.endsWith(".zeq", Qt::CaseInsensitive);
    return (hasOne ? path.chopped(4) : path) + (kind == FileKind::TestFile ? ".zeq" : ".zeb");
}

qint64 DiskFreeBytes(const QString& path)
{
    return QStorageInfo(path).bytesAvailable();
}

void checkReadable(const Bank& bank)
{
    bank.database().queryInteger("PRAGMA freelist_count");
}

void CompactNtzDatabase(const QString& path)
{
    db::Database database(path, FileLock::Kind::Exclusive);
    if (database.isReadOnly())
        throw Failure(ErrorNumber::ReadOnly, "База данных доступна только для чтения.");
    // In place, under SQLite's own lock, which other programs see too: one that has the file open keeps it,
    // and what it has written. The journal leaves the bank whole when the compaction is cut short.
    const auto freePages = [&] { return database.queryInteger("PRAGMA freelist_count").value_or(0); };
    const int freeBefore = freePages();
    try {
        database.execute("VACUUM");
    } catch (const Failure&) {
        // SQLite shortens the file only after the compaction has been committed, and reports a failure to do
        // so all the same. The compacted bank is then whole, only longer than it needs to be.
        if (freeBefore == 0 || freePages() != 0)
            throw;
    }
}

void copyBankFile(const QString& source, const QString& target)
{
    const db::Database database(source);
    db::settleJournal(target);
    PendingFile copy(target);
    database.copyTo(copy.path());
    copy.commit();
}

} // namespace zeb
