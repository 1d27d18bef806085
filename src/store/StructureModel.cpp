/*
 * Presents a bank's structure, with or without its items, as a tree model for Qt views, with marks
 * on the rows and one optional target node. A hidden branch, m_top, holds the bank's row, which
 * holds everything else. An index carries the branch that contains its row, so each branch caches
 * its own position, and every change of entries has to renumber before the end signal lets the
 * views ask again. Branches live on the heap and keep their address when entries move, which keeps
 * parent pointers and indexes usable.
 */
#include "store/StructureModel.h"

#include "base/Collation.h"
#include "base/Text.h"
#include "ui/Look.h"

#include <algorithm>

namespace zeb {

/// A row of the tree: a node if it has a branch, else an item. An index points to the branch that holds it.
struct StructureModel::Entry {
    std::unique_ptr<Branch> branch;
    TreeItem item;
    // For a node this is derived from the rows below it when one of them is toggled.
    Mark mark = Mark::None;
};

struct StructureModel::Branch {
    NodeId id;
    QString name;
    QString comment;
    // Null only in m_top, which is how indexOf recognises it.
    Branch* parent = nullptr;
    // The position in parent->entries, kept so that indexOf needs no search.
    int row = 0;
    std::vector<Entry> entries;

    void renumber()
    {
        for (int i = 0; i < std::ssize(entries); ++i) {
            if (entries[i].branch)
                entries[i].branch->row = i;
        }
    }
};

StructureModel::StructureModel(NodePictures pictures, QObject* parent)
    : QAbstractItemModel(parent), m_pictures(pictures), m_top(std::make_unique<Branch>())
{
}

// Defined here because destroying m_top needs the complete Branch, which this file alone defines.
StructureModel::~StructureModel() = default;

void StructureModel::setStructure(const Structure& structure)
{
    // Without items textOf never reaches the caption, so a null one is enough.
    setItemTree({structure, {}}, nullptr);
}

void StructureModel::setItemTree(ItemTree tree, ItemCaption caption)
{
    beginResetModel();
    m_caption = std::move(caption);
    m_target.reset();
    m_top->entries.clear();
    Branch& root = *m_top->entries.emplace_back(grow(tree.structure.root, *m_top, tree)).branch;
    // The caption is already stored at this point, since textOf needs it for items. Only the rows
    // directly under the bank are sorted, nodes and items together; deeper ones keep the order in
    // which grow placed them. Sorting moves nodes, hence the second numbering.
    if (m_caption) {
        sortByName(root.entries, [this](const Entry& entry) { return textOf(entry); });
        root.renumber();
    }
    endResetModel();
}

// Puts a node's items before its child nodes. The items are moved out of `tree`, which is used up
// by this. The children receive the address of the new branch, which stays the same when the
// unique_ptr is returned.
StructureModel::Entry StructureModel::grow(const StructureNode& node, Branch& parent, ItemTree& tree)
{
    auto branch = std::make_unique<Branch>(Branch{node.id, node.name, node.comment, &parent, 0, {}});
    std::vector<TreeItem> items = std::move(tree.items[node.id]);
    branch->entries.reserve(items.size() + node.children.size());
    for (TreeItem& item : items)
        branch->entries.push_back({nullptr, std::move(item)});
    for (const StructureNode& child : node.children)
        branch->entries.push_back(grow(child, *branch, tree));
    branch->renumber();
    return {std::move(branch), {}};
}

// Needs a valid index of this model whose row still exists; nothing is checked here.
StructureModel::Entry& StructureModel::entryAt(const QModelIndex& index)
{
    return static_cast<Branch*>(index.internalPointer())->entries[index.row()];
}

// Starts above the bank, so level 0 finds the bank's own branch and each further level goes one
// step down. Gives null as soon as an ancestor is absent.
StructureModel::Branch* StructureModel::find(NodeId node) const
{
    Branch* branch = m_top.get();
    for (int level = 0; level <= node.level(); ++level) {
        const auto next = std::ranges::find_if(branch->entries, [&](const Entry& entry) {
            return entry.branch && entry.branch->id == node.ancestor(level);
        });
        if (next == branch->entries.end())
            return nullptr;
        branch = next->branch.get();
    }
    return branch;
}

// m_top yields the invalid index, which is Qt's parent of top-level rows.
QModelIndex StructureModel::indexOf(const Branch& branch) const
{
    return branch.parent ? createIndex(branch.row, 0, branch.parent) : QModelIndex();
}

QModelIndex StructureModel::indexOf(NodeId node) const
{
    const Branch* branch = find(node);
    return branch ? indexOf(*branch) : QModelIndex();
}

NodeId StructureModel::nodeAt(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const Entry& entry = entryAt(index);
    // An item answers with the node that holds it; the parent of an item is always a branch, so
    // this goes up one step at most.
    return entry.branch ? entry.branch->id : nodeAt(index.parent());
}

ItemId StructureModel::itemAt(const QModelIndex& index) const
{
    return index.isValid() ? entryAt(index).item.id : 0;
}

QString StructureModel::nameOf(NodeId node) const
{
    const Branch* branch = find(node);
    return branch ? branch->name : QString();
}

QString StructureModel::commentOf(NodeId node) const
{
    const Branch* branch = find(node);
    return branch ? branch->comment : QString();
}

void StructureModel::toggleMark(const QModelIndex& index)
{
    Entry& toggled = entryAt(index);
    // A partly marked node becomes wholly marked; only a whole one is cleared.
    markSubtree(toggled, toggled.mark == Mark::Whole ? Mark::None : Mark::Whole);
    // Goes from the bottom up, because each node is judged by marks that the previous step has
    // just set. With three items, marking two makes the node Partial, and marking the third makes
    // it Whole. front() exists, since the row below was reached through this node.
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        Entry& node = entryAt(above);
        const Mark first = node.branch->entries.front().mark;
        const bool alike = std::ranges::all_of(node.branch->entries,
                                               [&](const Entry& entry) { return entry.mark == first; });
        node.mark = alike ? first : Mark::Partial;
    }
    emit picturesChanged();
}

