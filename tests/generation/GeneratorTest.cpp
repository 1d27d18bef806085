/*
 * Works the generator window through simulated clicks and keys, then compares the rows of `Regim`
 * and `TreeTest` with what was entered. The fixture supplies a file of either kind and a `User`,
 * and `open` runs an action inside the window while `leave` ends it with an answer to the save
 * question. Several tests make writing fail, by a read-only connection, a renamed table or column,
 * or a lock held by a second connection. They check that the window keeps what was typed, and that
 * the same step succeeds once the obstacle is gone.
 */
#include "generation/windows/YQ_GenTest.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QTableView>
#include <QTest>

namespace zeb::test {
namespace {

using testing::ElementsAre;

// Marks the selected entry with "*", so that one comparison covers names, order and selection.
QStringList entries(const QWidget& window)
{
    QStringList names;
    const auto& list = child<QListWidget>(window, "List1");
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->text() + (list.item(row)->isSelected() ? "*" : "");
    return names;
}

/// The list's viewport and the middle of an entry, with the window active as after a message box.
std::pair<QWidget*, QPoint> entryPlace(QWidget& window, int row)
{
    window.activateWindow();
    waitUntil([&] { return QApplication::activeWindow() == &window; });
    auto& list = child<QListWidget>(window, "List1");
    return {list.viewport(), list.visualItemRect(list.item(row)).center()};
}

void clickEntry(QWidget& window, int row)
{
    const auto [viewport, place] = entryPlace(window, row);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, place);
}

void doubleClickEntry(QWidget& window, int row)
{
    const auto [viewport, place] = entryPlace(window, row);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, place);
}

// The click goes to the native window, not to the menu bar widget, so the action's centre has to
// be mapped from the bar's coordinates to the window's.
void doubleClickMenu(QWidget& window, const QString& name)
{
    const auto& bar = *window.findChild<QMenuBar*>();
    const QPoint place = bar.actionGeometry(&child<QAction>(window, name)).center();
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, bar.mapTo(&window, place));
}

/// `CheckScreen`, a character for each box: ticked, empty or disabled.
QString screenBoxes(const QWidget& window)
{
    // The tick is tested first, so a box that is both ticked and disabled counts as ticked.
    QString states;
    for (int i = 0; i < 5; ++i) {
        const auto& box = child<QAbstractButton>(window, QString("CheckScreen(%1)").arg(i));
        states += box.isChecked() ? u'x' : box.isEnabled() ? u'o' : u'-';
    }
    return states;
}

// Reads the model directly, with rows and columns counted from 0. The row after the last node
// holds the totals.
QString cell(const QWidget& window, int row, int column)
{
    return child<QTableView>(window, "FlexGrid").model()->index(row, column).data().toString();
}

// Each test gets its own file and runs once for a bank and once for a test file. Some tests open
// the window several times on the same file, so what an earlier pass stored is still there in the
// next.
class Generator : public testing::TestWithParam<FileKind> {
protected:
    // Returns after the window has closed, so the caller can check the file straight away. The
    // action therefore has to end by closing the window, usually through `leave`.
    void open(const User::Action& action)
    {
        user.expectWindow("YQ_GenTest", action);
        YQ_GenTest::edit(nullptr, file.bank());
    }

    // The question appears during the click, so it is registered first. Ok stores the shown
    // parameters and Cancel drops them; names and compositions that were stored earlier stay in
    // the file either way.
    void leave(QWidget& window, QMessageBox::StandardButton answer)
    {
        user.expectMessage("Сохранить Параметры текущего теста ?", answer);
        click(window, "cmdGen(4)");
    }

    // With `query_only` set, SQLite refuses changes through this connection but still reads, so
    // storing fails without a second program. The flag is formatted as 1 or 0.
    void forbidWriting(bool forbid)
    {
        file.database().execute(QString("PRAGMA query_only = %1").arg(forbid));
    }

    TestBank file{GetParam()};
    User user;
};

INSTANTIATE_TEST_SUITE_P(, Generator, testing::Values(FileKind::Bank, FileKind::TestFile),
                         [](const auto& kind) { return kind.param == FileKind::Bank ? "Bank" : "TestFile"; });

