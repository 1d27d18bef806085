/*
 * The tests run the real structure editor on a small bank and handle it with mouse clicks, keys
 * and drag events. A fixture fills the bank and opens the window, and a wrapper around that window
 * acts on the tree and the item list and reads the screen back as short strings. Most checks
 * compare three things that must agree once a command is over: the node shown as selected, the
 * current node kept in the bank, and the stored rows. Failures are produced in two ways, by making
 * the program's own connection read-only and by letting a second program lock the file. Messages
 * and child windows have to be announced before the action that opens them.
 */
#include "store/Identity.h"
#include "store/windows/StructureView.h"
#include "structure/windows/DraggedItems.h"
#include "structure/windows/NodeItemList.h"
#include "structure/windows/YQ_StructuraNTZ.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace zeb::test {
namespace {

using testing::ElementsAre;

/// The open editor, as its user handles it.
struct Editor {
    // Only references are kept, so an Editor is usable just as long as the window it was made
    // from.
    explicit Editor(QWidget& window)
        : window(window), tree(child<StructureView>(window, "trvNTZ")),
          list(child<NodeItemList>(window, "LstTZ"))
    {
    }

    QPoint placeOf(NodeId node) const { return tree.pictureRect(tree.nodes().indexOf(node)).center(); }

    /// With the pointer there, as the author's would be.
    void clickNode(NodeId node, Qt::MouseButton button = Qt::LeftButton) const
    {
        const QPoint place = placeOf(node);
        // The mouse event carries its own position, but code that asks QCursor would still see the
        // old place; both have to agree.
        QCursor::setPos(tree.viewport()->mapToGlobal(place));
        QTest::mouseClick(tree.viewport(), button, {}, place);
    }

    void clickRow(int row, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, keys,
                          list.visualRect(list.items().index(row, 0)).center());
    }

    /// Drags the selected rows over a node, and on to where they are dropped; without that, away.
    void drag(NodeId over, std::optional<QPoint> dropAt) const
    {
        // The events hold a bare pointer to this data, so it has to outlive the last of them,
        // including what processEvents() still delivers.
        const DraggedItems items(list.selectedItems());
        // Sent straight to the viewport, the events need no real drag, which would run its own
        // loop until the button is released. Taking an rvalue lets a temporary event live until
        // sendEvent() returns.
        const auto send = [&](QEvent&& event) { QApplication::sendEvent(tree.viewport(), &event); };
        // Qt widgets expect an enter event before a move or a drop, so the order matters.
        send(QDragEnterEvent(placeOf(over), Qt::MoveAction, &items, Qt::LeftButton, {}));
        send(QDragMoveEvent(placeOf(over), Qt::MoveAction, &items, Qt::LeftButton, {}));
        // While the drag is over a node the tree shows that node as selected, although the bank's
        // current node has not changed.
        EXPECT_EQ(shownAsSelected(), over);
        if (dropAt)
            send(QDropEvent(*dropAt, Qt::MoveAction, &items, Qt::LeftButton, {}));
        else
            send(QDragLeaveEvent());
        QApplication::processEvents();
    }

    // What the tree highlights, as opposed to current(), which is what the bank holds. One row has
    // to be selected, since at(0) on an empty list is out of range.
    NodeId shownAsSelected() const
    {
        return tree.nodes().nodeAt(tree.selectionModel()->selectedRows().at(0));
    }

    QString listed() const
    {
        // Names come in the order shown, so the result also tells how the list is sorted.
        QStringList names;
        for (int row = 0; row < list.items().rowCount(); ++row)
            names << list.items().index(row, 0).data().toString();
        return names.join(u' ');
    }

    // Empty texts keep their place between the bars: "Оптика||" is a path with its second and
    // third panels blank.
    QString texts(const QStringList& names) const
    {
        QStringList texts;
        for (const QString& name : names)
            texts << textOf(window, name);
        return texts.join(u'|');
    }

    QString path() const { return texts({"Panels(1)", "Panels(2)", "Panels(3)"}); }

    /// The indexes of a menu's entries that are on.
    QString enabled(const QString& menu, std::initializer_list<int> indexes = {1, 2, 3, 4}) const
    {
        // One digit per entry that is on: "0145" from the indexes 0 to 5 means that 2 and 3 are
        // off. This stays readable only with indexes below ten.
        QString on;
        for (const int index : indexes)
            on += isEnabled(window, QString("%1(%2)").arg(menu).arg(index)) ? QString::number(index) : "";
        return on;
    }

