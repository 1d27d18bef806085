/*
 * Runs the item list window as a user would: editing cells, sorting, copying, deleting, filtering
 * by node, printing and opening the windows for one item. The fixture sets up a bank of three
 * items, and inList opens the window, performs the test's action and leaves through Exit. What the
 * window shows is read from its grid and status panels, and what was saved is read from the bank
 * with a separate query. Expected windows and messages are queued before the click that causes
 * them, in nested actions where one window opens another.
 */
#include "itemlist/windows/YQ_SpisokTZ.h"
#include "store/windows/StructureView.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"
#include "ui/windows/Printing.h"

#include <QHeaderView>
#include <QPdfDocument>
#include <QScrollBar>
#include <QTest>

namespace zeb::test {
namespace {

using ::testing::ElementsAre;

// Grid column that holds the item's name.
constexpr int kName = 2;
constexpr auto kSaveQuestion = "Сохранить изменения?";

QTableView& grid(QWidget& window)
{
    return child<QTableView>(window, "FlxGrdSpisokTZ");
}

// Goes by the model's rows from the top, so the string shows the sort order as well as the
// content.
QString names(QWidget& window)
{
    const QAbstractItemModel& model = *grid(window).model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, kName).data().toString();
    return texts.join(u' ');
}

// One text per status panel; six panels without text therefore give five bare separators.
QString counts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* panel : child(window, "sbrTZ").findChildren<QLabel*>())
        texts << panel->text();
    return texts.join(u'|');
}

void clickCell(QWidget& window, int row, int column)
{
    QTableView& view = grid(window);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                      view.visualRect(view.model()->index(row, column)).center());
}

void clickHeader(QWidget& window, int column)
{
    QHeaderView& header = *grid(window).horizontalHeader();
    // 20 pixels into the section, because a press close to its border can be taken as the start of
    // a resize.
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      {header.sectionViewportPosition(column) + 20, 10});
}

// Return on the current cell opens the editor, and the text replaces what the cell held. A newline
// at the end commits it; otherwise the edit stays open for the test to finish.
void beginEdit(QWidget& window, int row, const QString& text)
{
    clickCell(window, row, kName);
    press(window, Qt::Key_Return);
    type(window, "TxtEdit", text);
}

// The tree appears in place of a direct setting: the choice takes effect with CmdReturn, which
// reads the list again.
void chooseNode(QWidget& window, NodeId node)
{
    click(window, "FilterTZ");
    child<StructureView>(window, "trvTest").select(node);
    click(window, "CmdReturn");
}

class ItemListWindow : public ::testing::Test {
protected:
    // Members are initialized before this body runs, so node already exists. The items get the ids
    // 1 to 3 in this order: one at the root, then a closed one and a matching one in the node.
    ItemListWindow()
    {
        bank.addItem({.name = "в"});
        bank.addItem({.tipTZ = 3, .node = node, .name = "а", .answers = {"да", "нет"}});
        bank.addItem({.tipTZ = 21, .node = node, .name = "б", .answers = {"1", "2"}, .seconds = {"3", "4"}});
    }

    void inList(Bank& opened, const User::Action& action)
    {
        user.expectWindow("YQ_SpisokTZ", [&](QWidget& window) {
            action(window);
            // Exit belongs to every action, so a test must leave the window in a state where it
            // can be clicked and has no unexpected question to ask.
            click(window, "Exit");
        });
        YQ_SpisokTZ::run(&main, opened);
    }
    void inList(const User::Action& action) { inList(bank.bank(), action); }

    // Read past the window, so the names come as the table yields them, whatever the grid is
    // sorted by.
    QStringList storedNames() const { return bank.rows("SELECT nameTZ FROM TestZad"); }

    TestBank bank;
    // Has to stay below bank, since its initializer adds the node to it.
    const NodeId node = bank.addNode({}, "Механика");
    QWidget main;
    User user;
};

