/*
 * Drives the bank's properties window and its password window as a user would, then reads the file
 * to see what was stored. Expected windows, file dialogs and messages are registered with User
 * before the call or click that brings them up, and nested ones from inside the handler of the
 * outer window. The tests cover creating a bank, refusing a file that exists, editing properties
 * while saves fail, and asking for or changing a password.
 */
#include "store/Identity.h"
#include "store/Password.h"
#include "store/windows/YQ_CreateNTZ.h"
#include "store/windows/ZEB_Parol.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QDir>

namespace zeb::test {
namespace {

// The exit button has to stay disabled until the third field is filled, so the check stands before
// the last type(). The blanks around the name and the bare line break are deliberate: the name is
// stored trimmed, and the comment with a carriage return added.
void fillRequired(QWidget& window)
{
    type(window, "Txt_n(1)", " Химия ");
    type(window, "Txt_n(2)", "Петров");
    EXPECT_FALSE(isEnabled(window, "CmdExit"));
    type(window, "Txt_n(3)", "Первый\nкурс");
}

TEST(NewBank, IsCreatedWithItsPasswordHashedAndItsLevelsPacked)
{
    const QTemporaryDir folder;
    User user;
    user.expectWindow("YQ_CreateNTZ", [&](QWidget& window) {
        fillRequired(window);
        // The final line break confirms the window. The blanks around the password are dropped, so
        // it matches without them later.
        user.expectWindow("ZEB_Parol", [](QWidget& parol) { type(parol, "NewParol", " Сезам42 \n"); });
        click(window, "CmdParol");
        EXPECT_EQ(window.focusWidget(), &child(window, "Txt_n(1)"));
        // Only the second level gets a name. The first click on CmdExit moves it up to the empty
        // first level and keeps the window open, and the second click saves.
        type(window, "Txt_n(8)", "Тема");
        click(window, "CmdExit");
        EXPECT_EQ(textOf(window, "Txt_n(7)"), "Тема");
        // No file may appear while the window is still open for corrections.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
        click(window, "CmdExit");
    });
    // The chosen name ends in another extension, and the bank must still be created as chem.zeb.
    user.expectFileDialog(folder.filePath("chem.zeq"));

    const QString path = folder.filePath("chem.zeb");
    ASSERT_EQ(YQ_CreateNTZ::create(nullptr), path);

    const Bank bank(path);
    const Identity identity = readIdentity(bank);
    EXPECT_EQ(identity.NTZname, "Химия");
    EXPECT_EQ(identity.comment, "Первый\r\nкурс");
    EXPECT_EQ(identity.levels, (LevelNames{"Тема", "", ""}));
    // Unused names are stored as NULL, though readIdentity returns the level as an empty string.
    EXPECT_EQ(bank.database().queryInteger("SELECT level2 IS NULL AND USDB IS NULL FROM RGBT"), 1);
    EXPECT_TRUE(passwordMatches(identity.parol, "Сезам42"));
    // Looks at the raw bytes, so a plain password left anywhere in the file would be found.
    EXPECT_FALSE(fileBytes(path).contains("Сезам42"));
}

TEST(NewBank, NeverTouchesAnExistingFile)
{
    TestBank existing;
    const QByteArray before = fileBytes(existing.path());
    User user;
    user.expectWindow("YQ_CreateNTZ");
    user.expectFileDialog(existing.path());
    user.expectMessage("bank.zeb", QMessageBox::No); // back to the dialog
    // An empty path stands for cancelling the dialog, which ends the creation without a bank.
    user.expectFileDialog({});
    EXPECT_FALSE(YQ_CreateNTZ::create(nullptr));

    user.expectWindow("YQ_CreateNTZ");
    user.expectFileDialog(existing.path());
    user.expectMessage("bank.zeb", QMessageBox::Yes);
    // Agreeing to replace the file does not help: an existing bank is refused all the same.
    user.expectCoded(ui::Coded::DuplicateName);
    EXPECT_FALSE(YQ_CreateNTZ::create(nullptr));

    // One that appears while the author is typing.
    user.expectWindow("YQ_CreateNTZ", [&](QWidget& window) {
        fillRequired(window);
        // The file is written while the window is open and before CmdExit is clicked, so its
        // existence has to be tested again when saving. The dialog gave "late" without an
        // extension, and the clash is with late.zeb.
        writeFileBytes(existing.beside("late.zeb"), before);
        user.expectMessage("Дубликат имени БД Теста");
        click(window, "CmdExit");
    });
    user.expectFileDialog(existing.beside("late"));
    EXPECT_FALSE(YQ_CreateNTZ::create(nullptr));

    EXPECT_EQ(fileBytes(existing.path()), before);
    EXPECT_EQ(fileBytes(existing.beside("late.zeb")), before);
}

TEST(BankProperties, ClearedLevelIsDroppedAndAFailedSaveChangesNothing)
{
    TestBank file(FileKind::TestFile);
    const NodeId topic = file.addNode(file.addNode({}, "Механика"), "Кинематика");
    // The item hangs on the third level, the one whose name is cleared below.
    file.addItem({.node = file.addNode(topic, "Скорость")});

    User user;
    user.expectWindow("YQ_CreateNTZ", [&](QWidget& window) {
        EXPECT_EQ(textOf(window, "Txt_n(1)"), "Физика");
        type(window, "Txt_n(1)", "Физика 7");
        type(window, "Txt_n(9)", "");

        // Renaming a column makes the save fail in the database. Name and level are changed
        // together, so the equal dumps show that neither was written alone.
        file.database().execute("ALTER TABLE RGBT RENAME COLUMN author TO lost");
        const QStringList before = file.dump();
        user.expectMessage("Возникла ошибка в исполнении программы: 3075");
        click(window, "CmdExit");
        EXPECT_EQ(file.dump(), before);

        // The window is still open with the typed text, so the same click succeeds once the column
        // is back.
        file.database().execute("ALTER TABLE RGBT RENAME COLUMN lost TO author");
        click(window, "CmdExit");
    });
    EXPECT_TRUE(YQ_CreateNTZ::edit(nullptr, file.bank()));

    EXPECT_EQ(file.bank().CurrentNtzName, "Физика 7");
    EXPECT_EQ(file.rows("SELECT NTZname, level3, date1 FROM RGBT"), QStringList{"Физика 7||2024-09-01"});
    // The item is moved up to its second-level node: id3 becomes 0 while id1 and id2 stay.
    EXPECT_EQ(file.rows("SELECT id1, id2, id3 FROM TestZad"), QStringList{"1|1|0"});
    EXPECT_EQ(file.number("SELECT count(*) FROM Level3"), 0);
}

TEST(BankProperties, KeepWhatWasTypedWhileAnotherProgramHoldsTheBank)
{
    TestBank file(FileKind::Bank);
    User user;
    // In SQLite's rollback journal mode the first hold shuts out readers as well, while the second
    // still lets them read and blocks only writers.
    const std::pair<const char*, QString> holds[] = {
        {"BEGIN EXCLUSIVE", "Петров"}, {"BEGIN IMMEDIATE; UPDATE RGBT SET author = author", "Сидоров"}};
    for (const auto& [hold, author] : holds) {
        SCOPED_TRACE(hold);
        user.expectWindow("YQ_CreateNTZ", [&](QWidget& window) {
            type(window, "Txt_n(2)", author);
            user.expectWindow("ZEB_Parol", [](QWidget& parol) { type(parol, "NewParol", "Сезам\n"); });
            click(window, "CmdParol");
            // Taken only after the password window is done, so the lock meets the save and not the
            // opening of the window.
            OtherProgram other(file.path());
            other.run(hold);
            // Two refused attempts in a row show that a failure neither closes the window nor
            // clears the text.
            for (int attempt = 0; attempt < 2; ++attempt) {
                user.expectMessage("открыта другим пользователем");
                click(window, "CmdExit");
                EXPECT_EQ(textOf(window, "Txt_n(2)"), author);
            }
            other.run("ROLLBACK");
            click(window, "CmdExit");
        });
        EXPECT_TRUE(YQ_CreateNTZ::edit(nullptr, file.bank()));
        EXPECT_EQ(file.rows("SELECT author FROM RGBT"), QStringList{author});
        // The password was typed before the lock and must have survived the refused saves too.
        EXPECT_TRUE(passwordMatches(readIdentity(file.bank()).parol, "Сезам"));
    }
}

TEST(PasswordWindow, GivesThreeAttempts)
{
    const QString stored = hashPassword("Сезам");
    User user;
    // An empty stored value means no password, so access is granted without a window.
    EXPECT_TRUE(CheckNtzParol(nullptr, ""));

    user.expectWindow("ZEB_Parol", [](QWidget& window) {
        // Differs from the password only in the case of its first letter, and is refused.
        type(window, "NewParol", "сезам\n");
        EXPECT_EQ(textOf(window, "LblOldParol"), " Неверный пароль! \rПовторите ввод.");
        // An empty entry must not end the dialog: the correct password after it, with blanks
        // around it, is still accepted.
        type(window, "NewParol", "\n");
        type(window, "NewParol", "  Сезам \n");
    });
    EXPECT_TRUE(CheckNtzParol(nullptr, stored));

    user.expectWindow("ZEB_Parol", [](QWidget& window) {
        // After the third wrong entry the input box and the continue button are gone, and
        // cancelling is the way left.
        for (int i = 0; i < 3; ++i)
            type(window, "NewParol", "нет\n");
        EXPECT_EQ(textOf(window, "LblOldParol"), "\r Несанкционированный\r\rДоступ к Накопителю ТЗ.");
        EXPECT_FALSE(isVisible(window, "NewParol") || isVisible(window, "CmdDalee"));
        click(window, "CmdOtmena");
    });
    EXPECT_FALSE(CheckNtzParol(nullptr, stored));

    user.expectWindow("ZEB_Parol", [](QWidget& window) { press(window, Qt::Key_Escape); });
    EXPECT_FALSE(CheckNtzParol(nullptr, stored));

    user.expectWindow("ZEB_Parol", [](QWidget& window) {
        EXPECT_EQ(textOf(window, "LblOldParol"), "\r Пароль отсутствует.\r\r Открытый Доступ.");
        click(window, "CmdOK");
    });
    // A password of blanks alone counts as none, but its hash is not empty, so here the window
    // does open and announces free access.
    EXPECT_TRUE(CheckNtzParol(nullptr, hashPassword("  ")));
}

TEST(PasswordWindow, ChangesThePasswordOnlyWhenTheBoxWasEdited)
{
    const QString stored = hashPassword("Сезам");
    User user;
    const auto change = [&](const User::Action& action) {
        user.expectWindow("ZEB_Parol", action);
        return askNewParol(nullptr, stored);
    };
    // Confirming without editing must return the very same stored text, not a hash of what the box
    // shows in place of the password.
    EXPECT_EQ(change([](QWidget& window) { click(window, "CmdDalee"); }), stored);
    EXPECT_EQ(change([](QWidget& window) {
                  type(window, "NewParol", "другой");
                  click(window, "CmdOtmena");
              }),
              stored);
    // Clearing the box is an edit as well: it removes the password, and the result is empty.
    EXPECT_EQ(change([](QWidget& window) {
                  type(window, "NewParol", "");
                  click(window, "CmdDalee");
              }),
              "");
    EXPECT_TRUE(
        passwordMatches(change([](QWidget& window) { type(window, "NewParol", "другой\n"); }), "другой"));

    // Goes to the end of the untouched box and types there. The new password has to be 42 alone,
    // without the characters that were already shown.
    const auto typeAfterMask = [](QWidget& window) {
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_4, Qt::Key_2, Qt::Key_Return})
            press(window, key);
    };
    EXPECT_TRUE(passwordMatches(change(typeAfterMask), "42"));
}

} // namespace
} // namespace zeb::test