    QString menus() const { return enabled("MnuStr", {0, 1, 2, 3, 4, 5}); }
    QString itemCommands() const { return enabled("MnuMoreTZ", {1, 3, 5, 7}); }

    QWidget& window;
    StructureView& tree;
    NodeItemList& list;
};

class StructureEditor : public testing::Test {
protected:
    explicit StructureEditor(FileKind kind = FileKind::Bank) : file(kind) {}

    // Opens the editor, runs the work in it and closes it. Edits still open when the work returns
    // are therefore ended by the closing of the window, which some tests rely on. Checks placed
    // after edit() see what is left once the editor has gone.
    void edit(const std::function<void(const Editor&)>& work)
    {
        // The expectation has to be set before run(), since the work is done from inside that
        // call.
        user.expectWindow("YQ_StructuraNTZ", [&](QWidget& window) {
            work(Editor(window));
            window.close();
        });
        YQ_StructuraNTZ::run(nullptr, file.bank(), [&] { shownBankName = file.bank().CurrentNtzName; });
    }

    NodeId current() { return file.bank().CurrentNodeIds; }
    QStringList filing() { return file.rows("SELECT nameTZ, id1, id2, id3 FROM TestZad"); }
    // Makes the program's own connection read-only. Reading goes on as usual and writes fail,
    // unlike a lock by another program, which may stop reading as well.
    void refuseWriting(bool refuse)
    {
        file.database().execute(QString("PRAGMA query_only = %1").arg(refuse));
    }

    // Has to stay the first member: the nodes and items below are added to it by their
    // initializers, which run in the order of declaration.
    TestBank file;
    User user;
    QString shownBankName;
    // The tree is Оптика(Линзы(Фокус)) and Пусто. A node's figures include what lies deeper, so of
    // the three items the root counts 3, «Оптика» 2 («б» and, by way of «Фокус», «а»), «Линзы» 1
    // and «Пусто» 0.
    const NodeId optics = file.addNode({}, "Оптика", "о свете");
    const NodeId lenses = file.addNode(optics, "Линзы");
    const NodeId focus = file.addNode(lenses, "Фокус");
    const NodeId empty = file.addNode({}, "Пусто");
    const ItemId itemB = file.addItem({.node = optics, .name = "б"});
    const ItemId itemA = file.addItem({.node = focus, .name = "а"});
    const ItemId itemC = file.addItem({.name = "в"});
};

TEST_F(StructureEditor, EverythingFollowsTheSelectedNode)
{
    // A current node left from before must not matter: the editor starts at the root.
    file.bank().CurrentNodeIds = lenses;
    edit([&](const Editor& editor) {
        const auto shown = [&] {
            return QStringList{editor.path(),
                               editor.listed(),
                               editor.texts({"LabelNode", "LabelItogo", "LabelPr"}),
                               editor.menus(),
                               editor.enabled("MnuMore1") + u'|' + editor.enabled("MnuMore2") + u'|' +
                                   editor.enabled("MnuMore3"),
                               editor.itemCommands()};
        };
        EXPECT_EQ(current(), NodeId());
        // In order: path, items listed, the node's items with the total and percentage, level
        // menus that are on, entries of the three level menus, and item commands. At the root a
        // first-level node can be added, but there is none to delete, rename or comment.
        EXPECT_THAT(shown(), ElementsAre("||", "а б в", "3|3|100%", "0145", "1||", "1357"));
        editor.clickNode(empty);
        // With nothing listed, item command 1 alone stays on.
        EXPECT_THAT(shown(), ElementsAre("Пусто||", "", "0|3|0%", "01245", "1234|1|", "1"));
        editor.clickNode(optics);
        // 2 of 3 is 66.7 %, shown as 67%. Level menu 2 offers just its first entry, because a
        // child can be added while no second-level node is selected.
        EXPECT_THAT(shown(), ElementsAre("Оптика||", "а б", "2|3|67%", "01245", "1234|1|", "1357"));
        EXPECT_EQ(textOf(editor.window, "Text1"), "о свете");
        press(editor.window, Qt::Key_Down);
        EXPECT_THAT(shown(), ElementsAre("Оптика|Линзы|", "а", "1|3|33%", "02345", "|1234|1", "1357"));
        editor.clickNode(focus);
        // Neither a right click on another node nor closing a branch above the selected one may
        // move the selection, so «Фокус» stays current though its row is hidden.
        editor.clickNode(empty, Qt::RightButton);
        editor.tree.collapse(editor.tree.nodes().indexOf(optics));
        EXPECT_THAT(shown(), ElementsAre("Оптика|Линзы|Фокус", "а", "1|3|33%", "0345", "||1234", "1357"));
    });
    EXPECT_EQ(current(), focus);
}