TEST_F(ItemListWindow, ScrollingLeavesAnEditOpen)
{
    // Enough rows to make the grid scroll.
    for (int i = 0; i < 60; ++i)
        bank.addItem();
    inList([&](QWidget& window) {
        // Row 1 rather than 0, so that the edited cell is still in view after scrolling down by
        // one row.
        beginEdit(window, 1, "г");
        QScrollBar& bar = *grid(window).verticalScrollBar();
        // Hits the arrow at the lower end of the bar, which moves it by a single step.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.rect().bottomLeft() + QPoint(4, -4));
        EXPECT_EQ(bar.value(), 1);
        EXPECT_TRUE(isVisible(window, "TxtEdit"));
        press(window, Qt::Key_Escape);
    });
}

TEST_F(ItemListWindow, AnEditIsSavedOnlyWhenItChangesSomethingAndIsConfirmed)
{
    inList([&](QWidget& window) {
        // Column 3 takes no typed text, so Return opens nothing.
        clickCell(window, 0, 3);
        press(window, Qt::Key_Return);
        EXPECT_FALSE(isVisible(window, "TxtEdit"));

        // The name is в already: an unchanged text closes without a question, and so does the
        // Escape below.
        beginEdit(window, 0, "в\n");
        beginEdit(window, 0, "брошено");
        press(window, Qt::Key_Escape);
        user.expectMessage(kSaveQuestion, QMessageBox::No);
        beginEdit(window, 0, "отклонено\n");
        EXPECT_EQ(names(window), "в а б");

        beginEdit(window, 0, "г");
        // There is no row above the first, so the edit stays open and nothing is asked. Down does
        // have a target, so it saves first and then moves.
        press(window, Qt::Key_Up);
        EXPECT_TRUE(isVisible(window, "TxtEdit"));
        user.expectMessage(kSaveQuestion, QMessageBox::Yes);
        press(window, Qt::Key_Down);
        EXPECT_EQ(grid(window).currentIndex().row(), 1);
        EXPECT_EQ(names(window), "г а б");
    });
    EXPECT_THAT(storedNames(), ElementsAre("г", "а", "б"));
}

TEST_F(ItemListWindow, ASortOrAMenuEntrySavesAnOpenEditIntoItsOwnItem)
{
    inList([&](QWidget& window) {
        beginEdit(window, 0, "я");
        user.expectMessage(kSaveQuestion, QMessageBox::Yes);
        // The edit must reach its item before the rows move. Saved by row number after the sort, я
        // would overwrite the item that has become the first.
        clickHeader(window, kName);
        EXPECT_EQ(names(window), "а б я");

        // Row 0 is now the item that was а, the second in the table, which is why ю comes second
        // in the stored names.
        beginEdit(window, 0, "ю");
        user.expectMessage(kSaveQuestion, QMessageBox::Yes);
        click(window, "MnuFilterTZ");
    });
    EXPECT_THAT(storedNames(), ElementsAre("я", "ю", "б"));
}

TEST_F(ItemListWindow, ADoubleClickOnAHeaderSortsOnceAndOpensNoEditor)
{
    inList([&](QWidget& window) {
        QHeaderView& header = *grid(window).horizontalHeader();
        const QPoint name(header.sectionViewportPosition(kName) + 20, 10);
        // Sent to the native window rather than to the header widget, so that Qt itself turns the
        // presses into a click and a double click. That overload takes window coordinates, hence
        // mapTo.
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {},
                           header.viewport()->mapTo(&window, name));
        // One sorting step gives ascending order; a second step would have shown в б а.
        EXPECT_EQ(names(window), "а б в");
        EXPECT_FALSE(isVisible(window, "TxtEdit"));
    });
}

