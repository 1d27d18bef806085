/*
 * Checks the two ways of copying items: DuplicateTZ within one bank, where the copy shares its
 * objects with the original, and ImportMarkedTZ between two banks, where each use of an object
 * becomes an object of its own. The failure tests compare a dump of the bank from before the call
 * with one from after it, so a copy that breaks off must leave no row behind. Object and item
 * counters are set by hand where the resulting numbers matter.
 */
#include "store/ItemCopy.h"

#include "store/DisplayOptions.h"
#include "store/Items.h"
#include "support/TestBank.h"
#include "support/Testing.h"

namespace zeb::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Returns an empty string when the work succeeds, so a missing failure shows up as a failed text
// match. Exceptions other than Failure pass through.
std::string failureText(const std::function<void()>& work)
{
    try {
        work();
        return {};
    } catch (const Failure& failure) {
        return failure.what();
    }
}

TEST(DuplicateTZ, CopiesEveryRowUnderANewIdentifierAndSharesTheObjects)
{
    TestBank bank;
    const QString picture = bank.addPicture();
    const ItemId id = bank.addItem({.tipTZ = 6,
                                    .node = bank.addNode({}, "Механика"),
                                    .name = "Задача 1",
                                    .content = picture,
                                    .answers = {picture, bank.addPicture()},
                                    .fields = {{"mera2", 0.8F}, {"statmera1", 7}}});
    writeDisplayOptions(bank.bank(), id, {.formBackColor = Qt::yellow});
    // The next number would be 9999, which belongs to the row of default options, so the copy has
    // to get 10000.
    bank.database().execute("UPDATE sqlite_sequence SET seq = 9998 WHERE name = 'TestZad'");

    const ItemId copy = DuplicateTZ(bank.bank(), id);

    EXPECT_EQ(copy, 10000);
    EXPECT_THAT(bank.rows("SELECT nameTZ FROM TestZad"), ElementsAre("Задача 1", "Задача 1[копия]"));
    for (const QString query :
         {"SELECT id1, tipTZ, quest, shema, mera1, mera2, statmera1 FROM TestZad WHERE idTZ = %1",
          "SELECT text, heigth FROM OpenClose WHERE idTZ = %1",
          "SELECT answer, \"True\" FROM CloseOtvet WHERE idTZ = %1",
          "SELECT field38 FROM ZEBoptions WHERE idtz = %1",
          "SELECT field01 FROM OLELink WHERE field02 = %1"}) {
        // Two empty results would also be equal, so the copy must first be shown to have rows at
        // all.
        EXPECT_FALSE(bank.rows(query.arg(copy)).isEmpty()) << query;
        EXPECT_EQ(bank.rows(query.arg(copy)), bank.rows(query.arg(id))) << query;
    }
    // The item uses two pictures, and there are still two after copying: only the links were
    // duplicated.
    EXPECT_EQ(bank.number("SELECT count(*) FROM OLE"), 2);
}

TEST(DuplicateTZ, LeavesNothingWhenItFailsHalfway)
{
    TestBank bank;
    const ItemId id = bank.addItem({.tipTZ = 3, .answers = {"а", "б"}});
    // The copied answers equal the original ones, so this index makes the copying fail when it
    // reaches them.
    bank.database().execute("CREATE UNIQUE INDEX refuses ON CloseOtvet (answer)");
    const QStringList before = bank.dump();
    EXPECT_EQ(failureOf([&] { DuplicateTZ(bank.bank(), id); }), ErrorNumber::Duplicate);
    EXPECT_EQ(bank.dump(), before);
}