TEST_F(StructureEditor, LevelMenusFollowTheLevelNames)
{
    // The first name is 20 characters long and holds an ampersand; the second level gets no name
    // at all.
    updateIdentity(file.bank(), {{"level1", "R&D 5678901234567890"}, {"level2", ""}});
    edit([&](const Editor& editor) {
        editor.clickNode(optics);
        // A long name is cut to its first 17 characters and three dots. The ampersand is doubled
        // afterwards, because Qt takes a single one in a menu title as the mark of a shortcut key.
        EXPECT_EQ(editor.texts({"MnuStr(1)", "MnuStr(2)", "MnuStr(3)"}),
                  "I.R&&D 5678901234567...||III.Вопрос");
        // A level without a name closes the levels from there down: menu 3 is off although it has
        // a title, and the nodes of level 2 are not in the tree.
        EXPECT_EQ(editor.menus(), "0145");
        EXPECT_FALSE(editor.tree.nodes().indexOf(lenses).isValid());

        user.expectWindow("YQ_CreateNTZ", [&](QWidget& properties) {
            // The names change while the properties window is open, so the editor has to read them
            // again once it closes.
            updateIdentity(file.bank(), {{"level2", "Глава"}});
            properties.close();
        });
        click(editor.window, "MnuMore0");
        EXPECT_EQ(textOf(editor.window, "MnuStr(2)"), "II.Глава");
        // The return from the properties window selects the root, while the path panels keep the
        // node chosen before.
        EXPECT_EQ(editor.shownAsSelected(), NodeId());
        EXPECT_EQ(current(), NodeId());
        EXPECT_EQ(editor.path(), "Оптика||");
    });
}

TEST_F(StructureEditor, ANewNodeIsSavedOrGoes)
{
    edit([&](const Editor& editor) {
        editor.clickNode(lenses);
        click(editor.window, "MnuMore2(1)");
        // All level menus are off while a name is being typed, so no second command can start in
        // the middle of the first.
        EXPECT_EQ(editor.menus(), "");
        // An arrow key pressed during the naming must not move the selection away from the new
        // node.
        press(editor.window, Qt::Key_Up);
        type(editor.window, "TxtName", "Волны\n");
        // «Линзы» is child 1, so the new node gets number 2. Its row is 0 all the same, since the
        // tree sorts by name and «Волны» comes first.
        EXPECT_EQ(current(), optics.child(2));
        EXPECT_EQ(editor.shownAsSelected(), current());
        EXPECT_EQ(editor.tree.currentIndex().row(), 0);
        // A new node starts with its name as its comment.
        EXPECT_EQ(textOf(editor.window, "Text1"), "Волны");
        EXPECT_EQ(editor.listed(), "");

        const auto escape = [&] { press(editor.window, Qt::Key_Escape); };
        const auto enter = [&] { press(editor.window, Qt::Key_Return); };
        const auto fail = [&] {
            refuseWriting(true);
            user.expectMessage("");
            enter();
            refuseWriting(false);
        };
        // Four ways for a new node to go: Esc, a blank name, a name that differs from «Линзы» only
        // in case, and a write that fails. After each one «Оптика» has its two children again and
        // is selected.
        const std::pair<QString, std::function<void()>> endings[] = {
            {"Зеркала", escape}, {" ", enter}, {"линзы", enter}, {"Зеркала", fail}};
        for (const auto& [name, end] : endings) {
            click(editor.window, "MnuMore2(1)");
            type(editor.window, "TxtName", name);
            end();
            EXPECT_EQ(editor.tree.nodes().rowCount(editor.tree.nodes().indexOf(optics)), 2) << name;
            EXPECT_EQ(editor.shownAsSelected(), optics);
            EXPECT_EQ(current(), optics);
            EXPECT_EQ(editor.menus(), "01245");
        }

        click(editor.window, "MnuMore1(1)");
        // Closing the window counts as accepting the name, so «Атом» is stored.
        type(editor.window, "TxtName", "Атом"); // and the window is closed
    });
    EXPECT_THAT(file.rows("SELECT name FROM Level1"), ElementsAre("Оптика", "Пусто", "Атом"));
    EXPECT_THAT(file.rows("SELECT name FROM Level2"), ElementsAre("Линзы", "Волны"));
}