TEST_P(Generator, EveryParameterSurvivesSavingAndReopening)
{
    open([&](QWidget& window) {
        EXPECT_EQ(screenBoxes(window), "x-x-o");
        // The option buttons are stored as their index plus 1: `OptAlgTesting(2)` becomes 3 in
        // `opt03` and `OptTimeLimit(1)` becomes 2 in `opt05`. The check boxes are ticked in a new
        // test, so a click clears them: `OptControl(0)` turns "111" into "011".
        for (const char* name :
             {"OptAlgTesting(2)", "OptTimeLimit(1)", "OptRezult(2)", "OptControl(0)", "CheckOcenka(2)"})
            click(window, name);
        EXPECT_EQ(screenBoxes(window), "-o-oo");
        type(window, "InputTime", "1.5м");
        // Clicking another control takes the typed minutes over, and 1.5 becomes 2. Box 3 is
        // clicked as well, but comes back empty on reopening, where 1 and 4 are ticked.
        for (const char* name : {"CheckScreen(3)", "CheckScreen(4)", "CheckScreen(1)"})
            click(window, name);
        EXPECT_EQ(textOf(window, "InputTime"), "2");

        user.expectWindow("YQ_AlgRezult", [](QWidget& dialog) {
            EXPECT_EQ(dialog.width(), ui::pixels(9132)); // the captions wrap as in a narrow column
            for (const char* name : {"Option1(2)", "Option2(1)", "Command1(1)"})
                click(dialog, name);
        });
        click(window, "CmdOtmetka(1)");
        user.expectWindow("YQ_ShkalaOtm", [&](QWidget& editor) {
            // Removes the first grade, so the stored scale starts at "3" with the bound 0.5. The
            // pass level drops from 1 to 0 along with it.
            click(editor, "MnuShkala(2)");
            user.expectMessage("Сохранить изменения?", QMessageBox::Yes);
            click(editor, "MnuShkala(4)");
        });
        click(window, "CmdOtmetka(0)");
        user.expectWindow("YQ_TreeTest", [](QWidget& tree) {
            click(tree, "CheckOrder");
            click(tree, "Cmd(0)");
        });
        click(window, "CmdAlgoritm");
        leave(window, QMessageBox::Ok);
    });
    // The whole row in column order. A column added to `Regim` or moved within it changes this
    // string.
    const QString saved = "1|Тест_1|011|3|100|2|2.0|3|2|3|110|0.25|0.5|0.75|3|"
                          "3#удовлетворительно#0.5#4#хорошо#0.75#5#отлично#1#|0|0|0.0|NULL|-1.0|1";
    EXPECT_THAT(file.rows("SELECT * FROM Regim"), ElementsAre(saved));

    // Saving again without a change must give the same row, which shows that reading a test and
    // storing it are inverse to each other.
    open([&](QWidget& window) {
        EXPECT_EQ(screenBoxes(window), "-x-ox");
        leave(window, QMessageBox::Ok);
    });
    EXPECT_THAT(file.rows("SELECT * FROM Regim"), ElementsAre(saved));
}

TEST_P(Generator, StoresATestOnMovingOnButNotOnCancelOrASecondClick)
{
    file.addTest({.TestName = "Я"}, {});
    file.addTest({.TestName = "А"}, {});
    open([&](QWidget& window) {
        // The list shows "А" before "Я" and opens on "А", so this choice belongs to "А" and is
        // stored as 2 by the click on the other entry.
        click(window, "OptAlgTesting(1)");
        clickEntry(window, 1);
        click(window, "OptAlgTesting(2)");
        // "Я" is already shown, so this click stores nothing and brings back the stored values.
        // The algorithm chosen just before is lost and `opt03` stays 1, whereas the `OptRezult`
        // choice made afterwards is stored by `cmdGen(1)`.
        clickEntry(window, 1);
        click(window, "OptRezult(0)");
        click(window, "cmdGen(1)");
        EXPECT_THAT(entries(window), ElementsAre("А", "Тест_1*", "Я"));
        click(window, "OptAlgTesting(3)");
        leave(window, QMessageBox::Cancel);
    });
    EXPECT_THAT(file.rows("SELECT TestName, opt03, opt07 FROM Regim ORDER BY idTest"),
                ElementsAre("Я|1|1", "А|2|2", "Тест_1|1|2"));
}

