#include "store/Integrity.h"

#include "base/Failure.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "store/Alignment.h"
#include "store/ItemForm.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QSet>

namespace zeb {
namespace {

constexpr auto kNoForm = "не определена форма задания";
constexpr auto kNoEtalons = "отсутствуют эталоны ответов ТЗ";
constexpr auto kNoOptions = "отсутствуют дистракторы ТЗ";
constexpr auto kNoContent = "отсутствует содержание ТЗ";
constexpr auto kLostContent = "отсутствуeт содержание ТЗ"; // its Latin "e" tells it from the one above
constexpr auto kLostElement = "отсутствует содержание заключения ТЗ";

constexpr int kMeraDecimals = 5;

/// The rows that an item must have. The ranges are wider than the families, so that an item with an
/// unknown code is checked as its neighbours are.
struct Requirement {
    int firstForm;
    int lastForm;
    const char* table;
    const char* noRows;
    const char* lostObject;
};

constexpr Requirement kRequirements[] = {
    {0, 6, "OpenClose", kNoContent, kLostContent},  {0, 2, "OpenOtvet", kNoEtalons, nullptr},
    {3, 6, "CloseOtvet", kNoOptions, kLostElement}, {7, 19, "OrderAll", kLostContent, kLostElement},
    {20, 29, "Sootvt", kLostElement, kLostElement},
};

/// The known form whose objects an item with this code is taken to have.
int nearestForm(int tipTZ)
{
    return tipTZ >= 7 && tipTZ <= 19 ? 13 : std::min(tipTZ, 23);
}

/// The check goes on past a step that fails on what the bank holds: a query that cannot be run has found
/// nothing. A bank that another program holds, or a failing disk, ends the check: nothing has been found.
void attempt(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        if (isFileFailure(failure))
            throw;
    }
}

QSet<int> idsOf(const Bank& bank, const QString& sql)
{
    QSet<int> ids;
    attempt([&] {
        for (const db::Row& row : bank.database().query(sql))
            ids.insert(row.integer(0));
    });
    return ids;
}

/// What one table holds for all items, read in a few queries.
class TableSurvey {
public:
    TableSurvey(const Bank& bank, const Requirement& requirement, const QSet<ObjectId>& objects)
        : m_requirement(requirement),
          m_owners(idsOf(bank, QString("SELECT DISTINCT idTZ FROM %1").arg(requirement.table)))
    {
        for (int form = requirement.firstForm; form <= requirement.lastForm; ++form) {
            for (const ObjectColumn& column : objectColumns(nearestForm(form))) {
                if (column.table == requirement.table)
                    attempt([&] { countLostObjects(bank, form, column, objects); });
            }
        }
    }

    void addFindings(ItemId id, int tipTZ, QStringList& findings) const;

private:
    void countLostObjects(const Bank& bank, int form, const ObjectColumn& column,
                          const QSet<ObjectId>& objects)
    {
        const QString sql =
            QString(
                "SELECT idTZ, %1, %2 FROM %3 WHERE %4 AND idTZ IN (SELECT idTZ FROM TestZad WHERE tipTZ = ?)")
                .arg(column.reference, bank.KoderFlag() ? column.picture : "0", column.table,
                     column.condition);
        for (const db::Row& row : bank.database().query(sql, form)) {
            const QString reference = bank.ReadField(row, 1);
            // A blank side is the missing side of a pair, which the matching editor lets the author leave. A
            // side that was transferred between test files has its picture and no reference.
            if (column.mayBeEmpty && isBlank(reference) && row.integer(2) == 0)
                continue;
            if (!objects.contains(bank.KoderFlag() ? row.integer(2) : leadingInteger(reference)))
                ++m_lostObjects[row.integer(0)];
        }
    }

