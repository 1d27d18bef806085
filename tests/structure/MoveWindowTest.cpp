/*
 * Drives the modal move window with mouse clicks on a temporary bank, then checks the stored rows
 * and the state of the tree. Each test gives its script to a User before it calls
 * YQ_ReplaceTZ::run, because the script acts while run has the window open. An item's row is found
 * by its displayed text, the name followed by the id in braces.
 */
#include "store/windows/StructureView.h"
#include "structure/windows/YQ_ReplaceTZ.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QTest>

namespace zeb::test {
namespace {

using testing::ElementsAre;

// The row is scrolled into view before its rectangle is read, so that the point can be clicked in
// the viewport. A missing text throws, and the User reports that as a test failure.
QPoint placeOf(StructureView& tree, const QString& text)
{
    const QModelIndex root = tree.nodes().indexOf(NodeId());
    const QModelIndexList found =
        tree.nodes().match(root, Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::logic_error(("No row " + text).toStdString());
    tree.scrollTo(found.first());
    return tree.pictureRect(found.first()).center();
}

TEST(MoveWindow, FilesTheMarkedItemsUnderTheTargetOrTheRoot)
{
    TestBank file;
    const NodeId optics = file.addNode({}, "Оптика");
    const NodeId lenses = file.addNode(optics, "Линзы");
    file.addItem({.node = optics, .name = "а"});
    file.addItem({.name = "б"});
    file.addItem({.node = lenses, .fields = {{"nameTZ", std::nullopt}}});
    const auto filing = [&] { return file.rows("SELECT id1, id2, id3 FROM TestZad"); };

    User user;
    user.expectWindow("YQ_ReplaceTZ", [&](QWidget& window) {
        auto& tree = child<StructureView>(window, "TrvTest");
        const auto mark = [&](const QStringList& texts) {
            for (const QString& text : texts)
                QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, placeOf(tree, text));
        };

        mark({"а {1}", "б {2}", "Оптика", "Линзы", "Физика"});
        // SQLite refuses writes while query_only is on, so this Move has to end in a message. The
        // next Move comes without new clicks, so the marks must outlive the failure: all three
        // items then read 1|1|0, the ids of Оптика and Линзы.
        file.database().execute("PRAGMA query_only = 1");
        user.expectMessage("");
        click(window, "Move");
        file.database().execute("PRAGMA query_only = 0");
        click(window, "Move");
        EXPECT_THAT(filing(), ElementsAre("1|1|0", "1|1|0", "1|1|0"));
        EXPECT_FALSE(tree.isExpanded(tree.nodes().indexOf(optics)));
        EXPECT_EQ(tree.nodes().rowCount(tree.nodes().indexOf(lenses)), 3);
        EXPECT_EQ(tree.nodes().target(), std::nullopt);

        // A second click takes a mark back. Item 1 and Оптика are clicked twice, so item 3 is
        // moved with no target: it goes to the root as 0|0|0, and the other two rows stay.
        mark({" {3}", "а {1}", "а {1}", "Оптика", "Оптика"});
        click(window, "Move");
        EXPECT_THAT(filing(), ElementsAre("1|1|0", "1|1|0", "0|0|0"));

        for (const bool shown : {true, false}) {
            click(window, "Help");
            EXPECT_EQ(isVisible(window, "Label1"), shown);
        }
        click(window, "Exit");
    });
    YQ_ReplaceTZ::run(nullptr, file.bank());
}

TEST(MoveWindow, ADoubleClickPlaysAnItemExceptInATestFile)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        const ItemId id = file.addItem({.name = "Закон"});
        User user;
        user.expectWindow("YQ_ReplaceTZ", [&](QWidget& window) {
            if (kind == FileKind::Bank) {
                // A test file gets no such expectation, so a window opened there by the double
                // click would fail as unexpected.
                user.expectWindow("ZEB_Test", [&](QWidget& trial) {
                    user.expectMessage("прервать тест");
                    trial.close();
                });
            }
            auto& tree = child<StructureView>(window, "TrvTest");
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, placeOf(tree, "Закон {1}"));
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, placeOf(tree, "Закон {1}"));
            window.close();
        });
        YQ_ReplaceTZ::run(nullptr, file.bank());
        EXPECT_EQ(file.bank().CurrentIdTZ, id);
    }
}

} // namespace
} // namespace zeb::test
