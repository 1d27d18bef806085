/*
 * Runs the program's rules, and for some files its windows, on damaged sample files and accepts a
 * Failure as the proper outcome. A seed determines the kind of file, the damage and the choices
 * made while using it. Results are mostly thrown away: what counts is that no other exception,
 * crash or hang occurs. A second test takes the window tour over an undamaged sample to show that
 * it really gets to the windows.
 */
#include "safety/Damage.h"

#include "converter/Conversion.h"
#include "generation/Composition.h"
#include "itemlist/Characteristics.h"
#include "itemlist/ListSorting.h"
#include "presentation/Elements.h"
#include "presentation/Layout.h"
#include "presentation/Loader.h"
#include "presentation/Printout.h"
#include "safety/Sample.h"
#include "safety/Tour.h"
#include "store/BankFile.h"
#include "store/Integrity.h"
#include "store/ItemCopy.h"
#include "store/ItemTree.h"
#include "store/Objects.h"
#include "support/TestBank.h"
#include "support/Testing.h"
#include "testing/TestRun.h"

#include <unistd.h>

namespace zeb::test {
namespace {

/// One file in so many goes through the windows too, which takes far longer than the rules.
constexpr int kFilesPerTour = 5;

/// For one file, under the sanitizers on a busy machine. Then the alarm ends the process.
constexpr int kHangSeconds = 120;

/// A Failure is a message to the user. Any other exception fails the test.
void attempt(const std::function<void()>& command)
{
    failureOf(command);
}

std::vector<ItemId> itemIds(const Bank& bank)
{
    // The limit keeps the run short even when the damage has multiplied the rows.
    std::vector<ItemId> ids;
    for (const db::Row& row : bank.database().query("SELECT idTZ FROM TestZad LIMIT 20"))
        ids.push_back(row.integer(0));
    return ids;
}

// The parts have separate attempts, so a message from one does not keep the next from running.
void list(const Bank& bank, Random& random)
{
    attempt([&] {
        ItemList items = readItemList(bank, {});
        const auto column = ListColumn(below(kListColumnCount, random));
        // The + 1 brings the last mode, CaseDescending, into the draw.
        sortItemList(items, column, SortMode(below(static_cast<int>(SortMode::CaseDescending) + 1, random)));
    });
    attempt([&] { readItemTree(bank); });
    attempt([&] { readCharacteristics(bank, kSampleNode); });
    attempt([&] { NTZListLines(bank); });
}

// Types a text, clicks on every element and checks, whatever the family of the item, so an Attempt
// also gets input that does not suit it.
Attempt answered(const Item& item, Random& random)
{
    Attempt attempt(item, random);
    attempt.type(QString(40, u'а'));
    for (int index = 0; index < std::ssize(elementsOf(item)); ++index)
        attempt.ClickElement(index);
    attempt.check();
    return attempt;
}

void tryItem(const Bank& bank, ItemId id, Random& random)
{
    // An empty result is the normal answer to a damaged item and ends the visit without a failure.
    const std::optional<Item> item = LoadTZ(bank, id);
    if (!item)
        return;
    const WorkArea area{20000, 10000, 500};
    placeElements(*item, storedRects(*item, area), parseShema(item->geometry.shema, item->family()), area);
    for (const Element& element : elementsOf(*item)) {
        if (element.isObject)
            objectPicture(bank, element.objectId());
    }
    answered(*item, random);
}

void takeTest(const Bank& bank, const Regim& regim, Random& random)
{
    // Kept apart from the run below, so that a broken test tree does not prevent the test from
    // being taken.
    attempt([&] { LoadTreeTest(bank, regim.idTest).totals(); });
    const Clock clock;
    TestRun run(bank, regim, conditionsOf(regim), 1 + below(3, random), clock, random);
    if (!run.hasEnoughItems())
        return;
    for (int left = 15; left > 0; --left) { // an item that gets no whole answer comes again and again
        // Items are loaded one by one through the callback, so damage in one of them shows up in
        // the middle of a run.
        const auto next = run.NextTZ([&](ItemId id) { return LoadTZ(bank, id); });
        if (!next)
            break;
        run.record(answered(next->item, random));
    }
    run.results(false);
    topicLines(bank, run.errors());
}

void useRules(const QString& path, const QString& receiverPath, Random& random)
{
    // Conversion comes before the structure check, because a file that is not sound leaves the
    // function there. The converted file gets a path of its own beside the source.
    attempt([&] {
        if (SootvStructTest(path))
            RunConversion({path, path + ".zeq", {12000, 9000}}, [](const ConversionProgress&) {});
    });
    if (CheckNtzStructure(path) != StructureFinding::Sound)
        return;
    // Opening and reading the identity have no attempt of their own. A Failure here ends the whole
    // function and is caught by the caller.
    Bank bank(path);
    readIdentity(bank);
    list(bank, random);
    // The inner attempt covers one regim, the outer one the reading of the list, so one bad regim
    // does not hide the others.
    attempt([&] {
        for (const Regim& regim : readRegims(bank))
            attempt([&] { takeTest(bank, regim, random); });
    });
    attempt([&] { CheckNtzIntegrity(bank); });
    const std::vector<ItemId> ids = itemIds(bank);
    for (const ItemId id : ids)
        attempt([&] { tryItem(bank, id, random); });
    Bank receiver(receiverPath);
    // The transfer stands last without an attempt, since nothing is left that its failure could
    // skip.
    ImportMarkedTZ(bank, ids, receiver, kSampleNode);
}

/// The sample, and a second one to receive a transfer.
struct Files {
    explicit Files(FileKind kind)
        : path(withExtensionOf(kind, folder.filePath("sample"))),
          receiver(withExtensionOf(kind, folder.filePath("receiver")))
    {
        writeFileBytes(path, sampleFile(kind));
        writeFileBytes(receiver, sampleFile(kind));
    }

