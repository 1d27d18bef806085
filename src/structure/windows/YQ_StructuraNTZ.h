#pragma once

#include "structure/windows/StructureMenus.h"
#include "ui/windows/Window.h"

class QLabel;

namespace zeb {

class CommentStrip;
class EditableTree;
class NodeItemPanel;

/// The structure editor: the tree of topics beside the items under its selected node, which is always the
/// bank's current node.
class YQ_StructuraNTZ : public ui::Window {
public:
    /// `bankRenamed` lets the main window, whose status bar stays in sight, show the new name at once.
    static void run(QWidget* parent, Bank& bank, std::function<void()> bankRenamed);

    void done(int result) override;

private:
    YQ_StructuraNTZ(QWidget* parent, Bank& bank, std::function<void()> bankRenamed);

    void build();
    void connectControls();
    void firstShown() override;

    /// Runs a command once the open edits are stored.
    void command(const std::function<void()>& work);
    bool commitEdits();

    void FullTree();
    void NodeClick(NodeId node);
    void makeCurrent(NodeId node);
    /// makeCurrent without reading the node's items.
    void selectNode(NodeId node);
    void showPath(NodeId node);
    void FillLstTZ();
    void EnableMenus();

    void DoLevelMenu(int level, NodeCommand command);
    /// Whether the parent's items are read again, or left unread, or stay as the list shows them.
    enum class ItemsOfParent { Read, LeftUnread, Shown };
    void addNode(int level);
    /// `listed` is for a node left without a name.
    void nameNewNode(NodeId unsaved, const QString& name, ItemsOfParent listed);
    void renameNode();
    void deleteNode();
    /// Selects the parent of the node and makes it current.
    void removeFromTree(NodeId node, ItemsOfParent items);
    void EditComment();

    void runItemCommand(NodeItemCommand command);
    void deleteItem(ItemId id);
    void refileItems(const std::vector<ItemId>& items, NodeId node);

    /// Shows another of our windows, and then reads the bank anew.
    void visit(const std::function<void()>& showWindow);

    Bank& m_bank;
    std::function<void()> m_bankRenamed;
    int StructureDepth = 0;

    StructureMenus* m_menus;
    CommentStrip* PctComment;
    EditableTree* trvNTZ;
    NodeItemPanel* PctTZ;
    std::array<QLabel*, kLevelCount> m_pathPanels{};
};

} // namespace zeb
