/*
 * Checks the layers beneath the windows: the schema, the text encoding of test files, the mark
 * scale, the numbering and erasing of items, the tree of nodes and the password hash. Most tests
 * prepare a TestBank and compare stored rows with what the reading functions return. Values
 * written out in full fix the stored format, so that existing files stay readable.
 */
#include "store/DisplayOptions.h"
#include "store/Items.h"
#include "store/Koder.h"
#include "store/Password.h"
#include "store/Shkala.h"
#include "store/Structure.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QLocale>
#include <QProcess>
#include <QSet>

namespace zeb::test {
namespace {

TEST(Schema, AnyClientReadsTheSeventeenTables)
{
    TestBank file;
    QProcess client;
    // Needs the sqlite3 command-line program on the machine, since the point is to read the file
    // without this program's own code.
    client.start("sqlite3",
                 {file.path(), "PRAGMA integrity_check",
                  "SELECT t.name || ':' || count(*) FROM sqlite_schema t, pragma_table_info(t.name) "
                  "WHERE t.type = 'table' AND t.name NOT GLOB 'sqlite_*' GROUP BY t.rowid",
                  "SELECT * FROM ZEBoptions"});
    ASSERT_TRUE(client.waitForFinished());
    // Every table is followed by its number of columns, then comes the one row of options in a new
    // bank. Removing ".0" lets real numbers compare as whole ones.
    EXPECT_EQ(QString(client.readAll()).replace(u'\n', u' ').remove(".0"),
              "ok RGBT:14 Regim:22 TreeTest:7 Level1:3 Level2:4 Level3:5 voc01:2 ZEBoptions:39 TestZad:25 "
              "OpenClose:9 OpenOtvet:3 CloseOtvet:5 OrderAll:6 Sootvt:6 OLE:3 OLELink:3 Image:3 1|9999|"
              "Times New Roman Cyr|14|0|0|0|0|8388608|0|16707292|1|0|2|"
              "Times New Roman Cyr|16|0|1|0|0|0|0|16707292|1|0|0|"
              "Times New Roman Cyr|14|0|0|0|0|0|0|16707292|1|0|0|16707292 ");
}

TEST(Koder, MovesEachCharacterByItsPlace)
{
    // A repeated character would make decoding ambiguous, so all 152 must differ.
    EXPECT_EQ(QSet<QChar>(KoderAlphabet.begin(), KoderAlphabet.end()).size(), 152);

    const auto at = [](int position) { return QString(KoderAlphabet[position - 1]); };
    // Each character moves forward by its place in the text, counted from 1: 5 becomes 6, 151 plus
    // 2 runs past 152 and wraps to 1, and 30 becomes 33.
    EXPECT_EQ(KoderEncode(at(5) + at(151) + at(30)), at(6) + at(1) + at(33));
    // A character outside the alphabet stays as it is but still takes one place, even though it
    // fills two QChar units. Otherwise the last one would become 34.
    EXPECT_EQ(KoderEncode(at(5) + "😀" + at(30)), at(6) + "😀" + at(33));

    // The 13 characters repeated 30 times make 390 places, so the shift wraps around the alphabet
    // more than twice.
    const QString text = QString("Ёж & <Ω> 12\r\n").repeated(30);
    EXPECT_EQ(KoderDecode(KoderEncode(text)), text);
}

TEST(Koder, KeepsReadingTheFilesThatWereHandedOut)
{
    // A round trip would still pass if encoding and decoding changed together. This fixed pair
    // would not.
    EXPECT_EQ(KoderDecode("шюТeb@(sотч"), "Ответ: 42 N");
}

TEST(Bank, TestFileEncodesItsTextFieldsOnly)
{
    TestBank file(FileKind::TestFile);
    file.addItem({.name = "Закон", .content = "Текст"});
    db::Statement row =
        file.database().query("SELECT nameTZ, text, tipTZ FROM TestZad JOIN OpenClose USING (idTZ)");
    ASSERT_TRUE(row.next());
    // The name is encoded in the file, while the content on the next line is stored in plain form.
    // ReadField has to tell them apart by the column.
    EXPECT_EQ(row.text(0), KoderEncode("Закон"));
    EXPECT_EQ(row.text(1), "Текст");
    EXPECT_EQ(file.bank().ReadField(row, 0) + file.bank().ReadField(row, 1) + file.bank().ReadField(row, 2),
              "ЗаконТекст1");

    // A number written into a Text field is stored as its encoded text, and into a Long as it is.
    const TableDef& items = tableDef(u"TestZad");
    EXPECT_EQ(file.bank().WriteField(items.field(u"nameTZ"), 5), db::Value(KoderEncode("5")));
    EXPECT_EQ(file.bank().WriteField(items.field(u"nameTZ"), 0.5),
              db::Value(KoderEncode(QLocale().toString(0.5))));
    // Written out in full to show a decimal comma and no separator between thousands.
    EXPECT_EQ(file.bank().WriteField(items.field(u"nameTZ"), 12345.5), db::Value(KoderEncode("12345,5")));
    EXPECT_EQ(file.bank().WriteField(items.field(u"id1"), 5), db::Value(5));
}

TEST(Shkala, ReadsCompleteGroupsAndWritesSharesCut)
{
    // A blank text gives the default scale.
    EXPECT_EQ(BuildShkala(ParseShkala("  ")),
              "2#неудовлетворительно#0.5#3#удовлетворительно#0.65#4#хорошо#0.8#5#олично#1#");
    // The comma in "0,7" is not a decimal point here, so the share is read as 0. The blanks around
    // the name are kept, and the last group is dropped because it is incomplete.
    EXPECT_EQ(ParseShkala("A# да #0,7#B#нет#1#хвост"), (Shkala{{"A", " да ", 0}, {"B", "нет", 1}}));
    // Shares are cut to two decimals and not rounded: two thirds gives 0.66, not 0.67.
    EXPECT_EQ(BuildShkala({{"1", "a", 0.00001F}, {"2", "b", 2.0F / 3}}), "1#a#0.00#2#b#0.66#");
}

TEST(Items, NoItemTakesThePlaceOfTheDefaultOptions)
{
    TestBank file;
    file.addItem({.tipTZ = 0, .fields = {{"idTZ", 9998}}});
    // The highest number is 9998, and 9999 is passed over because it marks the default options.
    EXPECT_EQ(nextItemId(file.bank()), 10000);

    file.addItem({.tipTZ = 0, .fields = {{"idTZ", kDefaultOptionsId}}}); // written by another program
    // Erasing an item normally takes its options along, but under this number they are the bank's
    // defaults and must remain.
    EraseTZ(file.bank(), kDefaultOptionsId);
    EXPECT_TRUE(readDisplayOptions(file.bank(), kDefaultOptionsId));

    const ItemId erased = file.addItem();
    EraseTZ(file.bank(), erased);
    EXPECT_GT(nextItemId(file.bank()), erased);
}

TEST(Items, ErasingTakesAllRowsOrNone)
{
    TestBank file;
    const QString picture = file.addPicture();
    file.addItem({.tipTZ = 2, .content = picture});
    // The first item shares its picture with the ones added next, so the picture must still be
    // there when they are gone.
    const QStringList withOneItem = file.dump();

    std::vector<ItemId> ids;
    for (const int form : {2, 5, 12, 23})
        ids.push_back(
            file.addItem({.tipTZ = form, .content = picture, .answers = {picture}, .seconds = {picture}}));
    writeDisplayOptions(file.bank(), ids.front(), {});

    // The missing column makes the erasure fail, and the rows of every item in the list must then
    // be unchanged.
    file.database().execute("ALTER TABLE OLELink RENAME COLUMN field02 TO lost");
    const QStringList before = file.dump();
    EXPECT_TRUE(failureOf([&] { EraseTZ(file.bank(), ids); }));
    EXPECT_EQ(file.dump(), before);

    file.database().execute("ALTER TABLE OLELink RENAME COLUMN lost TO field02");
    EraseTZ(file.bank(), ids);
    EXPECT_EQ(file.dump(), withOneItem);
}

TEST(Structure, LeavesOutOrphansAndLevelsWithoutAName)
{
    TestBank file(FileKind::TestFile);
    const NodeId optics = file.addNode({}, "Оптика");
    file.addNode(file.addNode(optics, "Линзы"), "Фокус");
    file.addNode({}, "механика");
    // Node 77 does not exist, so this node and the one below it have no path to the root and are
    // left out.
    file.addNode(file.addNode({77}, "Сирота"), "Внук");

    const auto names = [&] {
        const Structure structure = readStructure(file.bank());
        QStringList list;
        for (const StructureNode* node : structure.inTreeOrder())
            list << node->name;
        return list.join(u' ');
    };
    // The bank's own name comes first. Siblings are sorted without regard to case: by character
    // code the capital letter of the other name would come first.
    EXPECT_EQ(names(), "Физика механика Оптика Линзы Фокус");
    // Without a name for the second level, its nodes disappear together with those below them.
    updateIdentity(file.bank(), {{"level2", ""}});
    EXPECT_EQ(names(), "Физика механика Оптика");
}

TEST(Password, ForeignHashCannotDemandEndlessWork)
{
    // The password is right, but the cost written in the hash is enormous. It must be refused at
    // once, as following it would keep the program busy.
    EXPECT_FALSE(passwordMatches(hashPassword("a").replace("t=2", "t=999999999"), "a"));
    // A stored value that is not a hash must not match, even when it equals the typed text.
    EXPECT_FALSE(passwordMatches("a", "a"));
}

} // namespace
} // namespace zeb::test
