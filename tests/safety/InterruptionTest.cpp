/*
 * Runs an operation on a bank again and again, with a fault at its first write, then at its second
 * and so on, until it gets through undisturbed. After each run the files must hold what they held
 * before the operation or what an undisturbed run makes of them. Each run starts from the same
 * bytes in a fresh folder, which becomes the working directory, so the operations find their files
 * by bare name. The results are compared as dumps, after the journals have been rolled back. A
 * second test kills a deletion and puts another file under the name beside which its journal may
 * lie.
 */
#include "authoring/ItemSaving.h"
#include "converter/Conversion.h"
#include "presentation/Loader.h"
#include "safety/FaultyDisk.h"
#include "safety/Sample.h"
#include "store/Alignment.h"
#include "store/BankFile.h"
#include "store/Integrity.h"
#include "store/ItemCopy.h"
#include "store/Properties.h"
#include "structure/NodeEditing.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QDir>

namespace zeb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An operation runs in a folder that holds the sample under each of these names.
constexpr auto kBank = "bank.zeb";
constexpr auto kReceiver = "receiver.zeb";
constexpr auto kTestFile = "test.zeq";

struct Operation {
    const char* name;
    // A plain function pointer, so an operation can capture nothing and finds its files by name in
    // the current directory.
    void (*run)();
    std::vector<const char*> preparation; ///< statements for the bank
};

// GoogleTest finds this by argument-dependent lookup and shows the name when a case fails.
void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

void saveItem(bool asNew)
{
    constexpr ItemId kOptionsAreObjects = 6;
    Bank bank(kBank);
    Draft draft = draftOf(bank, LoadTZ(bank, kOptionsAreObjects).value());
    draft.item.quest = QString(5000, u'я'); // the file has to grow
    // std::get throws if this item is of another form, so a change in the sample's numbering shows
    // here.
    std::get<ClosedItem>(draft.item.body).options.push_back({{"1", true}});
    if (asNew) {
        draft.item.idTZ = 0;
        draft.design.pendingOptions = {.formBackColor = Qt::yellow};
    }
    saveDraft(bank, draft);
}

void deleteNode()
{
    Bank bank(kBank);
    DeleteLevelNode(bank, kSampleNode.ancestor(1));
}

void align()
{
    Bank bank(kBank);
    UpdateNtzStructure(bank, CreateReferenceBank());
}

void transfer()
{
    Bank receiver(kReceiver);
    ImportMarkedTZ(Bank(kBank), std::array{4, 9, 13}, receiver, kSampleNode);
}

void convert()
{
    RunConversion({kBank, kTestFile, {12000, 9000}}, [](const ConversionProgress&) {});
}

// The preparation gives an operation something to change, for the test demands that it leaves a
// difference. Alignment finds a column, a table, an index and a version gone; compaction finds the
// free pages of a dropped table.
const Operation kOperations[] = {
    {"NewItem", [] { saveItem(true); }},
    {"EditedItem", [] { saveItem(false); }},
    {"NodeDeletion", deleteNode},
    {"Alignment",
     align,
     {"ALTER TABLE TestZad DROP COLUMN mera3", "DROP TABLE Image", "DROP INDEX Sootvt_idTZ",
      "UPDATE RGBT SET USDB = NULL"}},
    {"Compaction",
     [] { CompactNtzDatabase(kBank); },
     {"CREATE TABLE spare AS SELECT zeroblob(20000)", "DROP TABLE spare"}},
    {"Copy", [] { copyBankFile(kBank, "copy.zeb"); }},
    {"Transfer", transfer},
    {"Conversion", convert, {"DELETE FROM TestZad WHERE tipTZ NOT IN (1, 4, 13, 21)"}},
};

using Files = std::map<QString, QByteArray>;

/// A folder that is the working directory for as long as it lives.
class Workplace {
public:
    explicit Workplace(const Files& files)
    {
        QDir::setCurrent(m_folder.path());
        for (const auto& [name, bytes] : files)
            writeFileBytes(name, bytes);
    }
    // Runs before m_folder is destroyed, so the process has left the folder by the time it is
    // deleted. Workplaces can nest, as when the Inspector works inside a test's own, and must end
    // in reverse order.
    ~Workplace() { QDir::setCurrent(m_previous); }
    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;

    QStringList names() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    /// The banks and test files as the next program finds them, which first rolls back what a journal holds.
    Files recovered() const
    {
        Files files;
        // The pattern takes .zeb and .zeq but not bank.zeb-journal, which ends otherwise.
        for (const QString& name : QDir(m_folder.path()).entryList({"*.ze?"})) {
            // SQLite rolls back a journal at the first read, so opening is not enough and the
            // table names are asked for. The temporary connection is closed again before the bytes
            // are read below.
            if (QFile::exists(name + "-journal"))
                db::Database(name).tableNames();
            files[name] = fileBytes(name);
        }
        return files;
    }

private:
    // Initialised before the constructor's body runs, and so still the old directory.
    QString m_previous = QDir::currentPath();
    QTemporaryDir m_folder;
};

Files filesBefore(const Operation& operation)
{
    const Workplace place({{kBank, sampleFile(FileKind::Bank)},
                           {kReceiver, sampleFile(FileKind::Bank)},
                           {kTestFile, sampleFile(FileKind::TestFile)}});
    for (const char* sql : operation.preparation)
        db::Database(kBank).execute(sql);
    return place.recovered();
}

