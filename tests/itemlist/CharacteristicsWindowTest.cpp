/*
 * Checks the window that shows what share of the items a chosen node holds, both in figures and as
 * a drawn picture. Each test fills a bank, queues an action for the window and then calls run,
 * which carries the action out and returns once the window is closed. The shares are read back as
 * one string, so a single comparison covers two labels and two progress bars. Nodes are reached
 * through the tree, partly while a second connection holds the bank locked.
 */
#include "itemlist/windows/YQ_Statistika.h"
#include "store/windows/StructureView.h"
#include "support/OtherProgram.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QProgressBar>
#include <QTest>

namespace zeb::test {
namespace {

// The first label and bar give the node's share of the whole bank, the second its share of the
// parent's items. Items of nodes further down count too.
QString shares(const QWidget& window)
{
    const auto bar = [&](const char* name) {
        return QString::number(child<QProgressBar>(window, name).value());
    };
    return QStringList{textOf(window, "Lbl(2)"), bar("PrgBar(0)"), textOf(window, "Lbl(3)"), bar("PrgBar(1)")}
        .join(u'|');
}

TEST(CharacteristicsWindow, ShowsTheSharesOfTheSelectedNode)
{
    TestBank bank;
    const NodeId parent = bank.addNode({}, "Механика");
    const NodeId node = bank.addNode(parent, "Силы");
    const NodeId empty = bank.addNode(parent, "Работа");
    // The window opens on this node, here and in the second run below.
    bank.bank().CurrentNodeIds = node;
    User user;
    user.expectWindow("YQ_Statistika", [&](QWidget& window) {
        // With no items at all the total is zero, and the window must still open and show 0%
        // (0/0).
        EXPECT_EQ(shares(window), "0|0|0% (0/0)|0");
        click(window, "Cmd");
    });
    YQ_Statistika::run(nullptr, bank.bank());

    // Three items at the root, one in the parent and two in the node. The node thus has 2 of 6 and
    // 2 of the parent's 3; 66.7 is cut to 66, not rounded.
    for (const NodeId place : {NodeId(), NodeId(), NodeId(), parent, node, node})
        bank.addItem({.node = place});
    user.expectWindow("YQ_Statistika", [&](QWidget& window) {
        auto& tree = child<StructureView>(window, "trvNTZ");
        EXPECT_EQ(shares(window), "33% (2/6)|33|66% (2/3)|66");
        tree.select(empty);
        EXPECT_EQ(shares(window), "0% (0/6)|0|0% (0/3)|0");
        tree.select(parent);
        // The parent lies directly under the root, so both shares are the same 3 of 6.
        EXPECT_EQ(shares(window), "50% (3/6)|50|50% (3/6)|50");
        click(window, "Cmd");
    });
    YQ_Statistika::run(nullptr, bank.bank());
}

TEST(CharacteristicsWindow, TheRootShowsWhatItShowsAtLoadHoweverItIsReached)
{
    TestBank bank;
    const NodeId parent = bank.addNode({}, "Механика");
    const NodeId node = bank.addNode(parent, "Силы");
    // The measure gives the picture something to draw for the parent, so that a cleared picture
    // can be told from one that was left standing.
    bank.addItem({.node = node, .fields = {{"mera2", 0.5F}}});
    bank.addItem({});
    User user;
    user.expectWindow("YQ_Statistika", [&](QWidget& window) {
        auto& tree = child<StructureView>(window, "trvNTZ");
        QWidget& picture = child(window, "Pct");
        const QString atLoad = shares(window);
        const QImage blank = picture.grab().toImage();
        EXPECT_EQ(atLoad, "0|0|0|0");
        const auto clickRoot = [&] {
            // Item views receive mouse events through their viewport, and visualRect is in its
            // coordinates.
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                              tree.visualRect(tree.nodes().indexOf(NodeId())).center());
        };
        // The arrow works as a way because the parent is the root's first child, so one step up
        // from it lands on the root.
        const std::pair<const char*, std::function<void()>> ways[] = {
            {"a click", clickRoot},
            {"Home", [&] { QTest::keyClick(&tree, Qt::Key_Home); }},
            {"the arrow", [&] { QTest::keyClick(&tree, Qt::Key_Up); }},
        };
        for (const auto& [way, reachRoot] : ways) {
            tree.select(parent);
            ASSERT_EQ(shares(window), "50% (1/2)|50|50% (1/2)|50") << way;
            // Without this check a picture that is blank throughout would pass the comparison
            // after the root is reached.
            ASSERT_FALSE(picture.grab().toImage() == blank) << way;
            reachRoot();
            EXPECT_EQ(tree.selectedNode(), NodeId()) << way;
            EXPECT_EQ(shares(window), atLoad) << way;
            EXPECT_TRUE(picture.grab().toImage() == blank) << way;
        }

        // The root needs nothing from the bank, so another program that holds it is no obstacle.
        OtherProgram other(bank.path());
        other.run("BEGIN EXCLUSIVE");
        // One message for two selections: the node's read fails, the root's click must raise none.
        user.expectMessage("открыта другим пользователем");
        tree.select(node);
        clickRoot();
        EXPECT_EQ(shares(window), atLoad);
        EXPECT_TRUE(picture.grab().toImage() == blank);
        other.run("COMMIT");
        click(window, "Cmd");
    });
    YQ_Statistika::run(nullptr, bank.bank());
}

TEST(CharacteristicsWindow, ShowsNoSharesOfANodeThatCouldNotBeRead)
{
    TestBank bank;
    const NodeId parent = bank.addNode({}, "Механика");
    const NodeId node = bank.addNode(parent, "Силы");
    bank.addItem({.node = node});
    bank.addItem({});
    bank.bank().CurrentNodeIds = node;
    User user;
    user.expectWindow("YQ_Statistika", [&](QWidget& window) {
        auto& tree = child<StructureView>(window, "trvNTZ");
        EXPECT_EQ(shares(window), "50% (1/2)|50|100% (1/1)|100");
        OtherProgram other(bank.path());
        other.run("BEGIN EXCLUSIVE");
        user.expectMessage("открыта другим пользователем");
        tree.select(parent);
        // Empty labels mark shares that could not be read, unlike the 0 of the root or the 0% of
        // an empty node.
        EXPECT_EQ(shares(window), "|0||0");
        other.run("COMMIT");
        // A click on the node that could not be read reads it again.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.pictureRect(tree.nodes().indexOf(parent)).center());
        EXPECT_EQ(shares(window), "50% (1/2)|50|50% (1/2)|50");
        tree.select(node);
        EXPECT_EQ(shares(window), "50% (1/2)|50|100% (1/1)|100");
        click(window, "Cmd");
    });
    YQ_Statistika::run(nullptr, bank.bank());
}

} // namespace
} // namespace zeb::test