TEST_P(Generator, RenamesAndDeletes)
{
    file.addTest({.TestName = "Ёж"}, {});
    file.addTest({.TestName = "Зачёт"}, {});
    open([&](QWidget& window) {
        click(window, "cmdGen(2)");
        user.expectCoded(ui::Coded::DuplicateName);
        // Names are compared without regard to case. After Enter the refused name gives way to the
        // old one.
        type(window, "TextRegim", "зАЧЁТ\n");
        EXPECT_EQ(textOf(window, "TextRegim"), "Ёж");
        type(window, "TextRegim", "Зачёт");
        user.expectCoded(ui::Coded::DuplicateName);
        clickEntry(window, 1);
        // The test's own name in another case is no duplicate, so this click stores it, moves on
        // and closes the box.
        type(window, "TextRegim", "ёж");
        clickEntry(window, 1);
        EXPECT_FALSE(isEnabled(window, "TextRegim"));

        click(window, "cmdGen(2)");
        // The open name is stored by the command that follows, and its trailing space is kept.
        type(window, "TextRegim", "Анкета ");
        click(window, "cmdGen(1)");
        EXPECT_THAT(entries(window), ElementsAre("ёж", "Анкета ", "Тест_1*"));
        // A double click must delete a single test. If both clicks counted, "Анкета " would go as
        // well.
        doubleClickMenu(window, "cmdGen(3)");
        EXPECT_THAT(entries(window), ElementsAre("ёж*", "Анкета "));
        EXPECT_THAT(file.rows("SELECT TestName FROM Regim ORDER BY idTest"), ElementsAre("ёж", "Анкета "));

        // Two tests are left, so the third deletion finds an empty list. Renaming and the
        // composition must then do nothing, and no window is registered for them.
        for (const char* name : {"cmdGen(3)", "cmdGen(3)", "cmdGen(3)", "cmdGen(2)", "CmdAlgoritm"})
            click(window, name);
        leave(window, QMessageBox::Ok);
    });
    EXPECT_EQ(file.number("SELECT count(*) FROM Regim"), 0);
}

TEST_P(Generator, KeepsTheShownTestWhenItCannotBeStored)
{
    file.addTest({.TestName = "А"}, {});
    file.addTest({.TestName = "Б"}, {});
    open([&](QWidget& window) {
        click(window, "OptAlgTesting(4)");
        forbidWriting(true);
        user.expectMessage("");
        clickEntry(window, 1);
        // The selection goes back to the test that could not be stored. Its new algorithm is still
        // in the window too, because the later Ok stores 5 for it.
        EXPECT_THAT(entries(window), ElementsAre("А*", "Б"));
        forbidWriting(false);
        leave(window, QMessageBox::Ok);
    });
    EXPECT_THAT(file.rows("SELECT opt03 FROM Regim ORDER BY idTest"), ElementsAre("5", "1"));
}

TEST_P(Generator, TellsOnceThatAnotherProgramHoldsTheBankWhicheverWayTheTestIsLeft)
{
    file.addTest({.TestName = "А"}, {});
    file.addTest({.TestName = "Б"}, {});
    // A key moves the selection twice over, a click once.
    const std::pair<const char*, std::function<void(QWidget&)>> moves[] = {
        {"click", [](QWidget& window) { clickEntry(window, 1); }},
        {"Down",
         [](QWidget& window) { QTest::keyClick(&child<QListWidget>(window, "List1"), Qt::Key_Down); }}};
    // Two kinds of lock. Outside WAL mode an exclusive transaction keeps other connections from
    // reading as well, while the second form lets them read and stops them from writing. Its
    // update assigns the column to itself, so no value changes.
    for (const char* hold : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE; UPDATE Regim SET TestName = TestName"}) {
        for (const auto& [way, move] : moves) {
            SCOPED_TRACE(std::string(way) + ", " + hold);
            open([&](QWidget& window) {
                OtherProgram other(file.path());
                other.run(hold);
                // One message is registered for one move, although a key reports the change of
                // selection twice.
                user.expectMessage("открыта другим пользователем");
                move(window);
                EXPECT_THAT(entries(window), ElementsAre("А*", "Б")) << way << ", " << hold;
                // The lock has to go before the window is left. Cancel then keeps the file as it
                // was, so all four passes start from the same two tests.
                other.run("ROLLBACK");
                leave(window, QMessageBox::Cancel);
            });
        }
    }
}