/// Looks at the files through SQLite's check and our own, each state of them once.
class Inspector {
public:
    /// All that the files hold, however their pages lie.
    const QStringList& contents(const Files& files)
    {
        // The key is the full bytes of the files, and many faults leave the same state, which is
        // then checked only once. References into a std::map outlive later insertions, so a result
        // stays valid while the Inspector lives.
        const auto [entry, isNew] = m_seen.try_emplace(files);
        if (isNew) {
            const Workplace place(files);
            for (const QString& name : place.names())
                entry->second << name << inspect(name);
        }
        return entry->second;
    }

private:
    QStringList inspect(const QString& name)
    {
        m_reader.reopen(name);
        EXPECT_THAT(m_reader.rows("PRAGMA integrity_check"), ElementsAre("ok")) << name;
        // Compaction alters no row, so the page count is what tells its result from the original.
        const QStringList contents = m_reader.dump() + m_reader.rows("SELECT sql FROM sqlite_schema") +
                                     m_reader.rows("SELECT * FROM sqlite_sequence") +
                                     m_reader.rows("PRAGMA page_count");
        EXPECT_THAT(CheckNtzIntegrity(m_reader.bank()), IsEmpty()) << name;
        return contents;
    }

    TestBank m_reader;
    std::map<Files, QStringList> m_seen;
};

class Interruption : public ::testing::TestWithParam<Operation> {};

TEST_P(Interruption, LeavesTheFilesAsBeforeOrAsAfter)
{
    const Operation& operation = GetParam();
    const Files original = filesBefore(operation);
    Inspector inspector;
    const QStringList before = inspector.contents(original);
    const QStringList after = [&] {
        const Workplace place(original);
        operation.run();
        return inspector.contents(place.recovered());
    }();
    // If both were equal, the comparisons below could not tell a lost operation from a finished
    // one.
    ASSERT_TRUE(before != after);

    for (const Fault fault : {Fault::Kill, Fault::FailOnce, Fault::StayFull}) {
        // The number of writes is not known beforehand. An operation of 20 writes meets a fault at
        // each of 1 to 20, and at 21 it ends as Undisturbed. A failure, be it one from the
        // Inspector, also ends the loop.
        for (int write = 1; !HasFailure(); ++write) {
            SCOPED_TRACE(QString("fault %1 at write %2").arg(static_cast<int>(fault)).arg(write));
            const Workplace place(original);
            const Outcome outcome = runOnFaultyDisk(fault, write, operation.run);
            // The fault is disarmed by now, so the rollback of a journal left behind can write as
            // usual.
            const QStringList& found = inspector.contents(place.recovered());
            if (outcome == Outcome::Undisturbed) {
                // Ending at write 6 or later means that at least five writes were counted.
                EXPECT_GT(write, 5) << "the writes do not pass through the faulty disk";
                break;
            }
            EXPECT_NE(outcome, Outcome::Broken);
            // The outcome has to agree with the files: a success must show the new contents and a
            // failure the old. After a kill either will do, since it may strike before or after
            // the commit.
            EXPECT_TRUE((found == before && outcome != Outcome::Succeeded) ||
                        (found == after && outcome != Outcome::Failed))
                << "outcome " << static_cast<int>(outcome) << ", as before: " << (found == before)
                << ", as after: " << (found == after);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Interruption, ::testing::ValuesIn(kOperations));

TEST(StaleJournal, DoesNotSpoilAFileThatTakesTheName)
{
    Random random(1);
    const std::pair<const char*, std::function<void()>> replacements[] = {
        {"conversion", convert},
        {"copy",
         [] {
             // Only the file itself goes; a journal from the killed deletion stays beside the name
             // that the copy takes.
             QFile::remove(kTestFile);
             copyBankFile("empty.zeq", kTestFile);
         }},
        {"creation",
         [&] {
             QFile::remove(kTestFile);
             CreateNtzDatabase(kTestFile, {"Новый"}, QDate(2024, 9, 1), random);
         }},
    };
    const auto eraseAll = [] { db::Database(kTestFile).execute("DELETE FROM TestZad"); };
    const Files files{{kBank, sampleFile(FileKind::Bank)},
                      {kTestFile, sampleFile(FileKind::TestFile)},
                      {"empty.zeq", fileBytes(TestBank(FileKind::TestFile).path())}};

    for (const auto& [name, replace] : replacements) {
        // Tries writes 1, 5, 9 and so on until the deletion is no longer killed.
        for (int write = 1; !HasFailure(); write += 4) {
            SCOPED_TRACE(QString("%1 after a kill at write %2").arg(name).arg(write));
            const Workplace place(files);
            if (runOnFaultyDisk(Fault::Kill, write, eraseAll) != Outcome::Killed)
                break;
            replace();
            // Read before recovered(), which opens the file if a journal is there. A journal still
            // in force would put old pages into the new file, and the bytes would differ.
            const QByteArray made = fileBytes(kTestFile);
            EXPECT_TRUE(place.recovered().at(kTestFile) == made);
        }
    }
}

} // namespace
} // namespace zeb::test
