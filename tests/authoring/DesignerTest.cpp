/*
 * Drives the designer through its windows on a test bank, and checks what it leaves in `design`
 * and in the file. A test fills `item` and `design` with takeStored or takeNew, then calls open,
 * which runs the designer until its window is left or closed. Both members outlive that call, so a
 * test can open the designer again and see what the last visit left. The actions for a modal
 * window are registered before the step that opens it.
 */
#include "authoring/windows/YQ_ResizeTZ.h"
#include "presentation/Loader.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QTest>

namespace zeb::test {
namespace {

// The tests use it as an item of the family Closed, for which a new design starts with the scheme
// chooser; a plain Sketch is an open item and has one scheme only.
const Sketch kClosed{.tipTZ = 3, .answers = {"один", "два", "три"}};

class Designer : public ::testing::Test {
protected:
    void takeStored(const Sketch& sketch)
    {
        // value() throws when the item cannot be loaded, so a failed setup ends the test here.
        item = LoadTZ(file.bank(), file.addItem(sketch)).value();
        design = ItemDesign::of(item);
    }

    void takeNew(const Sketch& sketch)
    {
        // The item is stored and loaded like any other and only then made new: it gets the id 0
        // and an empty design.
        takeStored(sketch);
        item.idTZ = 0;
        design = {};
    }

    /// `sketch` answers the scheme chooser with which the designer opens; it may be the cancel button.
    void open(const User::Action& action, const QString& sketch = {})
    {
        user.expectWindow("YQ_ResizeTZ", action);
        if (!sketch.isEmpty())
            expectChooser(sketch);
        // The designer changes `design` in place; the tests read its results there.
        YQ_ResizeTZ::run(nullptr, file.bank(), item, design);
    }

    void expectChooser(const QString& sketch)
    {
        user.expectWindow("YQ_ShemaTZ", [=](QWidget& window) {
            click(window, sketch);
            // The cancel button has closed the chooser already, whereas a picture only selects a
            // scheme that must still be confirmed.
            if (window.isVisible())
                click(window, "Command1");
        });
    }

    void underlineQuestion(QWidget& designer)
    {
        // Ctrl+Tab goes on to the page of groups[0], where Check1(1) is the underline; Command1(2)
        // ends the dialog.
        user.expectWindow("YQ_DizainTZ", [](QWidget& window) {
            press(window, Qt::Key_Tab, Qt::ControlModifier);
            click(window, "Check1(1)");
            click(window, "Command1(2)");
        });
        click(designer, "MnuShrift(1)");
    }