TEST_P(Generator, TheMinutesBoxTakesTheWholeMinutesThatARunWillUse)
{
    // Typed, shown once the box is left, stored by a save that the box did not see coming.
    const std::tuple<QString, QString, QString> typed[] = {{"0.5", "0", "0.0"},
                                                           {"2.5", "2", "2.0"},
                                                           {"1,5", "2", "2.0"},
                                                           {"12мм", "12", "12.0"},
                                                           {"-3", "0", "0.0"}};
    for (const auto& [text, shown, stored] : typed) {
        open([&](QWidget& window) {
            click(window, "OptTimeLimit(1)");
            type(window, "InputTime", text);
            press(window, Qt::Key_Tab);
            EXPECT_EQ(textOf(window, "InputTime"), shown) << text;
            // Typed again without leaving the box, so the save has to work from the raw text.
            // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
            // Trailing letters are ignored, a comma counts as a point and a negative number
            // becomes 0.
            type(window, "InputTime", text);
            leave(window, QMessageBox::Ok);
        });
        EXPECT_THAT(file.rows("SELECT opt06 FROM Regim"), ElementsAre(stored)) << text;
    }

    // A fraction that is already in the file bypasses the box, and must still be shown as the
    // whole minutes of a run.
    file.database().execute("UPDATE Regim SET opt06 = 0.5");
    open([&](QWidget& window) {
        EXPECT_EQ(textOf(window, "InputTime"), "0");
        leave(window, QMessageBox::Cancel);
    });
}

TEST_P(Generator, KeepsATypedNameOpenUntilItCanBeStored)
{
    file.addTest({.TestName = "Тест_1"}, {});
    file.addTest({.TestName = "Тест_2"}, {});
    const std::pair<const char*, QString> holds[] = {
        {"BEGIN EXCLUSIVE", "Контрольная"},
        {"BEGIN IMMEDIATE; UPDATE Regim SET TestName = TestName", "Итоговая"}};
    // The second pass starts with the name that the first one stored: "Тест_1" becomes
    // "Контрольная", which then becomes "Итоговая".
    for (const auto& [hold, name] : holds) {
        SCOPED_TRACE(hold);
        open([&](QWidget& window) {
            // Taken before typing, so it holds the old name. The list must not show the new one
            // until it is stored.
            const QStringList before = entries(window);
            click(window, "cmdGen(2)");
            type(window, "TextRegim", name);
            // The lock is taken after the box is open and filled, so that storing the name is what
            // fails.
            OtherProgram other(file.path());
            other.run(hold);
            // Each way of leaving the box tries once more, and none of them shows another test over the name.
            const std::pair<const char*, std::function<void()>> attempts[] = {
                {"another test", [&] { clickEntry(window, 1); }},
                {"the shown test", [&] { clickEntry(window, 0); }},
                {"a double click", [&] { doubleClickEntry(window, 1); }},
                {"Enter", [&] { press(window, Qt::Key_Return); }}};
            for (const auto& [way, attempt] : attempts) {
                user.expectMessage("открыта другим пользователем");
                attempt();
                EXPECT_EQ(entries(window), before) << way;
                EXPECT_EQ(textOf(window, "TextRegim"), name) << way;
                EXPECT_EQ(window.focusWidget(), &child(window, "TextRegim")) << way;
            }
            other.run("ROLLBACK");
            // The click that failed above now stores the name and shows the second test. Cancel
            // below no longer affects the name.
            clickEntry(window, 1);
            EXPECT_THAT(entries(window), ElementsAre(name, "Тест_2*"));
            leave(window, QMessageBox::Cancel);
        });
        EXPECT_THAT(file.rows("SELECT TestName FROM Regim ORDER BY idTest"), ElementsAre(name, "Тест_2"));
    }
}

