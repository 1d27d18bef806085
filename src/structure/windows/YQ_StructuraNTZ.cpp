/*
 * Keeps a tree, a comment strip, an item list and the menus in step with one current node,
 * m_bank.CurrentNodeIds. A newly selected node goes through NodeClick and makeCurrent, which show
 * its comment, read its items and set the menus. Work asked for by the menus, the list or a drop
 * goes through command, which first stores an open name or comment and gives up if that fails.
 * Renames, deletions and comments reach the bank before the tree, so a refusal leaves the tree as
 * it was. Other windows open through visit, which then rebuilds the tree.
 */
#include "structure/windows/YQ_StructuraNTZ.h"

#include "authoring/windows/Wizard.h"
#include "base/Text.h"
#include "store/ItemForm.h"
#include "store/Items.h"
#include "store/windows/YQ_CreateNTZ.h"
#include "structure/NodeEditing.h"
#include "structure/windows/CommentStrip.h"
#include "structure/windows/EditableTree.h"
#include "structure/windows/NodeItemPanel.h"
#include "testing/windows/Trial.h"
#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Prompts.h"

#include <QStatusBar>

#include <limits>

namespace zeb {
namespace {

/// The own id of a new node until it has a name, and with it a row.
constexpr int kUnsavedId = std::numeric_limits<int>::min();

} // namespace

// bankRenamed must hold a callable. It is called unchecked, and an empty std::function would
// throw. It also runs after each visit, whether or not the name has changed.
void YQ_StructuraNTZ::run(QWidget* parent, Bank& bank, std::function<void()> bankRenamed)
{
    YQ_StructuraNTZ(parent, bank, std::move(bankRenamed)).exec();
}

YQ_StructuraNTZ::YQ_StructuraNTZ(QWidget* parent, Bank& bank, std::function<void()> bankRenamed)
    : Window(parent, "YQ_StructuraNTZ", "Структура Накопителя ТЗ"), m_bank(bank),
      m_bankRenamed(std::move(bankRenamed)), PctComment(new CommentStrip), trvNTZ(new EditableTree),
      PctTZ(new NodeItemPanel)
{
    // Exit needs no command around it, because accept ends in done, which commits the open edits
    // itself.
    m_menus = new StructureMenus(
        {.properties = [this] { command([&] { visit([&] { YQ_CreateNTZ::edit(this, m_bank); }); }); },
         .node = [this](int level, NodeCommand chosen) { command([&] { DoLevelMenu(level, chosen); }); },
         .item = [this](NodeItemCommand chosen) { command([&] { runItemCommand(chosen); }); },
         .exit = [this] { accept(); }});
    build();
    connectControls();
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    coverMainWindow(1.2);
}

void YQ_StructuraNTZ::build()
{
    ui::setBackColor(this, ui::kTitleBlue);

    auto* sbrDB = ui::named<QStatusBar>("sbrDB");
    ui::setBackColor(sbrDB, ui::kDialogGrey);
    sbrDB->setSizeGripEnabled(false);
    for (int level = 1; level <= kLevelCount; ++level) {
        QLabel* panel = m_pathPanels[level - 1] = ui::label(ui::indexed("Panels", level));
        panel->setFrameShape(QFrame::StyledPanel);
        // Ignoring the text width lets the equal stretches divide the bar evenly, so a long name
        // cannot push the other panels aside.
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        sbrDB->addPermanentWidget(panel, 1);
    }

    // Thousandths of the width.
    QBoxLayout* middle = ui::row({{trvNTZ, 550}, ui::stretch(2), {PctTZ, 435}, ui::stretch(13)});
    setLayout(ui::tight(ui::column({PctComment, {ui::tight(middle), 1}, sbrDB})));
    // layout() is null until setLayout has run, so the menu bar comes after it.
    layout()->setMenuBar(m_menus);
    trvNTZ->setFocus();
}

void YQ_StructuraNTZ::connectControls()
{
    trvNTZ->setOtherEdits([this] { return PctComment->commit(); });
    ui::onSignal(trvNTZ, &EditableTree::nodeSelected, this, [this](NodeId node) { NodeClick(node); });
    // makeCurrent does not touch the path panels, so after a rebuild or a newly added node a click
    // brings them up to date.
    ui::onSignal(trvNTZ, &EditableTree::clicked, this, [this] { showPath(trvNTZ->selectedNode()); });
    // A click on the node whose items could not be read tries again. The press that selects a node has
    // read them already, and told the author if that failed.
    ui::onSignal(trvNTZ, &EditableTree::selectedNodeClicked, this, [this] {
        if (PctTZ->showsNothing())
            FillLstTZ();
    });
    connect(trvNTZ, &EditableTree::renameRequested, this, [this] { command([&] { renameNode(); }); });
    connect(trvNTZ, &EditableTree::menuRequested, this,
            [this](NodeId node, QPoint place) { m_menus->popUpNodeMenu(node.level(), place); });
    connect(trvNTZ, &EditableTree::itemsDropped, this, [this](const std::vector<ItemId>& items, NodeId node) {
        command([&] { refileItems(items, node); });
    });

    connect(PctComment, &CommentStrip::editRequested, this, [this] { command([&] { EditComment(); }); });
    connect(PctComment, &CommentStrip::editEnded, this, [this] { trvNTZ->setFocus(); });

    // A drag may have scrolled the current node out of sight.
    connect(&PctTZ->list(), &NodeItemList::dragAbandoned, this,
            [this] { trvNTZ->scrollTo(trvNTZ->currentIndex()); });
    connect(&PctTZ->list(), &NodeItemList::menuRequested, m_menus, &StructureMenus::popUpItemMenu);
    connect(&PctTZ->list(), &NodeItemList::commandRequested, this,
            [this](NodeItemCommand chosen) { command([&] { runItemCommand(chosen); }); });
}

void YQ_StructuraNTZ::firstShown()
{
    FullTree();
}

// accept and reject both end here, so the window stays open while an edit cannot be stored.
void YQ_StructuraNTZ::done(int result)
{
    if (commitEdits())
        Window::done(result);
}

void YQ_StructuraNTZ::command(const std::function<void()>& work)
{
    if (commitEdits())
        ui::runCommand(this, work);
}

bool YQ_StructuraNTZ::commitEdits()
{
    // The name goes first, and if it is refused the comment is not tried.
    return trvNTZ->commitName() && PctComment->commit();
}

void YQ_StructuraNTZ::FullTree()
{
    // Read before anything is changed: if this throws, the old tree and menus stay.
    const Structure structure = readStructure(m_bank);
    // Has to be set before makeCurrent, which reaches EnableMenus and its use of the depth.
    StructureDepth = structure.depth;
    m_menus->setLevelNames(structure.levelNames);
    {
        // Filling the tree must not run NodeClick for a selection the user did not make. The block
        // ends before makeCurrent selects the root.
        const QSignalBlocker notAClick(trvNTZ);
        trvNTZ->showStructure(structure);
    }
    makeCurrent({});
    trvNTZ->setFocus();
}

void YQ_StructuraNTZ::NodeClick(NodeId node)
{
    // Must come before makeCurrent, which replaces the strip's text with the new node's comment.
    PctComment->commit();
    showPath(node);
    makeCurrent(node);
}

void YQ_StructuraNTZ::makeCurrent(NodeId node)
{
    selectNode(node);
    FillLstTZ();
}

// The tree's selection, the bank's current node and the comment shown change together here. The
// list still holds the former node's items, so callers have to deal with it and the menus.
void YQ_StructuraNTZ::selectNode(NodeId node)
{
    trvNTZ->selectQuietly(node);
    m_bank.CurrentNodeIds = node;
    PctComment->setText(trvNTZ->nodes().commentOf(node));
}

// For a node of level 2 the first two panels show its ancestor of level 1 and the node itself, and
// the panels below are emptied.
void YQ_StructuraNTZ::showPath(NodeId node)
{
    for (int level = 1; level <= kLevelCount; ++level)
        m_pathPanels[level - 1]->setText(
            level <= node.level() ? trvNTZ->nodes().indexOf(node.ancestor(level)).data().toString() : "");
}

void YQ_StructuraNTZ::FillLstTZ()
{
    // A list that could not be read shows no figures, rather than another node's or a count of none, and
    // the failure goes on to the command that wanted it.
    try {
        const ui::BusyPointer busy; // it is brief, and measurably slower on a worker thread
        PctTZ->showItems(readNodeItems(m_bank, m_bank.CurrentNodeIds, PctTZ->list().items().sortColumn()));
    } catch (const Failure&) {
        PctTZ->showNothing();
        // Follows showNothing, so that the menus see an empty list and turn off the commands that
        // need an item.
        EnableMenus();
        throw;
    }
    EnableMenus();
}

void YQ_StructuraNTZ::EnableMenus()
{
    const NodeId node = trvNTZ->selectedNode();
    // A node still being named has no row in the bank, so an empty level turns the commands off
    // until it has one.
    const bool naming = node.at(node.level()) == kUnsavedId;
    m_menus->EnableMenus({.level = naming ? std::nullopt : std::optional(node.level()),
                          .depth = StructureDepth,
                          .hasItems = PctTZ->list().items().rowCount() > 0,
                          .testFile = m_bank.isTestFile()});
}

// Only Add uses the level. The others act on the current node, which is of that level because
// EnableMenus turns their entries off in the other menus.
void YQ_StructuraNTZ::DoLevelMenu(int level, NodeCommand command)
{
    switch (command) {
    case NodeCommand::Add: return addNode(level);
    case NodeCommand::Delete: return deleteNode();
    case NodeCommand::Rename: return renameNode();
    case NodeCommand::Comment: return EditComment();
    }
}

void YQ_StructuraNTZ::addNode(int level)
{
    // With a node of level 1 selected, adding at level 2 gives that node itself as parent, and
    // adding at level 1 gives the root, so that the new node becomes a sibling.
    const NodeId parent = m_bank.CurrentNodeIds.ancestor(level - 1);
    // The list goes on showing the selected node's items: the parent's, unless a sibling is being added.
    const ItemsOfParent listed = parent == m_bank.CurrentNodeIds ? ItemsOfParent::Shown : ItemsOfParent::Read;
    // During naming the bank's current node is the parent, while the tree selects the provisional
    // row.
    m_bank.CurrentNodeIds = parent;
    const NodeId unsaved = parent.child(kUnsavedId);
    trvNTZ->nodes().insertNode(unsaved, {});
    trvNTZ->selectQuietly(unsaved);
    trvNTZ->editName([this, unsaved, listed](const QString& name) { nameNewNode(unsaved, name, listed); });
    PctComment->setText({});
    EnableMenus();
}

void YQ_StructuraNTZ::nameNewNode(NodeId unsaved, const QString& name, ItemsOfParent listed)
{
    // A node left without a name asks nothing of the bank, which another program may hold.
    if (isBlank(name))
        return removeFromTree(unsaved, listed);
    std::optional<NodeId> added;
    try {
        added = AddLevelNode(m_bank, unsaved.parent(), name);
    } catch (...) {
        // The command ends where the bank refused it, without asking again for the parent's items.
        removeFromTree(unsaved, ItemsOfParent::LeftUnread);
        throw;
    }
    // The bank gave no node: the provisional row goes, and the parent's items are read.
    if (!added)
        return removeFromTree(unsaved, ItemsOfParent::Read);

    StructureModel& nodes = trvNTZ->nodes();
    // The real row is added and selected before the provisional one is removed, so the selection
    // never rests on a row that disappears. The comment, which starts as the name, is set before
    // makeCurrent shows it.
    nodes.insertNode(*added, name);
    nodes.setComment(*added, name);
    trvNTZ->selectQuietly(*added);
    nodes.removeNode(unsaved);
    makeCurrent(*added);
    trvNTZ->setFocus();
}

void YQ_StructuraNTZ::renameNode()
{
    // The node is captured now, so the name goes to the node that was being edited even if another
    // has become current.
    trvNTZ->editName([this, node = m_bank.CurrentNodeIds](const QString& name) {
        trvNTZ->setFocus();
        // An unchanged name is not written, and one that SaveNodeLabel turns down leaves the tree
        // as it was.
        if (name == trvNTZ->nodes().nameOf(node) || !SaveNodeLabel(m_bank, node, name))
            return;
        trvNTZ->nodes().renameNode(node, name);
        trvNTZ->scrollTo(trvNTZ->currentIndex());
        // The root stands for the bank, so its new name has to reach the main window too.
        if (node.level() == 0)
            m_bankRenamed();
    });
}

void YQ_StructuraNTZ::deleteNode()
{
    const NodeId node = m_bank.CurrentNodeIds;
    const QString question = "Выбранный для удаления структурный элемент \r\n" +
                             trvNTZ->nodes().nameOf(node) + "\r\n содержит ТЗ\rПодтвердите удаление";
    // The question is asked only if the node or something below it holds items; otherwise the node
    // goes at once.
    if (subtreeHasItems(m_bank, node) && !ui::confirm(this, "Структура Теста", question))
        return;
    ui::whileBusy([&] { DeleteLevelNode(m_bank, node); });
    removeFromTree(node, ItemsOfParent::Read);
}

void YQ_StructuraNTZ::removeFromTree(NodeId node, ItemsOfParent items)
{
    const NodeId parent = node.parent();
    // The parent is selected first, so that removing the row does not leave the tree to choose
    // another selection.
    trvNTZ->selectQuietly(parent);
    trvNTZ->nodes().removeNode(node);
    if (items == ItemsOfParent::Read) {
        NodeClick(parent);
    } else {
        // These are the steps of NodeClick without the read. EnableMenus has to be called
        // separately, as it otherwise comes with FillLstTZ.
        showPath(parent);
        selectNode(parent);
        if (items == ItemsOfParent::LeftUnread)
            PctTZ->showNothing(); // until a click on the node reads them
        EnableMenus();
    }
    trvNTZ->setFocus();
}

void YQ_StructuraNTZ::EditComment()
{
    const NodeId node = m_bank.CurrentNodeIds;
    PctComment->edit(trvNTZ->nodes().commentOf(node), [this, node](const QString& comment) {
        // The bank comes first: if saving throws, the tree keeps the old comment.
        saveNodeComment(m_bank, node, comment);
        trvNTZ->nodes().setComment(node, comment);
    });
}

void YQ_StructuraNTZ::runItemCommand(NodeItemCommand command)
{
    // The list sends commands without going through a menu entry, so a disabled entry alone would
    // not stop them.
    if (!m_menus->offers(command))
        return;
    if (command == NodeItemCommand::Add)
        return visit([&] { enterNewItems(this, m_bank); });

    const std::optional<ItemId> id = PctTZ->list().singleOutItem();
    if (!id)
        return;
    if (command == NodeItemCommand::Play) {
        m_bank.CurrentIdTZ = *id;
        return visit([&] { PlayTZ(this, m_bank, *id); });
    }
    // Delete comes back here to have the list read again, whatever the answer was. So does an Edit
    // for which familyOf gives None, as no window opens for it.
    if (command == NodeItemCommand::Delete)
        deleteItem(*id);
    else if (familyOf(SetCurrentTZ(m_bank, *id).value_or(0)) != Family::None)
        return visit([&] { editItem(this, m_bank, *id); });
    trvNTZ->setFocus();
    FillLstTZ();
}

void YQ_StructuraNTZ::deleteItem(ItemId id)
{
    const auto answer = ui::showMessage(this, QMessageBox::Question, {}, "Подтвердите необходимость удаления",
                                        QMessageBox::Yes | QMessageBox::No);
    // Nothing is erased unless the answer is Yes and SetCurrentTZ has returned a value for the
    // item.
    if (answer == QMessageBox::Yes && SetCurrentTZ(m_bank, id))
        EraseTZ(m_bank, id);
}

void YQ_StructuraNTZ::refileItems(const std::vector<ItemId>& items, NodeId node)
{
    ui::whileBusy([&] { MoveSelectedTZ(m_bank, items, node); });
    // The receiving node becomes current, so the list shows the items where they now are.
    NodeClick(node);
}

void YQ_StructuraNTZ::visit(const std::function<void()>& showWindow)
{
    // A failure inside the window ends in this inner runCommand, so the command around visit goes
    // on to the lines below.
    const bool shown = ui::runCommand(this, showWindow);
    m_bank.CurrentNodeIds = trvNTZ->selectedNode(); // they must agree even if the rebuild fails
    m_bankRenamed();
    // A window that failed has changed nothing, and the author has been told why once.
    if (shown)
        FullTree();
}

} // namespace zeb
