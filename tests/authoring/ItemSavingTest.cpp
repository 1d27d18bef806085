/*
 * Saves drafts into a test bank and reads the tables back with SQL, so that numbering, object
 * links and failures are judged by the stored rows. Drafts are either new or taken from a stored
 * item through LoadTZ and draftOf. Where a save must fail, a dump from before it is compared with
 * one from after it.
 */
#include "authoring/ItemSaving.h"

#include "presentation/Loader.h"
#include "store/Items.h"
#include "support/TestBank.h"
#include "support/Testing.h"

namespace zeb::test {
namespace {

using testing::ElementsAre;

Draft openDraft(NodeId node = {})
{
    Draft draft = newDraft(1, node);
    draft.item.body = OpenItem{{"Столица"}, {"Москва"}};
    draft.design.geometry = {"00", {0.4567F, 0.125F, 0.375F, 0.2F}};
    return draft;
}

Draft storedDraft(TestBank& file, ItemId id)
{
    return draftOf(file.bank(), LoadTZ(file.bank(), id).value());
}

TEST(ItemSaving, NumbersNamesAndMeasuresANewItem)
{
    TestBank file;
    Draft draft = openDraft(file.addNode({}, "Механика"));
    draft.nameTZ = "  ";
    saveDraft(file.bank(), draft);

    // Number 17 lies outside node 1, yet the next saved item gets 18: numbers run on across nodes.
    // The blank name became "ТЗ № 1", while " свое " keeps its blanks.
    file.addItem({.fields = {{"mera1", 17}, {"id1", 0}}});
    draft.nameTZ = " свое ";
    for (const auto difficulty : {DifficultyClass::Easy, DifficultyClass::Hard}) {
        draft.difficulty = difficulty;
        saveDraft(file.bank(), draft);
    }

    EXPECT_THAT(file.rows("SELECT nameTZ, CAST(mera1 AS INT), baseTZ, verydifTZ, printf('%.1f', mera2) "
                          "FROM TestZad WHERE id1 = 1 AND mera3 = 1 ORDER BY idTZ"),
                ElementsAre("ТЗ № 1|1|0|0|0.6", " свое |18|1|0|0.3", " свое |19|0|1|1.0"));
    // Geometry is kept to two decimals. 0.125 and 0.375 are exact ties and go to the even digit,
    // giving 0.12 and 0.38.
    EXPECT_EQ(LoadTZ(file.bank(), 1)->geometry.sodergRect, (Block{0.46F, 0.12F, 0.38F, 0.2F}));
}

TEST(ItemSaving, AnEditedItemKeepsItsNumberAndLosesItsStatistics)
{
    TestBank file;
    const ItemId id = file.addItem({.answers = {"а", "б"}, .fields = {{"mera1", 42}, {"statmera1", 9}}});
    Draft draft = storedDraft(file, id);
    std::get<OpenItem>(draft.item.body).etalons = QStringList{"в"};

    EXPECT_EQ(saveDraft(file.bank(), draft), id);
    EXPECT_THAT(file.rows("SELECT CAST(mera1 AS INT), statmera1 FROM TestZad"), ElementsAre("42|0"));
    EXPECT_THAT(file.rows("SELECT answer FROM OpenOtvet"), ElementsAre("в"));

    // The draft still carries the id of the erased item; saving it fails instead of inserting a
    // new item.
    EraseTZ(file.bank(), id);
    const QStringList before = file.dump();
    EXPECT_EQ(failureOf([&] { saveDraft(file.bank(), draft); }), ErrorNumber::Explained);
    EXPECT_EQ(file.dump(), before);
}

TEST(ItemSaving, LinksEachExistingObjectOnce)
{
    TestBank file;
    const QString used = file.addPicture();
    const QString onlyNamedInAText = file.addPicture();
    Draft draft = newDraft(23, {});
    draft.design.geometry.shema = "011";
    SootvItem& pairs = std::get<SootvItem>(draft.item.body);
    pairs.groups[0] = {{{onlyNamedInAText}, 0}, {{"б"}, 1}, {{"в"}, 2}, {{"г"}, 3}};
    // Object 1 is used twice but linked once. The "2" in the first group is a text, 77 does not
    // exist and the empty one is stored as NULL, so these get no link.
    pairs.groups[1] = {{{used, true}, 0}, {{used, true}, 1}, {{"77", true}, 2}, {{"", true}, 3}};

    // Taking over the new id makes the second save replace the first instead of adding an item.
    draft.item.idTZ = saveDraft(file.bank(), draft);
    saveDraft(file.bank(), draft);

    EXPECT_THAT(file.rows("SELECT element1, element2 FROM Sootvt ORDER BY counter"),
                ElementsAre("2|1", "б|1", "в|77", "г|NULL"));
    EXPECT_THAT(file.rows("SELECT field01, field02 FROM OLELink"), ElementsAre("1|1"));
    EXPECT_THAT(file.rows("SELECT NoTemp FROM OLE ORDER BY idOle"), ElementsAre("1", "0"));
}

TEST(ItemSaving, AFailureChangesNothing)
{
    TestBank file;
    for (Draft draft : {openDraft(), storedDraft(file, file.addItem())}) {
        draft.design.pendingOptions = DisplayOptions{.formBackColor = Qt::red};
        std::get<OpenItem>(draft.item.body).etalons << ""; // the table refuses it
        // Taken inside the loop, after both drafts were built, since building the second adds an
        // item.
        const QStringList before = file.dump();
        EXPECT_EQ(failureOf([&] { saveDraft(file.bank(), draft); }), ErrorNumber::ValueRefused);
        EXPECT_EQ(file.dump(), before);
    }
}

} // namespace
} // namespace zeb::test