TEST_P(Generator, KeepsTheShownTestWhenACommandCannotWrite)
{
    // What the bank holds once the command could run.
    const std::pair<const char*, std::vector<QString>> commands[] = {
        {"cmdGen(1)", {"А|45.0", "Б|0.0", "Тест_1|0.0"}},
        {"cmdGen(3)", {"Б|0.0"}},
        {"cmdGen(4)", {"А|45.0", "Б|0.0"}}};
    for (const char* hold : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE; UPDATE Regim SET TestName = TestName"}) {
        for (const auto& [command, after] : commands) {
            SCOPED_TRACE(std::string(command) + ", " + hold);
            // A new file for each pass, since the commands add and delete tests.
            TestBank bank(GetParam());
            bank.addTest({.TestName = "А"}, {});
            bank.addTest({.TestName = "Б"}, {});
            user.expectWindow("YQ_GenTest", [&](QWidget& window) {
                click(window, "OptTimeLimit(1)");
                type(window, "InputTime", "45");
                // Registers the messages in the order in which they appear: first the question,
                // then the report of the lock. The second call runs the same command with the lock
                // gone.
                const auto run = [&](bool held) {
                    // `command` is a C string, so it is compared as a `std::string`; `==` on two
                    // pointers would compare addresses.
                    if (command == std::string("cmdGen(4)"))
                        user.expectMessage("Сохранить Параметры текущего теста ?", QMessageBox::Ok);
                    if (held)
                        user.expectMessage("открыта другим пользователем");
                    click(window, command);
                };
                OtherProgram other(bank.path());
                other.run(hold);
                run(true);
                EXPECT_THAT(entries(window), ElementsAre("А*", "Б"));
                EXPECT_EQ(textOf(window, "InputTime"), "45");
                other.run("ROLLBACK");
                run(false);
                // `cmdGen(4)` has closed the window by now, while the other two commands leave it
                // open.
                if (window.isVisible())
                    leave(window, QMessageBox::Cancel);
            });
            YQ_GenTest::edit(nullptr, bank.bank());
            EXPECT_THAT(bank.rows("SELECT TestName, opt06 FROM Regim ORDER BY idTest"),
                        testing::ElementsAreArray(after));
        }
    }
}

TEST_P(Generator, KeepsTheTypedCompositionWhenItCannotBeStored)
{
    file.addItem({.node = file.addNode({}, "Оптика")});
    const std::pair<const char*, QString> holds[] = {
        {"BEGIN EXCLUSIVE", "1"}, {"BEGIN IMMEDIATE; UPDATE Regim SET TestName = TestName", "0"}};
    // The second pass enters 0 over the stored 1. The row stays in `TreeTest` with a count of 0
    // and is not deleted.
    for (const auto& [hold, count] : holds) {
        SCOPED_TRACE(hold);
        open([&](QWidget& window) {
            user.expectWindow("YQ_TreeTest", [&](QWidget& tree) {
                press(tree, Qt::Key_Right);
                press(tree, Qt::Key_Right);
                press(tree, Qt::Key_Return);
                type(tree, "TxtEdit", count);
                OtherProgram other(file.path());
                other.run(hold);
                user.expectMessage("открыта другим пользователем");
                click(tree, "Cmd(0)");
                // With a single node, row 1 holds the totals, so this checks that the typed count
                // was taken over and added up although the save failed.
                EXPECT_EQ(cell(tree, 1, 3), count);
                other.run("ROLLBACK");
                // The second click saves and closes the tree. The composition is then in the file,
                // whatever answer the generator gets.
                click(tree, "Cmd(0)");
            });
            click(window, "CmdAlgoritm");
            leave(window, QMessageBox::Cancel);
        });
        EXPECT_THAT(file.rows("SELECT procent FROM TreeTest"), ElementsAre(count));
    }
}

