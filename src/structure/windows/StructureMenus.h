#pragma once

#include "store/Identity.h"
#include "ui/windows/Menus.h"

#include <functional>

namespace zeb {

/// The values are the indexes of the entries in their menus.
enum class NodeCommand { Add = 1, Delete, Rename, Comment };
enum class NodeItemCommand { Add = 1, Delete = 3, Edit = 5, Play = 7 };

/// The structure editor's menus, which also pop up over its tree and its list.
class StructureMenus : public ui::MenuBar {
public:
    struct Handlers {
        std::function<void()> properties;
        std::function<void(int level, NodeCommand)> node;
        std::function<void(NodeItemCommand)> item;
        std::function<void()> exit;
    };

    /// What the enabling of the commands depends on.
    struct State {
        std::optional<int> level; ///< of the selected node; nothing while a new node is being named
        int depth = 0;
        bool hasItems = false;
        bool testFile = false;
    };

    explicit StructureMenus(const Handlers& handlers);

    void setLevelNames(const LevelNames& names);
    void EnableMenus(const State& state);

    /// Whether the command may run, even while its entry is hidden.
    bool offers(NodeItemCommand command) const;

    /// The menu of a level; level 0 has the bank's.
    void popUpNodeMenu(int level, QPoint place);

    /// Beside the rows only adding is offered. The menu bar shows the same until the next pop-up.
    void popUpItemMenu(bool onRow, QPoint place);

private:
    enum Menu { BankMenu = 0, ItemMenu = 4, MenuCount };

    void addLevelMenu(int level, const Handlers& handlers);
    void addItemMenu(const Handlers& handlers);
    QMenu* addNamedMenu(int index, const QString& caption);

    std::array<QMenu*, MenuCount> MnuStr{};
    State m_state;
};

} // namespace zeb