    Requirement m_requirement;
    QSet<ItemId> m_owners;
    QHash<ItemId, int> m_lostObjects;
};

void AddCheckMessage(QStringList& findings, ItemId id, const QString& text)
{
    findings << "{{" + QString::number(id) + "}} " + text;
}

void TableSurvey::addFindings(ItemId id, int tipTZ, QStringList& findings) const
{
    if (tipTZ < m_requirement.firstForm || tipTZ > m_requirement.lastForm)
        return;
    if (!m_owners.contains(id))
        AddCheckMessage(findings, id, m_requirement.noRows);
    for (int i = m_lostObjects.value(id); i > 0; --i)
        AddCheckMessage(findings, id, m_requirement.lostObject);
}

QStringList findViolations(const Bank& bank)
{
    const QSet<ObjectId> objects =
        idsOf(bank, bank.KoderFlag() ? "SELECT idImage FROM Image" : "SELECT idOle FROM OLE");
    std::vector<TableSurvey> surveys;
    for (const Requirement& requirement : kRequirements)
        surveys.emplace_back(bank, requirement, objects);

    QStringList findings;
    for (const db::Row& item : bank.database().query("SELECT idTZ, tipTZ FROM TestZad NOT INDEXED")) {
        if (item.isNull(1)) {
            AddCheckMessage(findings, item.integer(0), kNoForm);
            continue;
        }
        for (const TableSurvey& survey : surveys)
            survey.addFindings(item.integer(0), item.integer(1), findings);
    }
    return findings;
}

/// The items whose `mera2` is to be rounded, with the value that they are to have.
std::vector<std::pair<ItemId, float>> roundedMera2(const db::Database& database)
{
    std::vector<std::pair<ItemId, float>> changes;
    for (const db::Row& item : database.query("SELECT idTZ, mera2 FROM TestZad WHERE tipTZ IS NOT NULL")) {
        const float mera2 = toSingle(roundHalfEven(item.single(1, 1), kMeraDecimals));
        if (item.value(1) != db::Value(mera2))
            changes.emplace_back(item.integer(0), mera2);
    }
    return changes;
}

void roundMera2(db::Database& database)
{
    db::Transaction transaction(database);
    db::Statement update = database.prepare("UPDATE TestZad SET mera2 = ? WHERE idTZ = ?");
    for (const auto& [id, mera2] : roundedMera2(database))
        update.bind(mera2, id).run();
    transaction.commit();
}

constexpr auto kStaleLink = "field01 IN (SELECT idOle FROM OLE WHERE NOT NoTemp)"
                            " OR (field01 IN (SELECT idOle FROM OLE WHERE NoTemp)"
                            " AND NOT EXISTS (SELECT 1 FROM TestZad WHERE idTZ = field02))";

/// The repairs are made all together or, when the bank is held, not at all. A bank that needs none is not
/// written, so that it can be checked while another program writes to it.
void repair(db::Database& database)
{
    bool due = false;
    attempt([&] { due = !roundedMera2(database).empty(); });
    attempt(
        [&] { due = due || database.query(QString("SELECT 1 FROM OLELink WHERE ") + kStaleLink).next(); });
    if (!due)
        return;
    db::Transaction transaction(database);
    attempt([&] { roundMera2(database); });
    attempt([&] { database.execute(QString("DELETE FROM OLELink WHERE ") + kStaleLink); });
    transaction.commit();
}

/// What the bank's content refuses ends the alignment where it failed, and the checks go on. A bank held by
/// another program ends the check. Returns why no reference bank could be made.
std::optional<Failure> align(Bank& bank)
{
    QString reference;
    try {
        reference = CreateReferenceBank();
    } catch (const Failure& failure) {
        return failure;
    }
    try {
        UpdateNtzStructure(bank, reference);
    } catch (const Failure& failure) {
        if (stopsTheCheck(failure))
            throw;
    }
    return std::nullopt;
}

} // namespace

QStringList CheckNtzIntegrity(Bank& bank, std::optional<Failure>* unaligned)
{
    const std::optional<Failure> refused = align(bank);
    if (refused && unaligned)
        *unaligned = refused;
    QStringList findings = findViolations(bank);
    repair(bank.database());
    return findings;
}

bool stopsTheCheck(const Failure& failure)
{
    return isFileFailure(failure) || failure.number() == ErrorNumber::StructureInUse;
}

QString WriteCheckReport(const QString& bankPath, const QStringList& findings, const QDateTime& now)
{
    const QString heading = QLocale().toString(now.date(), QLocale::LongFormat) + QString(8, u' ') +
                            now.time().toString("HH:mm:ss") + "Проверка информационной целостности БД НТЗ '" +
                            bankPath + "'";
    const QString path = programFileToWrite("CheckZEB.txt");
    appendLines(path, QStringList(heading) + findings);
    return QDir::toNativeSeparators(path);
}

} // namespace zeb
