/*
 * Runs whole conversions of a bank into a test file and checks the result, the error log and the
 * files left in the folder. A test fills the fixture's bank, converts it, and then mostly reopens
 * the same TestBank on the target, so that later queries on source read the converted file.
 * Anything to be compared with the bank must therefore be read before that switch. The remaining
 * tests make a conversion fail and check that the old target survives.
 */
#include "converter/Conversion.h"

#include "base/Files.h"
#include "store/DisplayOptions.h"
#include "store/Integrity.h"
#include "store/Koder.h"
#include "store/Objects.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QDir>

namespace zeb::test {
namespace {

class Conversion : public ::testing::Test {
protected:
    // The size, date and time are fixed because tests compute with them: box fractions are
    // multiplied by 20000 and 10000, and the log must open with 08.03.2025 and 9:05:07. The last
    // argument is a callback that does nothing.
    ConversionResult convert()
    {
        return RunConversion({source.path(), target, {20000, 10000}, {{2025, 3, 8}, {9, 5, 7}}},
                             [](const auto&) {});
    }

    /// Converts, and opens the test file in the bank's place.
    void convertAndLook()
    {
        convert();
        source.reopen(target);
    }

    TestBank source;
    // The doubled extension shows that just the last one is cut when the log is named: the errors
    // go to "Тест.zeq_Error.txt".
    const QString target = source.beside("Тест.zeq.zeq");
};

TEST_F(Conversion, TestFileReadsLikeItsBankAndHoldsNoPlainShortText)
{
    const NodeId node = source.addNode({}, "Механика");
    const QString picture = source.addPicture();
    source.addItem(
        {.tipTZ = 1, .node = node, .name = "Ньютон", .content = "Открытый текст", .answers = {"инерция"}});
    for (const int form : {2, 4, 5, 6, 12, 22, 23})
        source.addItem(
            {.tipTZ = form, .content = picture, .answers = {picture, picture}, .seconds = {picture, ""}});
    source.addTest({.TestName = "Тест_1", .ShkalaLevel = "2#плохо#1#"}, {});
    // A name that is already in encoded form goes in beside the plain one, as text that could be
    // mistaken for the converter's own output.
    source.addTest({.TestName = KoderEncode("Тест_1"), .ShkalaLevel = ""}, {});
    // With secure_delete off, SQLite leaves deleted content in the file's free pages. The long
    // name erased below thus stays in the bank's bytes, and the conversion must not carry it into
    // the target.
    source.database().execute("PRAGMA secure_delete = OFF");
    source.addNode({}, "Стёртое", QString("стёртый секрет").repeated(999));
    source.database().execute("DELETE FROM Level1 WHERE id1 = 2");

    // Called once on the bank and once on the target. OpenClose and CloseOtvet are read by their
    // text column alone, since the conversion sets idImage in them.
    const auto contents = [&] {
        QStringList lines;
        for (const char* query :
             {"* FROM TestZad", "* FROM Level1", "* FROM Regim", "* FROM OpenOtvet", "* FROM OLELink",
              "* FROM ZEBoptions", "text FROM OpenClose", "answer FROM CloseOtvet", "Element FROM OrderAll"})
            lines << source.rows(QString("SELECT ") + query);
        return lines;
    };
    const QStringList plain = contents();
    const QByteArray sourceBytes = fileBytes(source.path());

    convertAndLook();
    EXPECT_EQ(fileBytes(source.path()), sourceBytes);
    EXPECT_EQ(contents(), plain);
    // One stored picture yields 13 images, because each place that shows it gets a row of its own.
    // OLE must end up empty.
    EXPECT_EQ(source.rows("SELECT count(*) FROM Image UNION ALL SELECT count(*) FROM OLE"),
              (QStringList{"13", "0"}));
    EXPECT_EQ(CheckNtzIntegrity(source.bank()), QStringList());
    for (const char* secret : {"инерция", "Ньютон", "Механика", "стёртый секрет", "image/png"})
        EXPECT_FALSE(fileBytes(target).contains(secret)) << secret;
    EXPECT_EQ(QFileInfo(target).dir().entryList(QDir::Files).size(), 2);
}

TEST_F(Conversion, NullTextsAndForeignTables)
{
    source.addItem({.fields = {{"nameTZ", {}}, {"shema", {}}}});
    // Each table tests a different limit. Image is missing and has to be created. MSdata must keep
    // its text plain, as the comparison below is made in SQL. The blank scale passes its CHECK,
    // since two spaces are not '', and is replaced by a default one. "Тесты" already has the five
    // characters that its CHECK allows, so a longer stored form would be refused.
    for (const char* sql :
         {"DROP TABLE Image", "CREATE TABLE MSdata (a TEXT)", "INSERT INTO MSdata VALUES ('да')",
          "CREATE TABLE Scales (\"ShkalaLevel\" TEXT CHECK (\"ShkalaLevel\" <> ''))",
          "INSERT INTO Scales VALUES ('  ')",
          "CREATE TABLE Notes (name VARCHAR(5) UNIQUE CHECK (length(name) <= 5))",
          "INSERT INTO Notes VALUES ('Тесты')"})
        source.database().execute(sql);

    convertAndLook();
    EXPECT_EQ(source.rows("SELECT nameTZ, shema FROM TestZad"), QStringList{"|NULL"});
    EXPECT_EQ(source.number("SELECT count(*) FROM MSdata WHERE a = 'да'"), 1);
    EXPECT_TRUE(source.rows("SELECT * FROM Scales").value(0).endsWith("#5#отлично#1#"));
    EXPECT_EQ(source.rows("SELECT * FROM Notes"), QStringList{"Тесты"});
    EXPECT_EQ(source.number("SELECT count(*) FROM Image"), 0);
}

TEST_F(Conversion, PictureHasItsNaturalSizeOrFitsItsBox)
{
    const QString clear = source.addPicture(Qt::red, {200, 100});
    source.addItem({.tipTZ = 2, .content = clear});
    // The box is 0.2 * 20000 = 4000 wide and 0.9 * 10000 = 9000 high. The picture is twice as wide
    // as high, so the width decides and the result is 4000 by 2000.
    const ItemId fitted = source.addItem(
        {.tipTZ = 5, .answers = {clear}, .fields = {{"ElementWidth", 0.2F}, {"ElementHeight", 0.9F}}});
    DisplayOptions options;
    options.groups[DisplayOptions::Elements] = {.realSize = false, .contour = true};
    writeDisplayOptions(source.bank(), fitted, options);

    convertAndLook();
    const ObjectPicture natural = objectPicture(source.bank(), 1);
    // 200 by 100 pixels at 15 units each.
    EXPECT_EQ(natural.naturalSize(), QSize(3000, 1500));
    EXPECT_EQ(natural.image().pixelColor(0, 0), QColor(Qt::red));

    const ObjectPicture zoomed =
        objectPicture(source.bank(), source.number("SELECT idImage FROM CloseOtvet"));
    EXPECT_EQ(zoomed.naturalSize(), QSize(4000, 2000));
    // The contour is one pixel wide: column 0 is black and column 1 already shows the picture.
    EXPECT_EQ(zoomed.image().pixelColor(0, 50), QColor(Qt::black));
    EXPECT_EQ(zoomed.image().pixelColor(1, 50), QColor(Qt::red));
}

TEST_F(Conversion, PicturesAreNumberedInTheOrderOfTheRowsThatShowThem)
{
    const QString picture = source.addPicture();
    const ItemId sootv =
        source.addItem({.tipTZ = 22, .answers = {picture, picture}, .seconds = {picture, picture}});
    // Each pair is taken from left to right, so its reasons come in that order too.
    source.addItem({.tipTZ = 22, .answers = {picture, "901"}, .seconds = {"902", picture}});
    // An older bank may let an item have more content rows than the one that is shown.
    const ItemId open = source.addItem({.tipTZ = 2, .content = picture});
    // Without this index the table accepts a second row for the same idTZ.
    source.database().execute("DROP INDEX OpenClose_idTZ");
    source.database().execute(
        "INSERT INTO OpenClose (idTZ, \"left\", top, width, heigth, text, \"All\") "
        "SELECT idTZ, \"left\", top, width, heigth, '903', \"All\" FROM OpenClose WHERE idTZ = ?",
        open);

    const ConversionResult result = convert();
    QStringList reasons;
    for (const FailedObject& failure : result.ListProtokol)
        reasons << failure.ErrorText.right(8);
    // 903 gives no reason: the extra content row is not shown, so its missing object does not fail
    // the item, and its idImage stays NULL.
    EXPECT_EQ(reasons, (QStringList{"{{902}}.", "{{901}}."}));
    source.reopen(target);
    EXPECT_EQ(
        source.rows(
            QString("SELECT idImage1, idImage2 FROM Sootvt WHERE idTZ = %1 ORDER BY counter").arg(sootv)),
        (QStringList{"1|2", "3|4"}));
    EXPECT_EQ(
        source.rows(QString("SELECT idImage FROM OpenClose WHERE idTZ = %1 ORDER BY counter").arg(open)),
        (QStringList{"7", "NULL"}));
    // The first item takes 1 to 4. The failed one still uses up 5 and 6 for its two good pictures,
    // whose rows remain, so the last item gets 7.
    EXPECT_EQ(source.number("SELECT count(*) FROM Image"), 7);
}

TEST_F(Conversion, ItemsWithFailedObjectsAreLoggedAndDropped)
{
    const QString good = source.addPicture();
    StoredObject link = *decodeObject(*objectBlob(source.bank(), good.toInt()));
    link.link = source.beside("gone.png");
    // Moves the data into the picture and leaves data empty, so the object depends on a linked
    // file that does not exist.
    link.picture = std::exchange(link.data, {});
    const auto addObject = [&](const QByteArray& blob) {
        return QString::number(source.bank().insert("OLE", {{"object", blob}}));
    };

    // Two objects fail in this item, one absent and one unreadable. Both must be logged under the
    // single heading {{1}}, so checking goes on after the first failure.
    source.addItem({.tipTZ = 6, .content = "77", .answers = {good, addObject("мусор")}});
    source.addItem({.tipTZ = 2, .content = good});
    source.addItem({.tipTZ = 12, .answers = {addObject(encodeObject(link))}});
    source.addItem({.tipTZ = 4, .content = good});
    source.addItem({.tipTZ = 5, .answers = {good}});
    source.database().execute("DELETE FROM OpenClose WHERE idTZ = 4");
    // A NULL answer is reported as object 0, hence {{0}} in the log.
    source.database().execute("UPDATE CloseOtvet SET answer = NULL WHERE idTZ = 5");

    convertAndLook();
    // UNION merges duplicates, so a lone "2" means that the failed items have left no rows in any
    // of the three tables.
    EXPECT_EQ(
        source.rows(
            "SELECT idTZ FROM TestZad UNION SELECT idTZ FROM OpenClose UNION SELECT idTZ FROM CloseOtvet"),
        QStringList{"2"});
    const QString broken = "         Нарушение информационной целостности. В исходном zeb-файле отсутствует ";
    EXPECT_EQ(readLines(source.beside("Тест.zeq_Error.txt")),
              (QStringList{"Дата: 08.03.2025; Время: 9:05:07; Процедура конвертации zeb-файла " + target, "",
                           " Ошибки выполнения процедуры конвертации ", "", "{{1}}",
                           broken + "OLE-объект {{77}}.", "         3049 - Изображение объекта повреждено.",
                           "{{3}}", "         Потерян Связный объект " + link.link, "53 - Файл не найден.",
                           "{{4}}", broken + "содержание ТЗ.", "{{5}}", broken + "OLE-объект {{0}}."}));
}

TEST_F(Conversion, FailureLeavesTheOldTargetAndNothingElse)
{
    source.addItem({.tipTZ = 22});
    source.database().execute("DROP TABLE Sootvt");
    writeFileBytes(target, "прежний");
    EXPECT_EQ(failureOf([&] { convert(); }), ErrorNumber::BadQuery);

    const FileLock otherProgram(target, FileLock::Kind::Shared);
    // Sootvt is still missing, so getting FileInUse instead of BadQuery shows that the lock on the
    // target is noticed before the bank's tables are read.
    EXPECT_EQ(failureOf([&] { convert(); }), ErrorNumber::FileInUse);
    EXPECT_EQ(fileBytes(target), "прежний");
    // The bank and the old target: a failed run leaves neither a log nor a partly written file.
    EXPECT_EQ(QFileInfo(target).dir().entryList(QDir::Files).size(), 2);
}

TEST_F(Conversion, LeavesATargetThatAnotherProgramIsWriting)
{
    source.addNode({}, "Механика");
    convert();
    {
        // The block keeps the other program's connection open across the failed conversion. Its
        // journal must survive, because SQLite needs it to undo an unfinished change; if the
        // target were replaced beside it, the journal could be applied to the wrong file.
        OtherProgram other(target);
        EXPECT_EQ(other.run("BEGIN IMMEDIATE; DELETE FROM Level1"), "");
        const QString journal = target + "-journal";
        ASSERT_TRUE(QFileInfo::exists(journal));

        EXPECT_EQ(failureOf([&] { convert(); }), ErrorNumber::FileInUse);
        EXPECT_TRUE(QFileInfo::exists(journal));
        EXPECT_EQ(other.run("COMMIT; SELECT count(*) FROM Level1"), "0");
    }
    convert();
    // The other program left the table empty, so the 1 can come only from the second conversion.
    EXPECT_EQ(OtherProgram(target).run("SELECT count(*) FROM Level1"), "1");
}

} // namespace
} // namespace zeb::test