    TestBank file;
    User user;
    Item item;
    ItemDesign design;
};

void leave(QWidget& window)
{
    // The menu's exit commits the design. Merely closing the window does not commit blocks that
    // were dragged.
    click(window, "MnuTestResize(6)");
}

/// Takes a handle by its corner, and reports the pointer's last place several times, as a shaky hand does.
void drag(QWidget& window, const QString& name, QPoint by)
{
    QWidget& handle = child(window, name);
    // The target is kept in screen coordinates because the handle itself moves during the drag,
    // and each move maps it back to where the handle is by then. Repeating the same place must add
    // nothing: three moves by -200 make the block 200 narrower, not 600.
    const QPoint to = handle.mapToGlobal(by);
    QTest::mousePress(&handle, Qt::LeftButton, {}, {1, 1});
    for (int move = 0; move < 3; ++move)
        QTest::mouseMove(&handle, handle.mapFromGlobal(to));
    QTest::mouseRelease(&handle, Qt::LeftButton);
}

TEST_F(Designer, CommitsNothingWithoutAScheme)
{
    takeNew(kClosed);
    open(
        [](QWidget& window) {
            // With the chooser cancelled there is no scheme for these commands to work on. They
            // must neither show a block nor put anything into the design, even though the window
            // is then left by the exit that commits.
            for (const char* command : {"MnuShema(2)", "MnuShema(3)", "MnuShema(4)"})
                click(window, command);
            EXPECT_FALSE(isVisible(window, "FieldForText(0)"));
            leave(window);
        },
        "Command2");
    EXPECT_EQ(design, ItemDesign());
    EXPECT_FALSE(design.isComplete(Family::Closed));
}

TEST_F(Designer, GivesANewOpenItemItsOnlyScheme)
{
    takeNew({});
    // No chooser is expected: the single scheme "00" is taken without asking, and the command that
    // copies a scheme from another item is disabled.
    open([](QWidget& window) {
        EXPECT_FALSE(isEnabled(window, "MnuShema(1)"));
        leave(window);
    });
    EXPECT_EQ(design.geometry.shema, "00");
    EXPECT_TRUE(design.isComplete(Family::Open));
}

TEST_F(Designer, KeepsDraggedBlocksBetweenOpeningsAndCommitsThemOnExit)
{
    takeNew(kClosed);
    QRect dragged;
    open(
        [&](QWidget& window) {
            // Only the first element holds the handles. Another one gets the outline, but can be
            // neither dragged nor centred.
            click(window, "FieldForText(2)");
            EXPECT_TRUE(isVisible(window, "Contur"));
            EXPECT_FALSE(isVisible(window, "metka(8)") || isEnabled(window, "MnuTestResize(5)"));

            const QRect before = child(window, "FieldForText(0)").geometry();
            click(window, "FieldForText(0)");
            drag(window, "metka(4)", {-200, -20});
            dragged = child(window, "FieldForText(0)").geometry();
            EXPECT_EQ(dragged, before.adjusted(0, 0, -200, -20));
            // The elements of a group share one size, so resizing the first resizes the others.
            EXPECT_EQ(child(window, "FieldForText(2)").size(), dragged.size());

            click(window, "MnuTestResize(5)");
            EXPECT_FALSE(isVisible(window, "Contur"));
            dragged = child(window, "FieldForText(0)").geometry();
            // The block lost 200 on its right, so centring moves it by about half of that.
            EXPECT_NEAR(dragged.left(), before.left() + 100, 15);
            window.close();
        },
        "Picture1(3)");
    // Closing has committed nothing, yet the next opening draws the dragged block again and does
    // not ask for a scheme.
    EXPECT_EQ(design.geometry, ItemGeometry());

    open([&](QWidget& window) {
        EXPECT_EQ(child(window, "FieldForText(0)").geometry(), dragged);
        leave(window);
    });
    EXPECT_EQ(design.geometry.shema, "11");

    open([&](QWidget& window) {
        // Two commands change the layout in turn: MnuShema(3) draws the blocks elsewhere, and the
        // chooser brings in another scheme. MnuShema(4) must undo both, so the dragged block
        // returns and the exit commits "11", not the scheme chosen last.
        click(window, "MnuShema(3)");
        EXPECT_NE(child(window, "FieldForText(0)").geometry(), dragged);
        expectChooser("Picture1(1)");
        click(window, "MnuShema(0)");
        click(window, "MnuShema(4)");
        EXPECT_EQ(child(window, "FieldForText(0)").geometry(), dragged);
        leave(window);
    });
    EXPECT_EQ(design.geometry.shema, "11");
}

TEST_F(Designer, AnOrderingGridFollowsThePointerAndIsCommittedWhereItIsDrawn)
{
    takeNew({.tipTZ = 11, .answers = {"а", "б", "в", "г"}});
    open(
        [](QWidget& window) {
            const int width = child(window, "FieldForText(0)").width();
            click(window, "FieldForText(0)");
            drag(window, "metka(3)", {-40, 0});
            // The right edge went 40 to the left, and the width must follow it although the grid
            // is laid out anew.
            EXPECT_NEAR(child(window, "FieldForText(0)").width(), width - 40, 1);
            leave(window);
        },
        "Picture1(8)");

    // The grid stands where its size puts it, whatever left edge was stored.
    const ItemGeometry drawn = design.geometry;
    item.geometry = drawn;
    item.geometry.elementRect[0].left = 0.05F;
    design = ItemDesign::of(item);
    open([](QWidget& window) {
        click(window, "MnuShema(2)");
        // Closing loses nothing here, because MnuShema(2) has already put the drawn grid into the
        // design. The stored 0.05 must have given way to the left edge that was drawn.
        window.close();
    });
    EXPECT_EQ(design.geometry.shema, drawn.shema);
    EXPECT_NEAR(design.geometry.elementRect[0].left, drawn.elementRect[0].left, 0.001);
    EXPECT_NEAR(design.geometry.elementRect[0].width, drawn.elementRect[0].width, 0.001);
}

TEST_F(Designer, HoldsAMatchingGroupByItsFirstDrawnElement)
{
    takeStored({.tipTZ = 21, .answers = {"а", "б", "в"}, .seconds = {"", "2", "3"}});
    open([](QWidget& window) {
        // With three elements to a group, the second group starts at index 3. That element is
        // empty and not drawn, so it is left out here, and 4 holds the handles in its place.
        for (const int index : {0, 1, 2, 4, 5}) {
            click(window, QString("FieldForText(%1)").arg(index));
            EXPECT_EQ(isVisible(window, "metka(0)"), index == 0 || index == 4) << index;
        }
        click(window, "FieldForText(4)");
        // metka(7) is the left edge. Dragging it must move the second group alone, as the two
        // checks at the end show.
        drag(window, "metka(7)", {80, 0});
        click(window, "pctDown");
        EXPECT_FALSE(isVisible(window, "metka(0)"));
        leave(window);
    });
    EXPECT_FLOAT_EQ(design.geometry.elementRect[0].left, item.geometry.elementRect[0].left);
    EXPECT_GT(design.geometry.elementRect[1].left, item.geometry.elementRect[1].left + 0.05);
}

TEST_F(Designer, CopiesTheSchemeOfAnItemOfItsFamily)
{
    const ItemId donor = file.addItem({.tipTZ = 4, .fields = {{"shema", "02"}, {"ElementLeft", 0.6F}}});
    const ItemId openItem = file.addItem();
    // A width that the sketch does not set, so that the copied layout can be recognised: the
    // question then takes a quarter of the window.
    file.database().execute("UPDATE OpenClose SET width = 0.25 WHERE idTZ = ?", donor);
    takeStored(kClosed);

    open([&](QWidget& window) {
        // A cancelled prompt is answered like an unknown number, and an open item cannot lend its
        // scheme to a closed one. None of the three may change the design.
        const std::pair<std::optional<QString>, ui::Coded> refused[] = {
            {std::nullopt, ui::Coded::NoSuchItem},
            {"777 OR 1", ui::Coded::NoSuchItem},
            {QString::number(openItem), ui::Coded::OtherForm}};
        for (const auto& [typed, message] : refused) {
            user.expectPrompt(typed);
            user.expectCoded(message);
            click(window, "MnuShema(1)");
            EXPECT_EQ(design, ItemDesign::of(item));
        }
        // Letters after the number do no harm: the donor is still found.
        user.expectPrompt(QString::number(donor) + "abc");
        click(window, "MnuShema(1)");
        EXPECT_NEAR(child(window, "OneTZtext").width(), window.width() / 4, 1);
        window.close();
    });
    // Copying commits at once, so closing the window does not take it back.
    EXPECT_EQ(design.geometry, LoadTZ(file.bank(), donor)->geometry);
}

TEST_F(Designer, OpensOnlyOnOptionsThatCouldBeRead)
{
    for (const Sketch& sketch : {Sketch{}, kClosed}) {
        takeStored(sketch);
        // Tried with the item's own id and with 0, as stored and new items both need options that
        // can be read.
        for (const ItemId id : {item.idTZ, 0}) {
            item.idTZ = id;
            OtherProgram other(file.path());
            // The exclusive lock makes the read fail, and the failure must come out of run before
            // any window opens, for none is expected. The lock goes with `other` at the end of the
            // round, so the next item can be added.
            other.run("BEGIN EXCLUSIVE");
            EXPECT_EQ(failureOf([&] { YQ_ResizeTZ::run(nullptr, file.bank(), item, design); }),
                      ErrorNumber::FileInUse)
                << id;
        }
    }
}

TEST_F(Designer, KeepsANewItemsOptionsOutOfTheBank)
{
    takeNew({});
    const QStringList before = file.dump();
    open([&](QWidget& window) {
        underlineQuestion(window);
        // After MnuShrift(2), MnuShrift(3) takes the underline away and MnuShrift(4) brings it
        // back.
        click(window, "MnuShrift(2)");
        click(window, "MnuShrift(3)");
        EXPECT_FALSE(child(window, "Fraza").font().underline());
        click(window, "MnuShrift(4)");
        EXPECT_TRUE(child(window, "Fraza").font().underline());
        leave(window);
    });
    // An item without an id has no row to write to, so its options wait in pendingOptions and the
    // file stays as it was.
    EXPECT_EQ(file.dump(), before);
    EXPECT_TRUE(design.pendingOptions.value().groups[0].underline);
}

TEST_F(Designer, SavesAStoredItemsOptionsOnExitButNotOnClosing)
{
    takeStored({});
    open([&](QWidget& window) {
        underlineQuestion(window);
        window.close();
    });
    EXPECT_FALSE(readDisplayOptions(file.bank(), item.idTZ));

    open([&](QWidget& window) {
        underlineQuestion(window);
        // SQLite now refuses to write, so the first exit ends in a message and must leave the
        // window open with the choice intact. The second, with writing allowed again, saves it.
        file.database().execute("PRAGMA query_only = 1");
        user.expectMessage("");
        leave(window);
        file.database().execute("PRAGMA query_only = 0");
        leave(window);
    });
    EXPECT_TRUE(readDisplayOptions(file.bank(), item.idTZ).value().groups[0].underline);
}

} // namespace
} // namespace zeb::test
