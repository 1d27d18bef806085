/*
 * These tests build small banks, load them into the structure tree's model and view, and compare
 * what comes out. A bank passes through a read function into a snapshot, which is given to the
 * model or view; later changes go straight to the model. The model is flattened to one line of
 * text, so one comparison covers names, order and nesting at once. A fatal model tester watches
 * the two model tests, so a wrong row signal fails them even where the final outline is right.
 */
#include "store/windows/StructureView.h"

#include "support/TestBank.h"
#include "support/User.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace zeb::test {
namespace {

using testing::ElementsAre;

/// "a(b c)" for a row with two below it.
QString outline(const QAbstractItemModel& model, const QModelIndex& index)
{
    QStringList below;
    for (int row = 0; row < model.rowCount(index); ++row)
        below << outline(model, model.index(row, 0, index));
    // A leaf adds no brackets, so "а(б)" has one row below it and "а б" inside brackets means two
    // siblings.
    return index.data().toString() + (below.isEmpty() ? "" : u'(' + below.join(u' ') + u')');
}

QString outline(const StructureModel& model)
{
    return outline(model, model.indexOf(NodeId()));
}

QString nameOnly(const TreeItem& item)
{
    return item.name;
}

TEST(StructureModel, SortsOnlyTheRootsChildrenAndMarksBySubtree)
{
    TestBank file(FileKind::TestFile);
    const NodeId optics = file.addNode({}, "Оптика");
    const NodeId lenses = file.addNode(optics, "Линзы");
    file.addNode(optics, "Волны");
    file.addNode({}, "атом");
    const ItemId inLenses = file.addItem({.node = lenses, .name = "фокус"});
    const ItemId inOptics = file.addItem({.node = optics, .name = "я"});
    const ItemId inRoot = file.addItem({.name = "Масса"});
    // This item's node does not exist in the bank; the expected outline has no trace of it.
    file.addItem({.node = {77, 0, 0}, .name = "без узла"});
    updateIdentity(file.bank(), {{"level2", ""}});

    StructureModel model(NodePictures::CheckBoxes);
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setItemTree(readItemTree(file.bank()), nameOnly);
    // Under the root, nodes and items are sorted together and without regard to case. Inside
    // «Оптика» the item comes first and the nodes keep the order they were added in, «Линзы»
    // before «Волны».
    EXPECT_EQ(outline(model), "Физика(атом Масса Оптика(я Линзы(фокус) Волны))");

    const QModelIndex root = model.indexOf(NodeId());
    model.toggleMark(model.indexOf(lenses));
    EXPECT_THAT(model.markedItems(), ElementsAre(inLenses));
    model.toggleMark(root);
    // Marked items come in the order of the rows, not in the order they were added, which was
    // inLenses first.
    EXPECT_THAT(model.markedItems(), ElementsAre(inRoot, inOptics, inLenses));
    // Row 1 is «Масса». Clearing and restoring this one mark has to leave the root counted as
    // fully marked, or the next toggle would mark everything instead of clearing it.
    model.toggleMark(model.index(1, 0, root));
    model.toggleMark(model.index(1, 0, root));
    model.toggleMark(root);
    EXPECT_THAT(model.markedItems(), ElementsAre());
}

TEST(StructureModel, StaysSortedWhileItIsEdited)
{
    TestBank file;
    const NodeId b = file.addNode({}, "б");
    const NodeId d = file.addNode({}, "д");
    StructureModel model(NodePictures::ByLevel);
    const QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setStructure(readStructure(file.bank()));

    model.insertNode({9, 0, 0}, "Г");
    model.insertNode(b.child(1), "под");
    // The renamed node goes from the first place to the last and has to take its child along.
    model.renameNode(b, "ё");
    EXPECT_EQ(outline(model), "Физика(Г д ё(под))");
    model.renameNode(d, "а");
    model.renameNode({}, "Химия");
    model.removeNode({9, 0, 0});
    EXPECT_EQ(outline(model), "Химия(а ё(под))");
}

TEST(StructureView, TellsPictureClicksFromCtrlClicksAndKeepsItsSelection)
{
    TestBank file;
    const NodeId node = file.addNode({}, "Оптика");
    StructureView view("tree", NodePictures::CheckBoxes);
    // The node asked for does not exist, so its parent is selected instead.
    view.showStructure(readStructure(file.bank()), node.child(5));
    show(view);
    EXPECT_EQ(view.selectedNode(), node);

    QStringList heard;
    QObject::connect(&view, &StructureView::pictureClicked, [&] { heard << "picture"; });
    QObject::connect(&view, &StructureView::ctrlClicked, [&] { heard << "ctrl"; });
    const QPoint picture = view.pictureRect(view.currentIndex()).center();
    const QPoint text = picture + QPoint(30, 0);
    QTest::mouseClick(view.viewport(), Qt::RightButton, {}, picture);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, text);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, text);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, text);
    // This lands below the last row, and the selection must survive it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, text + QPoint(0, 100));
    EXPECT_THAT(heard, ElementsAre("picture", "ctrl"));
    EXPECT_TRUE(view.selectionModel()->isSelected(view.nodes().indexOf(node)));
}

} // namespace
} // namespace zeb::test