// The place to click is worked out while the name is still open. Accepting or refusing the name
// then moves the rows, so the editor has to remember the node that was clicked and not look again
// at what lies under the pointer.
TEST_F(StructureEditor, TheClickThatEndsANameSelectsTheNodeClickedThoughTheRowsMove)
{
    edit([&](const Editor& editor) {
        // A new name that sorts below «Линзы», and one that is refused, move the rows under the pointer.
        for (const auto& [name, clicked] : {std::pair{"Призмы", lenses}, std::pair{"", empty}}) {
            editor.clickNode(optics);
            click(editor.window, "MnuMore2(1)");
            type(editor.window, "TxtName", name);
            editor.clickNode(clicked);
            EXPECT_EQ(editor.shownAsSelected(), clicked) << name;
            EXPECT_EQ(current(), clicked) << name;
        }
    });
    EXPECT_THAT(file.rows("SELECT name FROM Level2"), ElementsAre("Линзы", "Призмы"));
}

// Here the click that ends the name falls on a closed node, by its text or by its arrow. Both have
// to open it, but the arrow leaves the selection where it was.
TEST_F(StructureEditor, TheClickThatEndsANameOpensTheClosedNodeThatWasUnderThePointer)
{
    edit([&](const Editor& editor) {
        // Looked up anew each time, since an index taken before the rows move could point to
        // another node.
        const auto closed = [&] { return editor.tree.nodes().indexOf(optics); };
        // A click on a selected node's text asks for a rename after a delay; the spy shows whether
        // these clicks do so by mistake.
        QSignalSpy renames(&editor.tree, SIGNAL(renameRequested()));
        const auto doubleClickText = [&] {
            const QPoint place = editor.placeOf(optics) + QPoint(25, 0);
            QCursor::setPos(editor.tree.viewport()->mapToGlobal(place));
            QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, place);
            QTest::mouseDClick(editor.tree.viewport(), Qt::LeftButton, {}, place);
            QTest::mouseRelease(editor.tree.viewport(), Qt::LeftButton, {}, place);
        };
        const auto clickArrow = [&] {
            const QRect row = editor.tree.visualRect(closed());
            // The arrow is drawn in the indentation, to the left of the rectangle that
            // visualRect() gives, so half an indentation back is its middle.
            const QPoint place(row.left() - editor.tree.indentation() / 2, row.center().y());
            QCursor::setPos(editor.tree.viewport()->mapToGlobal(place));
            QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, place);
        };
        // «Атом» moves «Оптика» a row down, «Азот» leaves it there, and «Пусто» moves it back up.
        const std::tuple<QString, std::function<void()>, NodeId> clicks[] = {
            {"Атом", doubleClickText, optics},
            {"Азот", doubleClickText, optics},
            {"Пусто", clickArrow, empty}};
        for (const auto& [name, end, selected] : clicks) {
            editor.clickNode(empty);
            editor.tree.collapse(closed());
            click(editor.window, "MnuMore1(3)");
            type(editor.window, "TxtName", name);
            end();
            // The node is found by its number, which a rename does not change.
            EXPECT_EQ(file.rows("SELECT name FROM Level1 WHERE id1 = " + QString::number(empty.at(1))),
                      QStringList{name});
            EXPECT_EQ(editor.shownAsSelected(), selected) << name;
            EXPECT_EQ(current(), selected) << name;
            EXPECT_TRUE(editor.tree.isExpanded(closed())) << name;
            // wait() returns false if no signal came. Two double-click intervals are long enough
            // for a delayed rename to show itself.
            EXPECT_FALSE(renames.wait(2 * QApplication::doubleClickInterval())) << name;
            EXPECT_FALSE(isVisible(editor.window, "TxtName")) << name;
        }
    });
}