TEST_F(ItemListWindow, CopyingAndDeletingAskFirstAndKeepTheSort)
{
    inList([&](QWidget& window) {
        clickHeader(window, kName);
        clickCell(window, 1, kName);
        // No comes first and must change nothing: after both rounds there is exactly one copy.
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            user.expectMessage("Подтвердите необходимость копирования", answer);
            click(window, "CopyTZ");
        }
        EXPECT_EQ(names(window), "а б б[копия] в");
        // The copy sorts in right behind its original, and the original stays current, so the
        // deletion below removes б and leaves the copy.
        EXPECT_EQ(grid(window).currentIndex().row(), 1);

        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            user.expectMessage("Подтвердите необходимость удаления", answer);
            click(window, "MnuDeleteTZ");
        }
        EXPECT_EQ(names(window), "а б[копия] в");
    });
    EXPECT_THAT(storedNames(), ElementsAre("в", "а", "б[копия]"));
}

TEST_F(ItemListWindow, TheChosenNodeNarrowsTheListAndStaysCurrent)
{
    const NodeId empty = bank.addNode(node, "Пусто");
    // The window starts with the whole bank all the same, as the three counted items show.
    bank.bank().CurrentNodeIds = empty;
    inList([&](QWidget& window) {
        EXPECT_EQ(textOf(window, "StBar"), "Физика");
        EXPECT_EQ(counts(window), "Всего ТЗ: 3|откр.: 1|закр.: 1|на соотв.: 1|на УПП: 0|констр.: 0");

        chooseNode(window, empty);
        EXPECT_FALSE(isVisible(window, "FlxGrdSpisokTZ"));
        // These commands need an item to work on; AddTZ does not and stays available in an empty
        // node.
        for (const char* name : {"LookTZ", "MnuChangeTZ", "DeleteTZ", "MnuCopyTZ", "PrintTZ", "MnuPrintAll"})
            EXPECT_FALSE(isEnabled(window, name)) << name;
        EXPECT_TRUE(isEnabled(window, "AddTZ"));

        chooseNode(window, node);
        EXPECT_EQ(textOf(window, "StBar"), "Механика");
        EXPECT_EQ(names(window), "а б");
        EXPECT_TRUE(isEnabled(window, "DeleteTZ"));
    });
    // The last choice outlives the window.
    EXPECT_EQ(bank.bank().CurrentNodeIds, node);
}

TEST_F(ItemListWindow, CommandsForOneItemOpenItsWindowsAndLeaveTheFilterAlone)
{
    inList([&](QWidget& window) {
        clickCell(window, 1, kName);
        user.expectWindow("ZEB_Test", [&](QWidget& trial) {
            // Row 1 holds the item with id 2, and the command has to make it the current one
            // before the trial opens.
            EXPECT_EQ(bank.bank().CurrentIdTZ, 2);
            user.expectMessage("прервать тест");
            click(trial, "CmdTest(4)");
        });
        click(window, "LookTZ");
        for (const char* name : {"PrintTZ", "MnuPrintTZ(2)"}) {
            user.expectWindow("YQ_PrintTZ", [&](QWidget& sheet) {
                const auto ticked = child(sheet, "FieldForCheck(0)").property("checked").toBool();
                // The two commands open the same window, with the first box unticked for PrintTZ
                // and ticked for the menu entry.
                EXPECT_EQ(ticked, name != QString("PrintTZ"));
                click(sheet, "CmdTest(3)");
            });
            click(window, name);
        }
        // The selected item is a closed one, which decides which editor opens.
        user.expectWindow("YQ_OpenClose", [&](QWidget& editor) {
            user.expectMessage("не будете сохранять");
            editor.close();
        });
        click(window, "ChangeTZ");

        user.expectWindow("YQ_StepOneMTZ", [&](QWidget& wizard) {
            // The item worked on lies in a node, but the list was not filtered by it, so the
            // current node must still be the root.
            EXPECT_EQ(bank.bank().CurrentNodeIds, NodeId());
            // Stands in for what the wizard would create; the list has to read the bank again once
            // the wizard closes.
            bank.addItem({.name = "г"});
            wizard.close();
        });
        click(window, "AddTZ");
        EXPECT_EQ(names(window), "в а б г");
    });
}

