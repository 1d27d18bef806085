#pragma once

#include "store/ItemTree.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <functional>
#include <memory>

namespace zeb {

/// How a tree draws its nodes. An item is always a green ball, or a red one while it is marked.
enum class NodePictures {
    ByLevel,    ///< the bank, and a folder for each level
    Alike,      ///< one folder for every node
    Squares,    ///< three balls for the root, an empty square for a node and a blue one for the target
    CheckBoxes, ///< empty, partly or wholly ticked by the marks below; ticked for the target
};

/// A bank's structure for every window that shows it, with or without the items as leaves. The root is the
/// one top row. The model holds a copy and never touches the bank.
class StructureModel : public QAbstractItemModel {
    Q_OBJECT

public:
    using ItemCaption = std::function<QString(const TreeItem&)>;

    explicit StructureModel(NodePictures pictures, QObject* parent = nullptr);
    ~StructureModel() override;

    /// Starts over with the nodes alone, in their order.
    void setStructure(const Structure& structure);

    /// Starts over, without marks or target. Under a node its items come before its nodes, but the root's
    /// children are sorted together by their text. Items of a node that is not there are left out.
    void setItemTree(ItemTree tree, ItemCaption caption);

    /// Invalid for a node that the tree does not have.
    QModelIndex indexOf(NodeId node) const;

    /// For an item, the node that it hangs under; the root for an invalid index.
    NodeId nodeAt(const QModelIndex& index) const;

    /// 0 for a node.
    ItemId itemAt(const QModelIndex& index) const;

    /// Empty for a node that the tree does not have.
    QString nameOf(NodeId node) const;
    QString commentOf(NodeId node) const;

    /// Marks an item, or a node with all below it; unmarks it if it is wholly marked.
    void toggleMark(const QModelIndex& index);

    /// By the identifiers of their nodes, then by their own.
    std::vector<ItemId> markedItems() const;

    /// Makes the node the one target; if it is the target already, leaves none.
    void toggleTarget(NodeId node);
    std::optional<NodeId> target() const { return m_target; }

    // For a tree of nodes that is sorted by name, and stays so. The node, or a new one's parent, is in it.
    void insertNode(NodeId node, const QString& name);
    void renameNode(NodeId node, const QString& name);
    void setComment(NodeId node, const QString& comment);
    void removeNode(NodeId node);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

signals:
    /// Marks or the target have changed. It stands in for dataChanged, which a view checks row by row.
    void picturesChanged();

private:
    enum class Mark { None, Partial, Whole };
    struct Branch;
    struct Entry;

    static Entry& entryAt(const QModelIndex& index);
    static Entry grow(const StructureNode& node, Branch& parent, ItemTree& tree);
    static void markSubtree(Entry& entry, Mark mark);
    static void collectMarked(const Branch& branch, std::vector<std::pair<NodeId, ItemId>>& marked);

    Branch* find(NodeId node) const;
    QModelIndex indexOf(const Branch& branch) const;
    QString textOf(const Entry& entry) const;
    QString pictureOf(const Entry& entry) const;
    int sortedRow(const Branch& parent, const QString& name) const;

    NodePictures m_pictures;
    ItemCaption m_caption;
    std::unique_ptr<Branch> m_top; ///< unseen; its one entry is the root
    std::optional<NodeId> m_target;
    mutable QHash<QString, QIcon> m_icons;
};

} // namespace zeb
