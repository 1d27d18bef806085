/*
 * Tests the main window on real files: opening, refusing, checking, copying and compacting a bank,
 * and the list of recent ones. The fixture supplies a closed bank, a User and a shown window. A
 * test tells the User which dialogs to expect and how to answer them, and only then clicks the
 * command that brings them up. Where the bank must be in use elsewhere, OtherProgram runs SQL on
 * the same file and holds its locks between calls. Results are read from the status text, the
 * enabled controls and the files themselves.
 */
#include "shell/windows/BasedWindow.h"

#include "base/Files.h"
#include "base/Version.h"
#include "store/Identity.h"
#include "store/Password.h"
#include "store/Schema.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QAction>
#include <QDir>

namespace zeb::test {
namespace {

constexpr auto kCloseQuestion = "Закрыть текущую БД Накопителя ТЗ ? ";

class MainWindow : public ::testing::Test {
protected:
    MainWindow()
    {
        // Closed so that the window has the bank to itself; a test that needs rows reopens it.
        file.close();
        show(window);
    }

    void open(
        const QString& path, const std::function<void()>& expectations = [] {})
    {
        // Expected ahead of what the caller adds, since the file is chosen before anything can be
        // said about it. The question whether to close the present bank comes earlier still, so a
        // test expects it before it calls open().
        user.expectFileDialog(path);
        expectations();
        click(window, "OpenNTZ");
    }

    QString status() const { return textOf(window, "SimpleText"); }
    QStringList filesBeside() const { return QFileInfo(file.path()).dir().entryList(QDir::Files); }

    // Keeps the names whose controls are enabled, in the order given, so the result compares as
    // plain text. With no file open, "NewNTZ Structure Exit" gives "NewNTZ Exit".
    QString enabledOf(const QString& names) const
    {
        QStringList list = names.split(u' ');
        list.removeIf([&](const QString& name) { return !isEnabled(window, name); });
        return list.join(u' ');
    }