TEST_F(StructureEditor, ANodeRefusedWhileAnotherProgramHoldsTheBankLeavesNoFalseFigures)
{
    edit([&](const Editor& editor) {
        const auto shown = [&] {
            return editor.listed() + u'|' + editor.texts({"LabelNode", "LabelItogo", "LabelPr"}) + u'|' +
                   (isVisible(editor.window, "LabelPr") ? "bar" : "");
        };
        editor.clickNode(lenses);
        // The command ends at the refused insert: the list is not read again, even where a program that
        // is writing would let it be read, and a click that ends the name selects nothing. A click on the
        // node reads the list.
        const std::pair<const char*, std::function<void()>> endings[] = {
            {"Enter", [&] { press(editor.window, Qt::Key_Return); }},
            {"a click on another node", [&] { editor.clickNode({}); }}};
        // The first program is writing but may leave the file readable; the second shuts out
        // readers too. The update sets the names to themselves, so its commit changes nothing that
        // the later checks read.
        for (const QString hold :
             {"BEGIN IMMEDIATE; UPDATE TestZad SET nameTZ = nameTZ", "BEGIN EXCLUSIVE"}) {
            for (const auto& [ending, end] : endings) {
                OtherProgram other(file.path());
                other.run(hold);
                click(editor.window, "MnuMore2(1)");
                user.expectMessage("открыта другим пользователем");
                type(editor.window, "TxtName", "Волны");
                end();
                const QString when = hold + ", " + ending;
                // The refused node is gone and its parent is current, even when the name was ended
                // by a click on the root.
                EXPECT_EQ(current(), optics) << when;
                EXPECT_EQ(editor.shownAsSelected(), optics) << when;
                EXPECT_EQ(editor.tree.nodes().rowCount(editor.tree.nodes().indexOf(optics)), 1) << when;
                // List and both counts are blank, the percentage is back at 0 and its bar is
                // hidden. Old figures beside an unread list would look true.
                EXPECT_EQ(shown(), "|||0%|") << when;
                EXPECT_EQ(editor.itemCommands(), "1") << when;
                other.run("COMMIT");
                editor.clickNode(optics);
                EXPECT_EQ(shown(), "а б|2|3|67%|bar") << when;
            }
        }
    });
    EXPECT_THAT(file.rows("SELECT name FROM Level2"), ElementsAre("Линзы"));
}

// The insert has to wait until there is a name to store. If the command wrote or read the bank
// earlier, these six ways of leaving would run into the exclusive lock, and the list and figures
// could not stay as they were.
TEST_F(StructureEditor, ANewNodeLeftWithoutANameAsksNothingOfAHeldBank)
{
    const auto clickAt = [](const Editor& editor, QPoint place) {
        QCursor::setPos(editor.tree.viewport()->mapToGlobal(place));
        QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, place);
    };
    const std::tuple<const char*, QString, std::function<void(const Editor&)>> ways[] = {
        {"Esc", "Волны", [](const Editor& editor) { press(editor.window, Qt::Key_Escape); }},
        {"Enter", "", [](const Editor& editor) { press(editor.window, Qt::Key_Return); }},
        {"blanks", "  \n", [](const Editor&) {}},
        {"a click on the parent", "", [&](const Editor& editor) { editor.clickNode(optics); }},
        {"a click below the nodes", "",
         [&](const Editor& editor) { clickAt(editor, editor.placeOf(empty) + QPoint(0, 100)); }},
        {"closing the window", "", [](const Editor& editor) { editor.window.close(); }}};
    for (const auto& [way, name, leave] : ways) {
        edit([&](const Editor& editor) {
            editor.clickNode(optics);
            OtherProgram other(file.path());
            // Taken after the click on «Оптика», whose list has to be read first, and before the
            // command.
            other.run("BEGIN EXCLUSIVE");
            click(editor.window, "MnuMore2(1)");
            type(editor.window, "TxtName", name);
            leave(editor);
            // The last way closes the window itself, which leaves no screen to check; the bank is
            // looked at after edit().
            if (!editor.window.isVisible())
                return;
            EXPECT_EQ(editor.shownAsSelected(), optics) << way;
            EXPECT_EQ(current(), optics) << way;
            EXPECT_EQ(editor.tree.nodes().rowCount(editor.tree.nodes().indexOf(optics)), 1) << way;
            EXPECT_EQ(editor.listed(), "а б") << way;
            EXPECT_EQ(editor.texts({"LabelNode", "LabelItogo", "LabelPr"}), "2|3|67%") << way;
            EXPECT_EQ(editor.menus(), "01245") << way;
        });
        EXPECT_EQ(current(), optics) << way;
    }
    EXPECT_THAT(file.rows("SELECT name FROM Level2"), ElementsAre("Линзы"));
}