TEST_P(Generator, ReadsNullsAndUnknownCodesAsANewTestsValues)
{
    file.addTest({.TestName = "Старый", .controlModes = {false, false, true}, .IMT = true}, {});
    // Puts NULL or a code without a matching option into the columns, over values that differ from
    // the defaults, such as the control modes.
    file.database().execute("UPDATE Regim SET opt02 = NULL, opt03 = NULL, opt05 = 9, opt06 = NULL, "
                            "opt07 = 0, opt08 = NULL, opt09 = 7, opt10 = NULL, opt14 = NULL, "
                            "OrderNodes = NULL, IMT = NULL");
    open([&](QWidget& window) {
        EXPECT_EQ(screenBoxes(window), "x-x-o");
        for (const char* name : {"OptAlgTesting(0)", "OptTimeLimit(0)", "OptRezult(1)", "OptControl(0)",
                                 "OptControl(1)", "OptControl(2)", "CheckOcenka(2)"})
            EXPECT_TRUE(child<QAbstractButton>(window, name).isChecked()) << name;
        EXPECT_EQ(textOf(window, "InputTime"), "0");
        user.expectWindow("YQ_AlgRezult", [](QWidget& dialog) {
            EXPECT_TRUE(child<QAbstractButton>(dialog, "Option1(0)").isChecked());
            EXPECT_TRUE(child<QAbstractButton>(dialog, "Option2(0)").isChecked());
            click(dialog, "Command1(0)");
        });
        click(window, "CmdOtmetka(1)");
        leave(window, QMessageBox::Ok);
    });
    // Ok writes the defaults back, so the NULLs and unknown codes are replaced in the file. These
    // are the values that a new test gets.
    EXPECT_THAT(file.rows("SELECT opt02, opt03, opt05, opt06, opt07, opt08, opt09, opt10, opt14, OrderNodes, "
                          "IMT FROM Regim"),
                ElementsAre("111|1|1|0.0|2|2|2|111|1|1|0"));
}

TEST_P(Generator, ReportsACompositionThatCannotBeRead)
{
    // Makes reading the composition fail. The tree window is not registered, as the message must
    // come up in its place.
    file.database().execute("ALTER TABLE TreeTest RENAME TO Gone");
    open([&](QWidget& window) {
        user.expectMessage("TreeTest");
        click(window, "CmdAlgoritm");
        leave(window, QMessageBox::Cancel);
    });
}

TEST_P(Generator, TheTreeIsTypedInPlaceAndSavedWholeOrNotAtAll)
{
    for (const NodeId node : {file.addNode({}, "Оптика"), file.addNode({}, "Атом")}) {
        for (int i = 0; i < 3; ++i)
            file.addItem({.node = node});
    }
    const auto typeCell = [](QWidget& tree, const QString& text) {
        press(tree, Qt::Key_Return);
        type(tree, "TxtEdit", text);
    };
    open([&](QWidget& window) {
        user.expectWindow("YQ_TreeTest", [&](QWidget& tree) {
            // The cursor starts in the order column of the first node, and two steps to the right
            // lead to the count. The 7 typed there is cut to the node's 3 items.
            typeCell(tree, "2\n");
            press(tree, Qt::Key_Right);
            press(tree, Qt::Key_Right);
            typeCell(tree, "7");
            press(tree, Qt::Key_Down);
            typeCell(tree, "2");
            // Escape drops the typed 2, so the cell shows 0 again.
            press(tree, Qt::Key_Escape);
            EXPECT_EQ(cell(tree, 1, 3), "0");
            typeCell(tree, "1");

            // Without this column the total cannot be stored. `TreeTest` must then stay empty too,
            // which shows that both are written in one transaction.
            file.database().execute("ALTER TABLE Regim RENAME meraNad TO gone");
            user.expectMessage("meraNad");
            click(tree, "Cmd(0)");
            EXPECT_EQ(file.number("SELECT count(*) FROM TreeTest"), 0);
            // One of three items is 33,33 percent. The totals row shows the mean of 100 and 33,33
            // with the fraction cut off: 66.
            EXPECT_EQ(cell(tree, 1, 4), "33,33");
            EXPECT_EQ(cell(tree, 2, 4), "66");
            file.database().execute("ALTER TABLE Regim RENAME gone TO meraNad");
            click(tree, "Cmd(0)");
        });
        click(window, "CmdAlgoritm");
        user.expectWindow("YQ_TreeTest", [&](QWidget& tree) {
            // Leaving by `Cmd(1)` drops both changes, so the order stays 2 and `OrderNodes` stays
            // 1.
            typeCell(tree, "5\n");
            click(tree, "CheckOrder");
            click(tree, "Cmd(1)");
        });
        click(window, "CmdAlgoritm");
        // Storing the parameters must not overwrite the total of 4 and the order flag that the
        // tree window has just written.
        leave(window, QMessageBox::Ok);
    });
    EXPECT_THAT(file.rows("SELECT id1, procent, NodesOrder FROM TreeTest"), ElementsAre("1|3|2", "2|1|0"));
    EXPECT_THAT(file.rows("SELECT meraNad, OrderNodes FROM Regim"), ElementsAre("4.0|1"));
}

} // namespace
} // namespace zeb::test