void StructureModel::markSubtree(Entry& entry, Mark mark)
{
    entry.mark = mark;
    if (entry.branch) {
        for (Entry& below : entry.branch->entries)
            markSubtree(below, mark);
    }
}

std::vector<ItemId> StructureModel::markedItems() const
{
    std::vector<std::pair<NodeId, ItemId>> marked;
    collectMarked(*m_top, marked);
    // Sorting by node and then by item id makes the result independent of the order in which the
    // rows are shown.
    std::ranges::sort(marked);
    std::vector<ItemId> ids(marked.size());
    std::ranges::transform(marked, ids.begin(), &std::pair<NodeId, ItemId>::second);
    return ids;
}

void StructureModel::collectMarked(const Branch& branch, std::vector<std::pair<NodeId, ItemId>>& marked)
{
    for (const Entry& entry : branch.entries) {
        // A node's own mark adds nothing: only its items are collected, so an empty marked node
        // yields none.
        if (entry.branch)
            collectMarked(*entry.branch, marked);
        else if (entry.mark == Mark::Whole)
            marked.emplace_back(branch.id, entry.item.id);
    }
}

void StructureModel::toggleTarget(NodeId node)
{
    m_target = m_target == node ? std::nullopt : std::optional(node);
    emit picturesChanged();
}

/// The row before which a node of that name belongs among the present ones.
int StructureModel::sortedRow(const Branch& parent, const QString& name) const
{
    const int count = static_cast<int>(parent.entries.size());
    // Sorts the present texts together with the new name, which has the index `count`. With "А"
    // and "В" present, "Б" gives the order 0, 2, 1, and index 2 stands at position 1, the row
    // wanted.
    const std::vector<int> order =
        russianOrder(count + 1, [&](int i) { return i < count ? textOf(parent.entries[i]) : name; });
    return static_cast<int>(std::ranges::find(order, count) - order.begin());
}

