/*
 * Creates a bank file with its schema and first rows, and saves the bank's properties, including
 * the names of its levels. Creation saves the properties through the same SaveNtzProperties that
 * later changes use, inside its own transaction. Blanking the name of a level also removes that
 * level's data.
 */
#include "store/Properties.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/Text.h"
#include "db/Journal.h"
#include "store/DisplayOptions.h"
#include "store/Regim.h"

#include <QFileInfo>

namespace zeb {
namespace {

void FillVoc01(Bank& bank)
{
    const auto add = [&](std::initializer_list<int> codes, const char* name) {
        for (const int code : codes)
            bank.insert("voc01", {{"tiptz", code}, {"nameformatz", name}});
    };
    add({1, 2}, "Открытая форма ТЗ");
    add({3, 4, 5, 6}, "Закрытая форма ТЗ");
    add({11, 12, 13}, "ТЗ на упорядочивание");
    add({21, 22, 23}, "ТЗ на соответствие");
}

void AddDefaultOptions(Bank& bank)
{
    writeDisplayOptions(bank, kDefaultOptionsId, DisplayOptions());
}

void DropLevel(Bank& bank, int level)
{
    bank.database().execute(QString("DELETE FROM Level%1").arg(level));
    // IS NOT also matches null, which <> would pass over, so nulls become 0 too.
    bank.database().execute(QString("UPDATE TestZad SET id%1 = 0 WHERE id%1 IS NOT 0").arg(level));
    liftTreeTest(bank, level);
}

} // namespace

int NewRandomId(Random& random)
{
    return std::uniform_int_distribution(0, 999'999'999)(random);
}

void CreateNtzDatabase(const QString& path, const NtzProperties& properties, QDate today, Random& random)
{
    if (QFileInfo::exists(path))
        throw Failure(ErrorNumber::FileExists, "Дубликат имени БД Теста");

    // Done before the new file takes this name, because SQLite finds a database's journal by the
    // file name.
    db::settleJournal(path);
    PendingFile file(path);
    {
        // The bank is opened at the pending path, but its kind comes from the final one. The block
        // closes it before the file is committed.
        Bank bank(file.path(), kindOfPath(path));
        db::Transaction transaction(bank.database());
        for (const TableDef& table : bankSchema())
            createTable(bank.database(), table);
        FillVoc01(bank);
        AddDefaultOptions(bank);
        // This row must exist before SaveNtzProperties, which reads the level names from it.
        bank.insert("RGBT", {{"counter", NewRandomId(random)},
                             {"dbname", trimBlanks(path)},
                             {"date1", today.toString(Qt::ISODate)}});
        SaveNtzProperties(bank, properties, today);
        transaction.commit();
    }
    file.commit();
}

void SaveNtzProperties(Bank& bank, const NtzProperties& properties, QDate today)
{
    Fields fields{{"NTZname", trimBlanks(properties.name)},
                  {"author", trimBlanks(properties.author)},
                  {"parol", properties.parol},
                  {"date2", today.toString(Qt::ISODate)},
                  {"comment", trimBlanks(properties.area)}};

    db::Transaction transaction(bank.database());
    for (int level = 1; level <= kLevelCount; ++level) {
        const QString field = QString("level%1").arg(level);
        if (const QString& name = properties.levels[level - 1]; !isBlank(name)) {
            // A null name stays null, as in a new file. A stored name, even an empty one, is set
            // to empty and the level's data are dropped.
            fields.push_back({field, name});
        } else if (bank.database().queryInteger("SELECT " + field + " IS NOT NULL FROM RGBT") == 1) {
            fields.push_back({field, ""});
            DropLevel(bank, level);
        }
    }
    updateIdentity(bank, fields);
    transaction.commit();
    // Set after the commit, so that a failed save leaves the old name in memory.
    bank.CurrentNtzName = trimBlanks(properties.name);
}

bool PackLevelNames(LevelNames& names)
{
    bool moved = false;
    // The place for the next name that is not blank. Blank, "A", "B" becomes "A", "B", blank and
    // returns true; "A", "B", blank has nothing to move and returns false.
    std::size_t next = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (isBlank(names[i]))
            continue;
        if (i != next) {
            names[next] = std::exchange(names[i], QString());
            moved = true;
        }
        ++next;
    }
    return moved;
}

} // namespace zeb
