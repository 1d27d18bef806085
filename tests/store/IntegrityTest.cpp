/*
 * Checks how a damaged or older bank is brought back to the reference structure, and what the
 * integrity check then reports or repairs. The tests damage a TestBank with plain SQL, run
 * UpdateNtzStructure or CheckNtzIntegrity, and compare the schema, the rows or the list of
 * findings. A finding starts with the item's number in double braces. The parameterised tests run
 * on both kinds of file, a bank and a test file.
 */
#include "store/Integrity.h"

#include "base/Version.h"
#include "store/Alignment.h"
#include "store/ItemCopy.h"
#include "store/Items.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QDir>
#include <QTemporaryDir>

namespace zeb::test {
namespace {

// Runs the statements one by one in the order given, since later ones may depend on earlier ones,
// such as an index on a column just added.
void run(TestBank& file, const QStringList& statements)
{
    for (const QString& sql : statements)
        file.database().execute(sql);
}

/// The definitions of all tables and indexes.
QStringList schemaOf(const TestBank& file)
{
    // Covers names, column types, column order and primary keys. Constraints are not part of the
    // result, so a test that cares about one has to provoke it.
    return file.rows("SELECT name, tbl_name FROM sqlite_schema ORDER BY name") +
           file.rows("SELECT t.name, c.name, c.type, c.pk FROM sqlite_schema t, pragma_table_info(t.name) c "
                     "ORDER BY t.name, c.cid");
}

// Makes dumps comparable when a rebuilt table returns the same rows in another order.
QStringList sorted(QStringList lines)
{
    lines.sort();
    return lines;
}

TEST(Alignment, RestoresTheSchemaAndKeepsTheRows)
{
    TestBank file;
    file.addNode(file.addNode({}, "Механика", "база"), "Силы");
    file.addItem({.tipTZ = 3, .name = "Первое", .answers = {"да", "нет"}, .fields = {{"statmera3", {}}}});
    const ItemId erased = file.addItem();
    EraseTZ(file.bank(), erased);
    // Taken after the erasure and before the damage, so both lists describe exactly the state that
    // alignment has to restore.
    const QStringList schema = schemaOf(file);
    const QStringList rows = sorted(file.dump());

    // Each statement is a different kind of damage: a missing table, missing columns, a column
    // renamed only in case, a surplus column whose name contains a quote, a surplus and a missing
    // index, and a table with its columns in another order and without its key.
    run(file,
        {"DROP TABLE TreeTest", "ALTER TABLE RGBT DROP COLUMN USDB",
         "ALTER TABLE TestZad DROP COLUMN statmera3", "ALTER TABLE TestZad RENAME COLUMN nameTZ TO NAMETZ",
         "ALTER TABLE CloseOtvet ADD COLUMN \"a\"\"b\" TEXT",
         "CREATE INDEX surplus ON CloseOtvet (\"a\"\"b\")", "DROP INDEX Level2_id1",
         "ALTER TABLE Level1 RENAME TO old", "CREATE TABLE Level1 (comment TEXT, id1 INTEGER, name TEXT)",
         "INSERT INTO Level1 SELECT comment, id1, name FROM old", "DROP TABLE old"});
    UpdateNtzStructure(file.bank(), CreateReferenceBank());

    EXPECT_EQ(schemaOf(file), schema);
    EXPECT_EQ(sorted(file.dump()), rows);
    // The number of the erased item must not be given out again, so the counter has to survive the
    // alignment of TestZad.
    EXPECT_GT(nextItemId(file.bank()), erased);
    // schemaOf does not show constraints, so an empty answer is written to see that the column
    // still refuses it.
    EXPECT_EQ(failureOf([&] { run(file, {"UPDATE CloseOtvet SET answer = ''"}); }),
              ErrorNumber::ValueRefused);
}

TEST(Alignment, OfASoundTestFileOnlyStampsIt)
{
    TestBank file(FileKind::TestFile);
    run(file, {"UPDATE RGBT SET USDB = NULL", "CREATE TABLE Notes (text TEXT)"});
    // SQLite raises this number with every change of the schema. It is read after Notes is
    // created, so an equal number later proves that alignment altered no table and left the
    // foreign one alone.
    const int schemaVersion = file.number("PRAGMA schema_version");
    UpdateNtzStructure(file.bank(), CreateReferenceBank());
    EXPECT_EQ(file.number("PRAGMA schema_version"), schemaVersion);
    EXPECT_EQ(file.rows("SELECT USDB FROM RGBT"), QStringList{programVersion()});
}

TEST(Alignment, GoesWithoutAKeyThatTheRowsRefuse)
{
    TestBank file;
    // Two equal values in idTZ rule out a unique index on it, and the value 5 twice in field00
    // rules out a key there. Alignment must give up the key rather than lose a row.
    run(file, {"DROP INDEX OpenClose_idTZ", "INSERT INTO OpenClose (idTZ) VALUES (1), (1)",
               "DROP TABLE OLELink", "CREATE TABLE OLELink (field01 INTEGER, field00 INTEGER)",
               "INSERT INTO OLELink VALUES (1, 5), (2, 5)"});
    UpdateNtzStructure(file.bank(), CreateReferenceBank());
    EXPECT_EQ(file.number("SELECT count(*) FROM OpenClose"), 2);
    // The columns are back in their standard order: the row inserted as (1, 5) reads 5, 1, and the
    // absent field02 is filled with NULL.
    EXPECT_EQ(file.rows("SELECT * FROM OLELink"), (QStringList{"5|1|NULL", "5|2|NULL"}));
}

TEST(Integrity, ChecksTheBankAsItStandsWhenNoReferenceBankCanBeMade)
{
    TestBank file;
    file.addItem({.answers = {}});
    run(file, {"ALTER TABLE RGBT DROP COLUMN USDB"});
    // The item has no answers, so this finding is due whether or not alignment succeeds.
    const QStringList finding{"{{1}} отсутствуют эталоны ответов ТЗ"};

    QTemporaryDir temporary;
    std::optional<Failure> unaligned;
    {
        // With this folder given, alignment goes through: no failure is handed back, the dropped
        // column returns with the program version in it, and the folder is empty afterwards.
        const NowhereToWrite nowhere(temporary.path());
        EXPECT_EQ(CheckNtzIntegrity(file.bank(), &unaligned), finding);
    }
    EXPECT_FALSE(unaligned);
    EXPECT_EQ(file.rows("SELECT USDB FROM RGBT"), QStringList{programVersion()});
    EXPECT_THAT(QDir(temporary.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                ::testing::IsEmpty());

    // Drops the column again, because the first check has restored it.
    run(file, {"ALTER TABLE RGBT DROP COLUMN USDB"});
    {
        // Without a folder the check still returns its finding, but it also hands back the failure
        // and leaves the column missing.
        const NowhereToWrite nowhere;
        EXPECT_EQ(CheckNtzIntegrity(file.bank(), &unaligned), finding);
    }
    // Stops the test here if there is no failure, since the next line dereferences it.
    ASSERT_TRUE(unaligned);
    EXPECT_EQ(unaligned->number(), ErrorNumber::FileAccess);
    EXPECT_FALSE(file.database().columnNames("RGBT").contains("USDB"));
}

class Integrity : public ::testing::TestWithParam<FileKind> {};

TEST_P(Integrity, FindsWhatItemsHaveLost)
{
    TestBank file(GetParam());
    const QString good = file.addPicture();
    const QString lost = "77";
    // Each sketch becomes the item whose number is its place in the list, starting with 1. The
    // number 77 belongs to no stored object.
    for (const Sketch& sketch : std::initializer_list<Sketch>{
             {.tipTZ = 1, .answers = {}},
             {.tipTZ = 8, .fields = {{"tipTZ", 3}}},
             {.tipTZ = 6, .content = lost, .answers = {lost, good, lost}},
             {.tipTZ = 13, .answers = {"77", lost, good}, .objects = {1, 2}},
             {.tipTZ = 22, .answers = {"", good, lost}, .seconds = {good, "", good}},
             {.tipTZ = 23, .answers = {"77"}, .seconds = {good}},
             {.tipTZ = 8},
             {.tipTZ = 25},
             {.tipTZ = 30},
             {.fields = {{"tipTZ", {}}}}})
        file.addItem(sketch);

    // Item 3 gives three findings: one for its content and one for each of its two lost answers.
    // Item 4 gives only one, because its first "77" is plain text and only places 1 and 2, counted
    // from 0, are objects. Items 6 and 9 give none.
    EXPECT_EQ(CheckNtzIntegrity(file.bank()),
              (QStringList{
                  "{{1}} отсутствуют эталоны ответов ТЗ", "{{2}} отсутствует содержание ТЗ",
                  "{{2}} отсутствуют дистракторы ТЗ",
                  "{{3}} отсутству"
                  "e"
                  "т содержание ТЗ",
                  "{{3}} отсутствует содержание заключения ТЗ", "{{3}} отсутствует содержание заключения ТЗ",
                  "{{4}} отсутствует содержание заключения ТЗ", "{{5}} отсутствует содержание заключения ТЗ",
                  "{{7}} отсутству"
                  "e"
                  "т содержание ТЗ",
                  "{{8}} отсутствует содержание заключения ТЗ", "{{10}} не определена форма задания"}));
}

TEST_P(Integrity, TakesABlankSideOfAPairOfObjectsForTheMissingSide)
{
    TestBank file(GetParam());
    const QString good = file.addPicture();
    const QString lost = "77";
    struct Pair {
        const char* what;
        QString first;
        QString second;
        bool found;
    };
    // The matching editor stores a pair without its first side as Null.
    const Pair pairs[] = {{"a blank first side", "", good, false},
                          {"a first side left out", "Null", good, false},
                          {"a blank second side", good, "", false},
                          {"a lost object on the first side", lost, good, true},
                          {"a lost object on the second side", good, lost, true}};
    for (const auto& [what, first, second, found] : pairs) {
        // Both tables are emptied so that each round sees one item with one pair.
        run(file, {"DELETE FROM TestZad", "DELETE FROM Sootvt"});
        // "Null" is only a marker of this table. The item is added with a blank side, and the
        // column is set to NULL afterwards.
        const bool null = first == "Null";
        const ItemId id = file.addItem({.tipTZ = 22, .answers = {null ? "" : first}, .seconds = {second}});
        if (null)
            run(file, {"UPDATE Sootvt SET element1 = NULL"});
        // Uses the number that addItem returned, so nothing depends on whether numbering starts
        // again after the deletion.
        const QString finding = "{{" + QString::number(id) + "}} отсутствует содержание заключения ТЗ";
        EXPECT_EQ(CheckNtzIntegrity(file.bank()), found ? QStringList{finding} : QStringList()) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(BothKinds, Integrity, ::testing::Values(FileKind::Bank, FileKind::TestFile),
                         [](const auto& kind) { return kind.param == FileKind::Bank ? "Bank" : "TestFile"; });

TEST(IntegrityOfTestFile, KnowsATransferredSideByItsPicture)
{
    TestBank source(FileKind::TestFile);
    TestBank receiver(FileKind::TestFile);
    const QString picture = source.addPicture();
    // Three sides carry the picture and the fourth is blank, and the blank one must not count as
    // lost.
    const ItemId id = source.addItem({.tipTZ = 22, .answers = {picture, picture}, .seconds = {picture, ""}});
    ImportMarkedTZ(source.bank(), std::vector{id}, receiver.bank(), {});
    EXPECT_EQ(CheckNtzIntegrity(receiver.bank()), QStringList());

    // Removing one image yields exactly one finding, so the other sides are still recognised by
    // theirs.
    run(receiver, {"DELETE FROM Image WHERE idImage = 2"});
    EXPECT_EQ(CheckNtzIntegrity(receiver.bank()), QStringList{"{{1}} отсутствует содержание заключения ТЗ"});
}

TEST(IntegrityRepairs, RoundDifficultyAndDropStaleLinks)
{
    TestBank file;
    const QString used = file.addPicture();
    const QString unused = file.addPicture();
    file.addItem({.tipTZ = 2, .content = used, .fields = {{"mera2", 0.123456F}}});
    file.addItem({.fields = {{"mera2", {}}}});
    file.addItem({.fields = {{"mera2", {}}, {"tipTZ", {}}}});
    // Both links are stale: item 99 does not exist, and item 1 exists but does not use the second
    // picture.
    run(file, {"INSERT INTO OLELink (field01, field02) VALUES (" + used + ", 99), (" + unused + ", 1)"});

    // The returned findings are ignored here, because only what the call writes to the bank
    // matters.
    CheckNtzIntegrity(file.bank());
    EXPECT_EQ(file.database().queryInteger("SELECT idTZ FROM TestZad WHERE mera2 = ?", 0.12346F), 1);
    // A missing difficulty becomes 1.0 for item 2, while item 3, which has no form either, keeps
    // its NULL.
    EXPECT_EQ(file.rows("SELECT mera2 FROM TestZad WHERE idTZ > 1"), (QStringList{"1.0", "NULL"}));
    EXPECT_EQ(file.rows("SELECT field01, field02 FROM OLELink"), QStringList{"1|1"});
}

} // namespace
} // namespace zeb::test