// Selecting a node takes several steps that may need the bank, but a command that meets the lock
// is expected to give one message. The node still becomes selected, with an empty list.
TEST_F(StructureEditor, TellsOnceThatAnotherProgramHoldsTheBank)
{
    edit([&](const Editor& editor) {
        OtherProgram other(file.path());
        other.run("BEGIN EXCLUSIVE");
        const std::pair<const char*, std::function<void()>> commands[] = {
            {"a click on another node", [&] { editor.clickNode(lenses); }},
            {"a click on that node again", [&] { editor.clickNode(lenses); }},
            {"Подробно", [&] { click(editor.window, "MnuMore0"); }},
            {"Добавить (F5)", [&] { click(editor.window, "MnuMoreTZ(1)"); }}};
        for (const auto& [command, run] : commands) {
            user.expectMessage("открыта другим пользователем");
            run();
            EXPECT_EQ(editor.shownAsSelected(), lenses) << command;
            EXPECT_EQ(editor.listed(), "") << command;
        }
        other.run("ROLLBACK");
        editor.clickNode(lenses);
        EXPECT_EQ(editor.listed(), "а");
    });
}

TEST_F(StructureEditor, RenamesByMenuAndByAClickOnTheText)
{
    edit([&](const Editor& editor) {
        // The root is selected from the start, so a click on its text, to the right of the
        // picture, asks for a rename.
        QTest::mouseClick(editor.tree.viewport(), Qt::LeftButton, {}, editor.placeOf({}) + QPoint(25, 0));
        // The name field opens after a delay, so the test has to wait for it before typing.
        ASSERT_TRUE(waitUntil([&] { return isVisible(editor.window, "TxtName"); }));
        type(editor.window, "TxtName", "Физика 9\n");
        // Renaming the root renames the bank, and the function given to run() has to be called so
        // that its caller can show the new name.
        EXPECT_EQ(shownBankName, "Физика 9");

        editor.clickNode(empty);
        // The first name is accepted, the second is refused because «Оптика» exists in another
        // case, and the third has no line break, so it stays open until Esc drops it.
        for (const QString name : {"Атом\n", "оптика\n", "Брошено"}) {
            click(editor.window, "MnuMore1(3)");
            type(editor.window, "TxtName", name);
        }
        press(editor.window, Qt::Key_Escape);
        EXPECT_EQ(editor.tree.currentIndex().data().toString(), "Атом");
        EXPECT_EQ(editor.tree.currentIndex().row(), 0);
    });
    EXPECT_THAT(file.rows("SELECT name FROM Level1"), ElementsAre("Оптика", "Атом"));
}

// A comment is stored when its edit ends, often by a click on another node. It has to go to the
// node where it began, not to the one just clicked.
TEST_F(StructureEditor, ACommentGoesToTheNodeWhereItsEditBegan)
{
    edit([&](const Editor& editor) {
        QTest::mouseDClick(&child(editor.window, "PctComment"), Qt::LeftButton);
        // One character more than is stored: the root's comment is expected back with 255.
        type(editor.window, "Text1", QString(256, u'я'));
        editor.clickNode(optics);
        EXPECT_FALSE(isEnabled(editor.window, "Text1"));
        EXPECT_EQ(textOf(editor.window, "Text1"), "о свете");

        click(editor.window, "MnuMore1(4)");
        type(editor.window, "Text1", "первый");
        refuseWriting(true);
        user.expectMessage("");
        editor.clickNode(empty);
        // A comment that cannot be written holds the selection back, and the typed text stays in
        // the field. The same click goes through once writing works.
        EXPECT_EQ(editor.shownAsSelected(), optics);
        refuseWriting(false);
        EXPECT_EQ(textOf(editor.window, "Text1"), "первый");
        editor.clickNode(empty);

        click(editor.window, "MnuMore1(4)");
        type(editor.window, "Text1", "второй"); // and the window is closed
    });
    EXPECT_THAT(file.rows("SELECT comment FROM RGBT"), ElementsAre(QString(255, u'я')));
    EXPECT_THAT(file.rows("SELECT comment FROM Level1"), ElementsAre("первый", "второй"));
}