TEST_F(ItemListWindow, TheListAndThenTheWindowArePrintedWithinThePage)
{
    inList([&](QWidget& window) {
        for (const QString name : {"MnuPrintSpisokTZ(1)", "MnuPrintSpisokTZ(2)"}) {
            // Printing to a PDF file makes the result available for inspection without a printer.
            ui::printerOf(window).setOutputFileName(bank.beside(name + ".pdf"));
            click(window, name);

            QPdfDocument printed;
            printed.load(bank.beside(name + ".pdf"));
            ASSERT_EQ(printed.pageCount(), 1) << name;
            const QImage page = printed.render(0, {200, 200});
            // The page is scaled to 200 by 200, so x = 197 lies in the right margin. It must have
            // the colour of the corner, which is blank paper.
            EXPECT_EQ(page.pixel(197, 30), page.pixel(0, 0)) << name << " reaches into the margin";
        }
    });
}

TEST_F(ItemListWindow, ATestFileIsOfferedNoAuthoring)
{
    // A bank of its own, opened through the first overload; the fixture's three items play no part
    // here.
    TestBank file(FileKind::TestFile);
    file.addItem({.name = "Задача"});
    inList(file.bank(), [&](QWidget& window) {
        chooseNode(window, {});
        for (const QString name : {"AddTZ", "LookTZ", "ChangeTZ", "CopyTZ"})
            EXPECT_FALSE(isVisible(window, name) || isVisible(window, "Mnu" + name)) << name;
        EXPECT_FALSE(isEnabled(window, "PrintTZ") || isEnabled(window, "MnuPrint(2)"));
        EXPECT_TRUE(isEnabled(window, "DeleteTZ") && isEnabled(window, "MnuPrintAll"));
        EXPECT_EQ(names(window), "Задача");
    });
}

TEST_F(ItemListWindow, ShowsNoRowsThatItCouldNotReadFromABankThatAnotherProgramHolds)
{
    constexpr auto kHeld = "в данный момент открыта другим пользователем";
    OtherProgram other(bank.path());
    inList([&](QWidget& window) {
        EXPECT_EQ(other.run("BEGIN EXCLUSIVE"), "");
        user.expectMessage(kHeld);
        chooseNode(window, node);
        EXPECT_TRUE(isVisible(window, "trvTest")); // the choice stays, to be tried again
        EXPECT_EQ(other.run("COMMIT"), "");
        // The node is still selected in the tree, so confirming again is enough once the lock is
        // gone.
        click(window, "CmdReturn");
        EXPECT_EQ(names(window), "а б");

        user.expectWindow("YQ_StepOneMTZ", [&](QWidget& wizard) {
            bank.addItem({.node = node, .name = "г"});
            // Locked only after the item has been added, since that write needs the bank too. The
            // read that follows the wizard is the one to fail.
            EXPECT_EQ(other.run("BEGIN EXCLUSIVE"), "");
            wizard.close();
        });
        user.expectMessage(kHeld);
        click(window, "AddTZ");
        // Old rows would pass for current ones, so the grid, the counts and the commands all go
        // until a read succeeds.
        EXPECT_FALSE(isVisible(window, "FlxGrdSpisokTZ"));
        EXPECT_EQ(counts(window), "|||||");
        EXPECT_FALSE(isEnabled(window, "ChangeTZ") || isEnabled(window, "MnuPrintAll"));
        EXPECT_EQ(other.run("COMMIT"), "");
        chooseNode(window, node);
        EXPECT_EQ(names(window), "а б г");
    });
}

TEST_F(ItemListWindow, AFailureToLoadClosesTheWindow)
{
    bank.database().execute("DROP TABLE voc01");
    // No action is given, because the window has to close by itself: run must return after the
    // message without a click on Exit.
    user.expectWindow("YQ_SpisokTZ");
    user.expectMessage("Unexpected Error: ");
    YQ_SpisokTZ::run(&main, bank.bank());
}

} // namespace
} // namespace zeb::test
