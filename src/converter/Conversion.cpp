/*
 * Turns a bank into a test file without writing to the bank. RunConversion copies the source to a
 * scratch file, and convertCopy changes that copy in one transaction: objects become pictures,
 * items that failed are dropped and text fields are encoded. The rows are then written to a second
 * temporary file, which takes the target's place as the last step. Until then an exception leaves
 * the old target as it was.
 */
#include "converter/Conversion.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "converter/TextEncoding.h"
#include "db/Journal.h"
#include "store/Items.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace zeb {
namespace {

using Stage = ConversionProgress::Stage;

// Either way the copy ends up with an empty Image table, even if the source already had one with
// rows.
void prepareImageTable(db::Database& database)
{
    if (database.hasTable("Image"))
        database.execute("DELETE FROM Image");
    else
        createTable(database, tableDef(u"Image"));
}

// An item appears once for each of its failures, so the list may hold the same id several times.
void DeleteFailedTZ(Bank& bank, const std::vector<FailedObject>& failures)
{
    std::vector<ItemId> FailedIds;
    FailedIds.reserve(failures.size());
    for (const FailedObject& failure : failures)
        FailedIds.push_back(failure.idTZ);
    if (!FailedIds.empty())
        eraseItemRows(bank, FailedIds);
}

void WriteErrorLog(const ConversionJob& job, const std::vector<FailedObject>& failures)
{
    if (failures.empty())
        return;
    QStringList lines{"Дата: " + QLocale().toString(job.now.date(), QLocale::ShortFormat) +
                          "; Время: " + job.now.time().toString("H:mm:ss") +
                          "; Процедура конвертации zeb-файла " + job.TargetFile,
                      "", " Ошибки выполнения процедуры конвертации ", ""};
    std::optional<ItemId> last;
    for (const FailedObject& failure : failures) {
        // Failures of one item follow each other, so a heading is due only when the id changes:
        // ids 4, 4, 7 give two headings and three reasons.
        if (std::exchange(last, failure.idTZ) != failure.idTZ)
            lines << failure.itemText();
        lines << QString(9, u' ') + failure.ErrorText;
    }
    // The size of the literal counts its closing zero, hence the - 1: four characters go, and
    // "a.zeq" becomes "a_Error.txt".
    writeLines(job.TargetFile.chopped(std::size(".zeq") - 1) + "_Error.txt", lines);
}

/// Turns a copy of the bank into a test file, in place.
ConversionResult convertCopy(Bank& copy, QSize screen, const ProgressReport& report)
{
    db::Database& database = copy.database();
    db::Transaction transaction(database);
    prepareImageTable(database);
    report({Stage::Forming, 1});

    // Counted before failed items are deleted, so they are included.
    ConversionResult result{.itemCount = database.queryInteger("SELECT count(*) FROM TestZad").value_or(0)};
    if (result.itemCount > 0) {
        result.ListProtokol = convertObjects(copy, screen, report);
        DeleteFailedTZ(copy, result.ListProtokol);
        // Only now, since the pictures are made from these objects.
        database.execute("DELETE FROM OLE");
    }
    EncodeTextFields(database, report);
    transaction.commit();
    return result;
}

} // namespace

bool SootvStructTest(const QString& path)
{
    if (!path.endsWith("zeb"))
        return false;
    // The temporary Database, and its lock with it, is gone after this statement.
    const QStringList present = db::Database(path, FileLock::Kind::Exclusive).tableNames();
    const auto tables = {"RGBT",    "Level1",    "Level2",     "Level3",    "Regim",    "ZEBoptions", "OLE",
                         "TestZad", "OpenClose", "CloseOtvet", "OpenOtvet", "OrderAll", "Sootvt"};
    return std::ranges::count_if(tables, [&](const char* table) { return !present.contains(table); }) <= 1;
}

void refuseSourceAsTarget(const QString& source, const QString& target)
{
    // A target that does not exist yet is no file that sameFile could match, so a new name passes.
    if (sameFile(source, target)) {
        throw Failure(ErrorNumber::Explained,
                      "Файл " + target +
                          "\rявляется исходным zeb-файлом.\rЗадайте для zeq-файла другое имя.");
    }
}

ConversionResult RunConversion(const ConversionJob& job, const ProgressReport& report)
{
    refuseSourceAsTarget(job.SourceFile, job.TargetFile);
    db::settleJournal(job.TargetFile);
    std::optional<FileLock> oldTarget; // a file is not replaced under a program that has it open
    // Opening a missing file would throw CannotOpen, so a new target gets no lock. An existing one
    // stays locked until the function returns, past the commit.
    if (QFileInfo::exists(job.TargetFile))
        oldTarget.emplace(job.TargetFile, FileLock::Kind::Exclusive);

    report({Stage::Forming, 1.0 / 3});
    // Never committed, so it is removed at the end in every case. It is declared before
    // ConvDatabase, which is thus destroyed first.
    const PendingFile scratch(job.TargetFile);
    db::Database(job.SourceFile).copyTo(scratch.path());
    report({Stage::Forming, 2.0 / 3});

    Bank ConvDatabase(scratch.path(), FileKind::Bank);
    // Nothing of the copy has to outlast a failure.
    ConvDatabase.database().execute("PRAGMA synchronous = OFF");
    // Deleted content need not be overwritten with zeros, because VACUUM INTO leaves free pages
    // behind.
    ConvDatabase.database().execute("PRAGMA secure_delete = OFF");
    ConversionResult result = convertCopy(ConvDatabase, job.screen, report);

    // The free pages of the copy still hold plain texts and objects; only its rows go into the test file.
    report({Stage::Forming, 1});
    PendingFile testFile(job.TargetFile);
    // SQLite refuses VACUUM inside a transaction, so convertCopy must have committed. It also
    // accepts only a missing or empty file, and PendingFile has created an empty one.
    ConvDatabase.database().execute("VACUUM INTO ?", testFile.path());
    // Written before the commit: if the log fails, the old target stays.
    WriteErrorLog(job, result.ListProtokol);
    testFile.commit();
    return result;
}

} // namespace zeb