    // Must stay the first member: path and receiver are built from it, and members are initialized
    // in the order of their declaration. Its destructor removes the folder with both files.
    QTemporaryDir folder;
    QString path;
    QString receiver;
};

// A value that is not a number reads as 0, not as the usual one.
int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

TEST(Damage, GivesMessagesAndNeverACrashOrAHang)
{
    // By default seeds 0 to 29 run. To repeat one case, set ZEB_DAMAGE_SEED to its seed and
    // ZEB_DAMAGE_FILES to 1.
    const int first = setting("ZEB_DAMAGE_SEED", 0);
    const int end = first + setting("ZEB_DAMAGE_FILES", 30);
    for (int seed = first; seed < end; ++seed) {
        std::cout << "seed " << seed << std::endl; // the last line before a crash
        // Each call replaces the pending alarm, so the time starts anew for every file.
        alarm(kHangSeconds);
        // A generator of its own for each seed lets a late seed be repeated without running the
        // earlier ones.
        Random random(seed);
        const Files files(seed % 3 == 2 ? FileKind::TestFile : FileKind::Bank);
        damageFile(files.path, random);
        const QByteArray damaged = fileBytes(files.path);
        EXPECT_NO_THROW(attempt([&] { useRules(files.path, files.receiver, random); }));
        // Seeds 0, 5, 10 and so on take the tour. As 5 and 3 have no common factor, both kinds of
        // file come up: 0 and 10 are banks, 5 and 20 are test files.
        if (seed % kFilesPerTour == 0) {
            writeFileBytes(files.path, damaged); // the check has mended some of it
            tourWindows(files.path, files.receiver, tourCommands(), random);
        }
    }
    // Cancels the last alarm, which would otherwise end the process during a later test.
    alarm(0);
}

TEST(Damage, TheTourReachesTheWindows)
{
    Random random(1);
    const Files files(FileKind::Bank);
    const QStringList seen = tourWindows(files.path, files.receiver, tourCommands(), random);
    // Further windows are allowed. A missing one means that the tour above exercises less than it
    // seems to.
    EXPECT_THAT(seen, ::testing::IsSupersetOf({"YQ_StructuraNTZ", "YQ_VstavkaOLE", "YQ_SpisokTZ",
                                               "YQ_ResizeTZ", "YQ_PrintTZ", "YQ_ImportTZ", "YQ_TreeTest",
                                               "YQ_ShkalaOtm", "ZEB_Test"}));
}

} // namespace
} // namespace zeb::test