TEST_F(StructureEditor, TellsEachTimeThatACommentCannotBeStoredAndStoresItOnceItCan)
{
    for (const QString hold : {"BEGIN IMMEDIATE; UPDATE TestZad SET nameTZ = nameTZ", "BEGIN EXCLUSIVE"}) {
        // The first 15 characters are "BEGIN IMMEDIATE" or "BEGIN EXCLUSIVE". The two passes thus
        // store different comments, and the second cannot pass on what the first one left.
        const QString comment = hold.left(15);
        edit([&](const Editor& editor) {
            editor.clickNode(optics);
            click(editor.window, "MnuMore1(4)");
            type(editor.window, "Text1", comment);
            OtherProgram other(file.path());
            other.run(hold);
            // Every attempt to leave the edit is refused with its own message, also when repeated.
            // Even the exit command has to keep the window open, or the text would be lost.
            const std::pair<const char*, std::function<void()>> attempts[] = {
                {"a click on another node", [&] { editor.clickNode(empty); }},
                {"the same click again", [&] { editor.clickNode(empty); }},
                {"Выход", [&] { click(editor.window, "MnuStr(5)"); }},
                {"Выход again", [&] { click(editor.window, "MnuStr(5)"); }},
                {"a command of a level menu", [&] { click(editor.window, "MnuMore1(1)"); }}};
            for (const auto& [attempt, run] : attempts) {
                user.expectMessage("открыта другим пользователем");
                run();
                EXPECT_TRUE(editor.window.isVisible()) << attempt;
                EXPECT_EQ(editor.shownAsSelected(), optics) << attempt;
                EXPECT_TRUE(isEnabled(editor.window, "Text1")) << attempt;
                EXPECT_EQ(textOf(editor.window, "Text1"), comment) << attempt;
            }
            other.run("COMMIT");
            editor.clickNode(empty);
            EXPECT_EQ(editor.shownAsSelected(), empty);
            EXPECT_FALSE(isEnabled(editor.window, "Text1"));
        });
        EXPECT_EQ(file.rows("SELECT comment FROM Level1 WHERE name = 'Оптика'"), QStringList{comment})
            << hold;
    }
}

TEST_F(StructureEditor, AsksBeforeDeletingANodeWithItems)
{
    edit([&](const Editor& editor) {
        // «Пусто» has no items, so it is deleted without a question.
        editor.clickNode(empty);
        click(editor.window, "MnuMore1(2)");
        editor.clickNode(lenses);
        // Cancel comes first, and the list is checked again at the start of the second pass, which
        // shows that nothing was deleted. «Линзы» itself holds no item; the question is due to «а»
        // in «Фокус» below it.
        for (const auto answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
            EXPECT_EQ(editor.listed(), "а");
            user.expectMessage("элемент \rЛинзы\r содержит ТЗ\rПодтвердите удаление", answer);
            click(editor.window, "MnuMore2(2)");
        }
        // The parent takes the place of the deleted node, and its list no longer has «а», which
        // went with the branch.
        EXPECT_EQ(current(), optics);
        EXPECT_EQ(editor.shownAsSelected(), optics);
        EXPECT_EQ(editor.listed(), "б");
        EXPECT_FALSE(editor.tree.nodes().indexOf(lenses).isValid());
    });
    EXPECT_THAT(file.rows("SELECT name FROM Level1"), ElementsAre("Оптика"));
}