// The parent has to be in the tree already. The new node starts unmarked and without a comment,
// and the marks above it are not recomputed.
void StructureModel::insertNode(NodeId node, const QString& name)
{
    Branch& parent = *find(node.parent());
    const int row = sortedRow(parent, name);
    beginInsertRows(indexOf(parent), row, row);
    parent.entries.insert(parent.entries.begin() + row,
                          Entry{std::make_unique<Branch>(Branch{node, name, {}, &parent, row, {}}), {}});
    parent.renumber();
    endInsertRows();
}

void StructureModel::renameNode(NodeId node, const QString& name)
{
    Branch& branch = *find(node);
    Branch& parent = *branch.parent;
    const int from = branch.row;
    // Found while the node still has its old name and place, so the row counts among the present
    // rows, as beginMoveRows expects of its destination.
    const int before = sortedRow(parent, name);
    branch.name = name;
    // Qt returns false when the destination is the row itself or the one after it; then nothing
    // moves, and only the new text is announced below.
    if (beginMoveRows(indexOf(parent), from, from, indexOf(parent), before)) {
        const auto at = [&](int row) { return parent.entries.begin() + row; };
        // With rows A, B, C, D, renaming D to "A2" gives before = 1, and the rotation yields A, D,
        // B, C. Renaming A to "C2" gives before = 3 and yields B, C, A, D, so the node lands at
        // row 2.
        if (before < from)
            std::rotate(at(before), at(from), at(from + 1));
        else
            std::rotate(at(from), at(from + 1), at(before));
        parent.renumber();
        endMoveRows();
    }
    emit dataChanged(indexOf(branch), indexOf(branch));
}

void StructureModel::setComment(NodeId node, const QString& comment)
{
    // No signal is needed, as data() does not show the comment. The node has to exist.
    find(node)->comment = comment;
}

void StructureModel::removeNode(NodeId node)
{
    const int row = find(node)->row;
    Branch& parent = *find(node.parent());
    beginRemoveRows(indexOf(parent), row, row);
    // Destroys the whole subtree, so pointers to its branches end here.
    parent.entries.erase(parent.entries.begin() + row);
    parent.renumber();
    endRemoveRows();
}

QModelIndex StructureModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex() asks rowCount(), which is 0 for an item, so the parent used below always has a
    // branch.
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, parent.isValid() ? entryAt(parent).branch.get() : m_top.get());
}

QModelIndex StructureModel::parent(const QModelIndex& index) const
{
    // The pointer in an index is the branch holding the row, which is the parent itself.
    return index.isValid() ? indexOf(*static_cast<const Branch*>(index.internalPointer())) : QModelIndex();
}

int StructureModel::rowCount(const QModelIndex& parent) const
{
    const Branch* branch = parent.isValid() ? entryAt(parent).branch.get() : m_top.get();
    return branch ? static_cast<int>(branch->entries.size()) : 0;
}

int StructureModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StructureModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return inOneLine(textOf(entryAt(index)));
    if (role != Qt::DecorationRole)
        return {};
    const QString picture = pictureOf(entryAt(index));
    // Each picture is loaded once and then shared by all rows that show it.
    if (!m_icons.contains(picture))
        m_icons.insert(picture, ui::icon(picture));
    return m_icons.value(picture);
}

QString StructureModel::textOf(const Entry& entry) const
{
    return entry.branch ? entry.branch->name : m_caption(entry.item);
}

QString StructureModel::pictureOf(const Entry& entry) const
{
    if (!entry.branch)
        return entry.mark == Mark::Whole ? "item-marked" : "item";

    const int level = entry.branch->id.level();
    // With no target set the comparison is false for every node.
    const bool isTarget = entry.branch->id == m_target;
    switch (m_pictures) {
    case NodePictures::ByLevel: return level == 0 ? "node-bank" : QString("node-level%1").arg(level);
    case NodePictures::Alike: return "node-folder";
    case NodePictures::Squares:
        return isTarget ? "node-receiver" : level == 0 ? "node-root" : "node-unchecked";
    case NodePictures::CheckBoxes: break;
    }
    // Reached only with CheckBoxes: the target looks checked whatever its mark.
    if (isTarget || entry.mark == Mark::Whole)
        return "node-checked";
    return entry.mark == Mark::Partial ? "node-partial" : "node-unchecked";
}

} // namespace zeb