TEST(ImportMarkedTZ, GivesEachCopyItsOwnObjectsAndOptions)
{
    TestBank source;
    TestBank receiver;
    receiver.addPicture(Qt::blue);
    // New objects are numbered from 40001, which keeps them apart from the source's object and the
    // picture already in the receiver.
    receiver.database().execute("UPDATE sqlite_sequence SET seq = 40000 WHERE name = 'OLE'");
    const NodeId node = receiver.addNode(receiver.addNode({}, "Оптика"), "Линзы");
    const QString shared = source.addPicture();
    const std::vector<ItemId> ids{
        source.addItem({.tipTZ = 13, .answers = {"текст", shared}, .objects = {1}}),
        source.addItem({.tipTZ = 22, .answers = {shared, shared}, .seconds = {shared, ""}}),
        source.addItem({.tipTZ = 21, .answers = {"а"}}), source.addItem({.tipTZ = 31})};
    source.database().execute("UPDATE Sootvt SET element2 = NULL WHERE idTZ = 3");
    writeDisplayOptions(source.bank(), kDefaultOptionsId, {.formBackColor = Qt::yellow});
    writeDisplayOptions(source.bank(), ids[1], {.formBackColor = Qt::green});
    const QStringList sourceBefore = source.dump();

    ImportMarkedTZ(source.bank(), ids, receiver.bank(), node);

    EXPECT_THAT(receiver.rows("SELECT idTZ, id1, id2, id3, tipTZ FROM TestZad"),
                ElementsAre("1|1|1|0|13", "2|1|1|0|22", "3|1|1|0|21", "4|1|1|0|31"));
    // Only the second entry is an object, so only its value is replaced by a new number, while the
    // text is carried over as it is.
    EXPECT_THAT(receiver.rows("SELECT TextOle, Element, inorder, idImage FROM OrderAll"),
                ElementsAre("0|текст|1|NULL", "1|40001|2|NULL"));
    // One source picture used three times becomes objects 40002, 40003 and 40004. Item 3 had NULL
    // as its second side, and it arrives as blank text, since rows() would print a NULL as the
    // word.
    EXPECT_THAT(receiver.rows("SELECT idTZ, element1, element2 FROM Sootvt"),
                ElementsAre("2|40002|40003", "2|40004|", "3|а|"));
    // DISTINCT folds the four copies into one row, which must match the single source picture. The
    // condition leaves out the receiver's own blue one.
    EXPECT_EQ(receiver.rows("SELECT DISTINCT NoTemp, object FROM OLE WHERE idOle > 1"),
              source.rows("SELECT NoTemp, object FROM OLE"));
    // Item 1 has no options of its own, so it receives the source's defaults, and keeps its look
    // whatever the receiver's defaults are.
    EXPECT_EQ(readDisplayOptions(receiver.bank(), 1)->formBackColor, Qt::yellow);
    EXPECT_EQ(readDisplayOptions(receiver.bank(), 2)->formBackColor, Qt::green);
    EXPECT_THAT(receiver.rows("SELECT field01, field02 FROM OLELink"),
                ElementsAre("40001|1", "40002|2", "40003|2", "40004|2"));
    EXPECT_EQ(source.dump(), sourceBefore);
}

TEST(ImportMarkedTZ, NamesTheItemAndTheReasonAndLeavesTheReceiverAsItWas)
{
    TestBank source;
    TestBank receiver;
    const ItemId sound = source.addItem({.tipTZ = 2, .name = "Целое", .content = source.addPicture()});
    const ItemId noObject = source.addItem({.tipTZ = 2, .name = "Без объекта", .content = "77"});
    const ItemId noContent = source.addItem({.name = "Без содержания"});
    source.database().execute("DELETE FROM OpenClose WHERE idTZ = ?", noContent);
    const QStringList before = receiver.dump();
    // Each call also checks that the receiver is unchanged, so the cases below can share one
    // receiver.
    const auto transfer = [&](const std::vector<ItemId>& ids) {
        const std::string text =
            failureText([&] { ImportMarkedTZ(source.bank(), ids, receiver.bank(), {}); });
        EXPECT_EQ(receiver.dump(), before);
        return text;
    };

    // The sound item goes first, so the failure comes after one item has been processed, and that
    // item must be undone too.
    EXPECT_THAT(transfer({sound, noObject}),
                HasSubstr("{2}Без объекта.\rВ Накопителе отсутствует объект № 77"));
    EXPECT_THAT(transfer({sound, noContent}),
                HasSubstr("{3}Без содержания.\rВ Накопителе отсутствует содержание"));
    // No name can be read for a number that is not in the source, so the message carries the
    // number alone.
    EXPECT_THAT(transfer({sound, 55}), HasSubstr("{55}.\rВ Накопителе отсутствует тестовое задание"));

    receiver.database().execute("PRAGMA max_page_count = 1"); // as large as it is now
    // Free room in the existing pages might hold a few items, but not 500 copies. The same item is
    // repeated, so the message names it wherever the space runs out.
    EXPECT_THAT(transfer(std::vector(500, sound)), HasSubstr("{1}Целое.\rНа диске недостаточно места"));

    db::Database other(receiver.path());
    // The transaction of this second connection must stay open during the transfer, because it is
    // what makes the receiver busy.
    const db::Transaction writing(other);
    EXPECT_THAT(transfer({sound}), HasSubstr("{1}Целое.\rБаза данных занята"));
}

} // namespace
} // namespace zeb::test