TEST_F(StructureEditor, OnlyADropOnANodeFilesTheSelectedRows)
{
    const QStringList before = filing();
    edit([&](const Editor& editor) {
        editor.clickRow(0);
        // Rows 0 and 2 are «а» and «в». The header click then sorts the list anew, and the
        // selection has to follow the items, not the row numbers.
        editor.clickRow(2, Qt::ControlModifier);
        // Well inside the second column, away from its edge, where a press would resize the
        // column.
        QTest::mouseClick(editor.list.header()->viewport(), Qt::LeftButton, {},
                          {editor.list.columnViewportPosition(1) + 20, 5});
        EXPECT_EQ(editor.listed(), "б а в");

        const QPoint belowTheNodes = editor.placeOf(empty) + QPoint(0, 100);
        // A drag that leaves the tree and a drop below the last node must both put the highlight
        // back on the root and file nothing.
        for (const auto end : {std::optional<QPoint>(), std::optional(belowTheNodes)}) {
            editor.drag(empty, end);
            EXPECT_EQ(editor.shownAsSelected(), NodeId());
            EXPECT_EQ(current(), NodeId());
            EXPECT_EQ(filing(), before);
        }

        editor.drag(lenses, editor.placeOf(lenses));
        EXPECT_EQ(editor.shownAsSelected(), lenses);
        EXPECT_EQ(current(), lenses);
        EXPECT_EQ(editor.listed(), "а в");
    });
    // «а» moves up from «Фокус» to «Линзы» and «в» comes from the root; «б» was not selected and
    // stays.
    EXPECT_THAT(filing(), ElementsAre("б|1|0|0", "а|1|1|0", "в|1|1|0"));
}

TEST_F(StructureEditor, DeletesTheOneItemThatHasTheFocus)
{
    edit([&](const Editor& editor) {
        editor.clickNode(optics);
        click(editor.window, "MnuMoreTZ(3)"); // no row is selected
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            // The plain click first reduces the selection to one row. Without it the Ctrl click of
            // the second pass would take «б» out of the selection instead of adding it.
            editor.clickRow(0);
            editor.clickRow(1, Qt::ControlModifier);
            user.expectMessage("Подтвердите необходимость удаления", answer);
            press(editor.window, Qt::Key_F8);
        }
        // Two rows are selected but one item goes: «б», the row clicked last, which has the focus.
        EXPECT_EQ(editor.listed(), "а");
        EXPECT_EQ(editor.texts({"LabelNode", "LabelItogo"}), "1|2");
        EXPECT_EQ(current(), optics);
    });
}

TEST_F(StructureEditor, ItemCommandsLeadToTheirWindowsAndBackToTheRoot)
{
    edit([&](const Editor& editor) {
        const std::tuple<Qt::Key, QString, QString> commands[] = {
            {Qt::Key_F5, "YQ_StepOneMTZ", ""},
            {Qt::Key_F2, "YQ_OpenClose", "сохранять"},
            {Qt::Key_Return, "ZEB_Test", "прервать тест"}};
        for (const auto& [key, name, question] : commands) {
            editor.clickNode(focus);
            editor.clickRow(0);
            // A lambda may not portably capture a structured binding by reference before C++20, so
            // question is copied under its own name.
            user.expectWindow(name, [&, question = question](QWidget& window) {
                // The window works on the node that was selected, so the bank may go back to the
                // root only after it has closed.
                EXPECT_EQ(current(), focus);
                if (!question.isEmpty())
                    user.expectMessage(question);
                window.close();
            });
            press(editor.window, key);
            EXPECT_EQ(current(), NodeId()) << name;
            EXPECT_EQ(editor.shownAsSelected(), NodeId());
            EXPECT_EQ(editor.listed(), "а б в");
        }
    });
}

class StructureEditorOfTestFile : public StructureEditor {
protected:
    StructureEditorOfTestFile() : StructureEditor(FileKind::TestFile) {}
};

// In a test file the structure can be looked at, but items are neither added nor changed: commands
// 1 and 5 are off.
TEST_F(StructureEditorOfTestFile, OffersNoAuthoring)
{
    edit([&](const Editor& editor) {
        editor.clickNode(optics);
        EXPECT_EQ(editor.texts({"Panels(1)", "Text1", "MnuStr(1)"}), "Оптика|о свете|I.Раздел");
        EXPECT_EQ(editor.itemCommands(), "37");
        editor.clickRow(0);
        // The keys have to respect this too. No window is expected here, so one opened by F5 or F2
        // would be out of place.
        press(editor.window, Qt::Key_F5);
        press(editor.window, Qt::Key_F2);
    });
}

} // namespace
} // namespace zeb::test