    TestBank file;
    User user;
    // Declared last and so destroyed first, while `user` and `file` still exist.
    BasedWindow window;
};

TEST_F(MainWindow, EnablesCommandsByTheKindOfFile)
{
    const QString keys =
        "NewNTZ OpenNTZ Structure OLEbiblio Nastroika MasterTZ SpisokTZ MoveTZ Import KakoiTest "
        "Generator Testing Help Exit";
    const QString entries =
        "MnuNTZvse(7) MnuNTZvse(9) MnuAll(2) MnuMTZ(1) MnuMTZ(3) MnuMTZOption(1) MnuTZvse(5) "
        "MnuTZvse(7) MnuAll(3) MnuAll(4) MnuAll(5)";
    EXPECT_EQ(enabledOf(keys + " " + entries), "NewNTZ OpenNTZ Help Exit");

    open(file.path());
    EXPECT_EQ(status(), "Физика(" + file.path() + ")");
    // The three names added here must drop out of the result: they stay disabled even with a bank
    // open.
    EXPECT_EQ(enabledOf(keys + " " + entries + " MnuNTZvse(5) MnuHelpVse(1) MnuHelpVse(3)"),
              keys + " " + entries);

    // Cancel leaves the present bank open, and no file dialog follows.
    user.expectMessage(kCloseQuestion, QMessageBox::Cancel);
    click(window, "NewNTZ");
    EXPECT_EQ(status(), "Физика(" + file.path() + ")");

    const TestBank test(FileKind::TestFile);
    user.expectMessage(kCloseQuestion);
    open(test.path());
    EXPECT_EQ(status(), "Физика(" + test.path() + ")");
    // Of the keys, a test file loses OLEbiblio, Nastroika and MasterTZ.
    EXPECT_EQ(enabledOf(keys),
              "NewNTZ OpenNTZ Structure SpisokTZ MoveTZ Import KakoiTest Generator Testing Help Exit");
    EXPECT_EQ(enabledOf(entries), "MnuNTZvse(7) MnuNTZvse(9) MnuAll(2) MnuMTZOption(1) MnuAll(4) MnuAll(5)");
}

TEST_F(MainWindow, RefusesBadFilesAndLeavesThemUnchanged)
{
    const QByteArray sound = fileBytes(file.path());
    const auto changed = [](const QString& sql) {
        TestBank bank;
        bank.database().execute(sql);
        return fileBytes(bank.path());
    };
    const QString notABank = "Структура БД не соответствует структуре Теста\r\r";
    // From no database at all to one that lacks only its row in RGBT. Without RGBT the file is not
    // taken for a bank; without Level2 the message goes on to suggest an outdated program.
    const std::pair<QByteArray, QString> cases[] = {
        {{}, notABank},
        {QByteArray("не база").repeated(999), notABank},
        {sound.left(sound.size() / 2), notABank},
        {changed("ALTER TABLE RGBT RENAME TO Other"), notABank},
        {changed("DROP TABLE Level2"), notABank + "Возможно Тест был создан устаревшей "},
        {changed("DELETE FROM RGBT"), "Некорректное наполнение БД "}};
    for (const auto& [bytes, message] : cases) {
        writeFileBytes(file.path(), bytes);
        open(file.path(), [&, &message = message] { user.expectMessage(message); });
        EXPECT_EQ(status(), "");
        // A refused file must keep its bytes, so opening may not repair or stamp it before it has
        // been accepted.
        EXPECT_EQ(fileBytes(file.path()), bytes);
    }

    // With the sound bytes back, only the lock can be the reason for the refusal. It is held until
    // the test ends.
    writeFileBytes(file.path(), sound);
    const FileLock otherProgram(file.path(), FileLock::Kind::Exclusive);
    open(file.path(), [&] { user.expectMessage("в данный момент открыта другим пользователем"); });
    EXPECT_EQ(status(), "");
}

TEST_F(MainWindow, OpensAnOlderBankThroughThePasswordAndTheCheck)
{
    file.reopen();
    // An item without answers gives the check its one finding, reported below as {{1}}.
    file.addItem({.answers = {}});
    updateIdentity(file.bank(), {{"parol", hashPassword("Сезам")}, {"counter", {}}, {"dbname", "elsewhere"}});
    // Without its USDB column the bank counts as older, and opening it brings on the check.
    file.database().execute("ALTER TABLE RGBT DROP COLUMN USDB");

    // Cancelling the password leaves no bank open, and so the second attempt meets no question
    // about closing one.
    open(file.path(),
         [&] { user.expectWindow("ZEB_Parol", [](QWidget& parol) { click(parol, "CmdOtmena"); }); });
    EXPECT_EQ(status(), "");

    const QString report = programFileToWrite("CheckZEB.txt");
    const auto enter = [&] {
        user.expectWindow("ZEB_Parol", [](QWidget& parol) { type(parol, "NewParol", "Сезам\n"); });
    };
    open(file.path(), [&] {
        enter();
        user.expectMessage(
            "Обнаружены нарушения в информационных ссылках.\rИнформация о результатах проверки в файле " +
            report);
    });
    const QStringList lines = readLines(report);
    // One heading with the path of the bank and one finding.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("Проверка информационной целостности БД НТЗ '" + file.path() + "'"));
    EXPECT_EQ(lines[1], "{{1}} отсутствуют эталоны ответов ТЗ");
    // Opening has written the real path over "elsewhere" and filled in the counter: 0 says that it
    // is no longer null.
    EXPECT_EQ(file.rows("SELECT dbname, counter IS NULL FROM RGBT"), QStringList{file.path() + "|0"});

    // Stamped now: no second check, and nothing is written.
    const QByteArray stamped = fileBytes(file.path());
    user.expectMessage(kCloseQuestion);
    open(file.path(), enter);
    EXPECT_EQ(fileBytes(file.path()), stamped);
}

TEST_F(MainWindow, CheckThatCannotReadTheItemsSaysSo)
{
    file.reopen();
    const int page = file.number("SELECT rootpage FROM sqlite_schema WHERE name = 'TestZad'");
    const int pageSize = file.number("PRAGMA page_size");
    file.close();
    // SQLite counts pages from 1, so root page 3 with pages of 4096 bytes starts at byte 8192.
    // Eight bytes replace eight, which spoils the header of the table's root page and leaves the
    // size as it was.
    writeFileBytes(file.path(), fileBytes(file.path()).replace((page - 1) * pageSize, 8, "garbage!"));

    // Expects no message: the damage to TestZad does not show on opening, only when the check
    // reads the items.
    open(file.path());
    user.expectMessage("Возникла ошибка в исполнении программы: 3049");
    click(window, "MnuDiagnoz(3)");
}

TEST_F(MainWindow, CheckSaysWhyTheBankCouldNotBeAligned)
{
    open(file.path());
    // Made only after the bank is open, and in force until the end of the test.
    const NowhereToWrite nowhere;
    user.expectMessage("Ошибка создания БД Теста  =75\rНе удалось создать временный файл.",
                       QMessageBox::Cancel);
    // The check goes on after the failed alignment and gives its own result.
    user.expectMessage("Диагностика завершена.\r\rНарушений не обнаружено.");
    click(window, "MnuDiagnoz(3)");
}

TEST_F(MainWindow, CheckOfABankThatAnotherProgramHoldsFindsNothing)
{
    file.reopen();
    file.addItem({.answers = {}, .fields = {{"mera2", 0.123456F}}});
    file.close();
    open(file.path());
    const QString report = programFileToWrite("CheckZEB.txt");
    OtherProgram other(file.path());

    // An exclusive transaction keeps others from reading, an immediate one only from writing. The
    // check gives way to both here, as the bank still needs a repair: it writes no report and
    // leaves mera2 as it was.
    for (const char* hold : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE; UPDATE Level1 SET comment = 'его'"}) {
        EXPECT_EQ(other.run(hold), "");
        user.expectMessage("в данный момент открыта другим пользователем");
        click(window, "MnuDiagnoz(3)");
        EXPECT_FALSE(QFileInfo::exists(report));
        EXPECT_EQ(other.run("SELECT round(mera2, 6) FROM TestZad"), "0.123456");
        EXPECT_EQ(other.run("ROLLBACK"), "");
    }

    // Reading alone, another program is no obstacle to a bank that needs no repair.
    user.expectMessage("Обнаружены нарушения в информационных ссылках.");
    click(window, "MnuDiagnoz(3)");
    // The check just made had the bank to itself and could do the repair. This one has only to
    // read, which an immediate transaction allows.
    EXPECT_EQ(other.run("BEGIN IMMEDIATE; UPDATE Level1 SET comment = 'его'"), "");
    user.expectMessage("Обнаружены нарушения в информационных ссылках.");
    click(window, "MnuDiagnoz(3)");
    EXPECT_EQ(readLines(report).size(), 4);
    EXPECT_EQ(other.run("COMMIT"), "");
}

TEST_F(MainWindow, ItemListOfABankThatAnotherProgramHoldsSaysSo)
{
    file.reopen();
    file.addItem();
    file.close();
    open(file.path());
    OtherProgram other(file.path());
    // Held by a transaction that changes nothing, so the COMMIT below does no more than release
    // the file.
    EXPECT_EQ(other.run("BEGIN EXCLUSIVE"), "");
    user.expectWindow("YQ_SpisokTZ");
    user.expectMessage("в данный момент открыта другим пользователем");
    click(window, "SpisokTZ");

    EXPECT_EQ(other.run("COMMIT"), "");
    // The same window stays usable: once the lock is gone, the list opens with its one item.
    user.expectWindow("YQ_SpisokTZ", [&](QWidget& list) {
        EXPECT_EQ(textOf(list, "Panels(1)"), "Всего ТЗ: 1");
        click(list, "Exit");
    });
    click(window, "SpisokTZ");
}

TEST_F(MainWindow, OpensAnOlderBankOnlyWhenItCanBeAligned)
{
    file.reopen();
    file.database().execute("ALTER TABLE TestZad DROP COLUMN statmera3");
    updateIdentity(file.bank(), {{"USDB", "1.0.1"}});
    file.close();
    OtherProgram other(file.path());
    // Leaves the bank readable, so the window can see that it is older but cannot alter it.
    EXPECT_EQ(other.run("BEGIN IMMEDIATE"), "");

    open(file.path(), [&] {
        user.expectMessage("Необходимы изменения в Информационной структуре Физика\r\n"
                           "Модификация структуры допустима только в монопольном режиме.");
    });
    EXPECT_EQ(status(), "");
    // Nothing was changed by halves: the old version is still there, and TestZad has one column
    // fewer than its definition.
    EXPECT_EQ(other.run("SELECT USDB FROM RGBT; SELECT count(*) FROM pragma_table_info('TestZad')"),
              "1.0.1\n" + QString::number(tableDef(u"TestZad").fields.size() - 1));

    EXPECT_EQ(other.run("ROLLBACK"), "");
    open(file.path(), [&] { user.expectMessage("Нарушений не обнаружено."); });
    EXPECT_EQ(status(), "Физика(" + file.path() + ")");
    // The 1 says that the version is now the program's own. The 0 comes from a table without
    // items; had the column not been restored, the query would fail.
    EXPECT_EQ(
        other.run("SELECT USDB = '" + programVersion() + "' FROM RGBT; SELECT count(statmera3) FROM TestZad"),
        "1\n0");
}

TEST_F(MainWindow, SavesACopyUnderItsKindsExtensionAndOpensIt)
{
    open(file.path());
    writeFileBytes(file.beside("taken.zeb"), "чужой");
    // The extension asked for is replaced by that of a bank, so taken.zeq becomes taken.zeb, which
    // exists.
    user.expectFileDialog(file.beside("taken.zeq"));
    user.expectCoded(ui::Coded::DuplicateName);
    click(window, "MnuNTZvse(7)");

    // With ".q" the name has 255 characters, the most that common Linux file systems allow; with
    // ".zeb" it has 257 and cannot be created. The failure comes after the question about closing,
    // yet the old bank must be open at the end.
    const QString tooLong = file.beside(QString(253, u'x') + ".q");
    user.expectFileDialog(tooLong);
    user.expectMessage(kCloseQuestion);
    user.expectMessage("Не удалось заменить файл");
    click(window, "MnuNTZvse(7)");
    EXPECT_EQ(status(), "Физика(" + file.path() + ")");

    user.expectFileDialog(file.beside("copy.zeq"));
    user.expectMessage(kCloseQuestion);
    click(window, "MnuNTZvse(7)");
    EXPECT_EQ(status(), "Физика(" + file.beside("copy.zeb") + ")");
    // The whole folder is compared, so a temporary file or journal left by either failed attempt
    // would show.
    EXPECT_EQ(filesBeside(), (QStringList{"bank.zeb", "copy.zeb", "taken.zeb"}));
    EXPECT_FALSE(isVisible(window, "MnuNTZvse(12)"));
}

TEST_F(MainWindow, CompactsUnlessAnotherProgramHasTheBankOpen)
{
    file.reopen();
    file.addItem();
    // About a million bytes in UTF-8. Deleting the row below frees its pages but does not shrink
    // the file, which leaves compaction something to gain.
    file.addItem({.content = QString(500'000, u'я')});
    file.database().execute("DELETE FROM OpenClose WHERE idTZ = 2");
    const QStringList rows = file.dump();
    const qint64 size = QFileInfo(file.path()).size();
    open(file.path());

    // Here `file` is the other program, for the test has not closed it yet.
    user.expectMessage("в данный момент открыта другим пользователем");
    click(window, "MnuNTZvse(9)");
    EXPECT_EQ(QFileInfo(file.path()).size(), size);

    file.close();
    OtherProgram other(file.path());
    // The row is committed further down and must survive the compaction.
    EXPECT_EQ(other.run("BEGIN IMMEDIATE; INSERT INTO voc01 VALUES (100, 'его')"), "");
    user.expectMessage("в данный момент открыта другим пользователем");
    click(window, "MnuNTZvse(9)");
    EXPECT_EQ(QFileInfo(file.path()).size(), size);
    EXPECT_EQ(other.run("COMMIT"), "");

    // A program that holds the file alone is met before the bank is closed, which then stays open.
    EXPECT_EQ(other.run("BEGIN EXCLUSIVE"), "");
    user.expectMessage("в данный момент открыта другим пользователем");
    click(window, "MnuNTZvse(9)");
    EXPECT_EQ(QFileInfo(file.path()).size(), size);
    EXPECT_EQ(status(), "Физика(" + file.path() + ")");
    EXPECT_EQ(other.run("ROLLBACK"), "");

    // A program that keeps the bank open keeps writing to it after the compaction.
    click(window, "MnuNTZvse(9)");
    EXPECT_LT(QFileInfo(file.path()).size(), size / 2);
    EXPECT_EQ(status(), "Физика(" + file.path() + ")");
    EXPECT_EQ(filesBeside(), QStringList{"bank.zeb"});
    // Shows that the bank was compacted in place. Had a new file taken the name, this connection
    // would go on writing to the old one, and row 101 would not be found below.
    EXPECT_EQ(other.run("INSERT INTO voc01 VALUES (101, 'его')"), "");
    file.reopen();
    EXPECT_EQ(file.rows("SELECT tiptz FROM voc01 WHERE tiptz > 99"), (QStringList{"100", "101"}));
    // The two rows of the other program go, so that the rest can be compared with the dump made at
    // the start.
    file.database().execute("DELETE FROM voc01 WHERE tiptz > 99");
    EXPECT_EQ(file.dump(), rows);
}

TEST_F(MainWindow, RemembersRecentBanksForTheNextStart)
{
    EXPECT_FALSE(isVisible(window, "MnuNTZvse(16)"));
    // The name has 26 characters, so its & lies within the last 30 that the menu entry shows,
    // where it must be doubled to appear as itself.
    const QString gone = file.beside("R&D, очень длинное имя.zeb");
    QFile::copy(file.path(), gone);
    for (const QString& path : {file.path(), gone, gone, file.path()}) {
        if (!status().isEmpty())
            user.expectMessage(kCloseQuestion);
        open(path);
    }
    click(window, "Exit");
    // The latest comes first, and a bank opened twice in a row is listed once. Four openings thus
    // give three entries, and empty lines fill the list up to five.
    EXPECT_EQ(readLines(programFileToRead("YQ_ZEB-12.inf")),
              (QStringList{file.path(), gone, file.path(), "", ""}));

    QFile::remove(gone);
    BasedWindow next;
    show(next);
    // The entries start at MnuNTZvse(11), so 12 is the second line of the list and 13 the third.
    EXPECT_EQ(textOf(next, "MnuNTZvse(12)"), "..." + gone.right(30).replace(u'&', "&&"));
    user.expectMessage("БД не обнаружена в указанном месте.");
    click(next, "MnuNTZvse(12)");
    // The failed attempt left no bank open, so no question about closing comes before this one.
    click(next, "MnuNTZvse(13)");
    EXPECT_EQ(textOf(next, "SimpleText"), "Физика(" + file.path() + ")");
}

} // namespace
} // namespace zeb::test
