/*
 * Builds the editor's menu bar and decides which commands can run. Its entries carry copies of the
 * caller's handlers and pass them the level or command chosen, so the menus do no work of their
 * own. The constructor fills MnuStr; later calls find a menu there by its index and an entry by
 * the value of its command. EnableMenus stores the state that offers reads, so before the first
 * EnableMenus call no item command is offered.
 */
#include "structure/windows/StructureMenus.h"

#include "base/Text.h"
#include "ui/windows/Controls.h"

namespace zeb {
namespace {

constexpr int kLongestCaption = 20;

QString levelCaption(int level, const QString& name)
{
    if (name.isEmpty())
        return {};
    const QString caption = QString(level, u'I') + u'.' + name;
    return caption.size() > kLongestCaption ? caption.left(kLongestCaption - 1) + "..." : caption;
}

// Commands count from 1, positions from 0. Separators hold positions too, which is why
// NodeItemCommand goes up by two: Edit is 5 and sits at position 4, after two entries and two
// separators. Entries and enum values have to change together.
template <typename Command>
QAction* entryOf(const QMenu* menu, Command command)
{
    return menu->actions().at(static_cast<int>(command) - 1);
}

} // namespace

StructureMenus::StructureMenus(const Handlers& handlers)
{
    ui::addMenuEntry(addNamedMenu(BankMenu, "Накопитель ТЗ"), "MnuMore0", "Подробно", this,
                     handlers.properties);
    for (int level = 1; level <= kLevelCount; ++level)
        addLevelMenu(level, handlers);
    addItemMenu(handlers);
    ui::addMenuEntry(this, "MnuStr(5)", "Выход", this, handlers.exit);
}

void StructureMenus::addLevelMenu(int level, const Handlers& handlers)
{
    QMenu* menu = addNamedMenu(level, OrdinalText(level) + " уровень");
    const auto add = [&](NodeCommand command, const char* caption) {
        // The entry keeps its own copy of the handler, since the Handlers object need not outlive
        // the constructor call.
        ui::addMenuEntry(menu, ui::indexed(QString("MnuMore%1").arg(level), static_cast<int>(command)),
                         caption, this, [=, run = handlers.node] { run(level, command); });
    };
    add(NodeCommand::Add, "Добавить");
    add(NodeCommand::Delete, "Удалить");
    add(NodeCommand::Rename, "Переименовать");
    add(NodeCommand::Comment, "Комментарий");
}

void StructureMenus::addItemMenu(const Handlers& handlers)
{
    QMenu* menu = addNamedMenu(ItemMenu, "Тестовое задание");
    const auto add = [&](NodeItemCommand command, const char* caption) {
        const int index = static_cast<int>(command);
        // The separator takes the index just below its entry's: 2 before Delete, 4 before Edit.
        if (!menu->isEmpty())
            menu->addSeparator()->setObjectName(ui::indexed("MnuMoreTZ", index - 1));
        ui::addMenuEntry(menu, ui::indexed("MnuMoreTZ", index), caption, this,
                         [=, run = handlers.item] { run(command); });
    };
    add(NodeItemCommand::Add, "Добавить (F5)");
    add(NodeItemCommand::Delete, "Удалить (F8)");
    add(NodeItemCommand::Edit, "Изменить (F2)");
    add(NodeItemCommand::Play, "Просмотреть (Enter)");
}

QMenu* StructureMenus::addNamedMenu(int index, const QString& caption)
{
    MnuStr[index] = ui::addSubmenu(this, ui::indexed("MnuStr", index), caption);
    return MnuStr[index];
}

void StructureMenus::setLevelNames(const LevelNames& names)
{
    for (int level = 1; level <= kLevelCount; ++level)
        MnuStr[level]->setTitle(ui::literalCaption(levelCaption(level, names[level - 1])));
}

void StructureMenus::EnableMenus(const State& state)
{
    // Stored first, because offers reads it in the last loop.
    m_state = state;
    for (QAction* title : actions())
        title->setEnabled(state.level.has_value());

    // A level's menu works on a selected node of that level, and adds a child to one of the level above.
    // The entries of a menu that is off are off too, since it can still pop up.
    for (int level = 1; level <= kLevelCount; ++level) {
        // With depth 3 and a selected node of level 1, menu 1 is wholly on, menu 2 has only Add,
        // and menu 3 is off. An empty level equals no number, so both flags are then false.
        const bool own = level <= state.depth && state.level == level;
        const bool canAdd = own || (level <= state.depth && state.level == level - 1);
        MnuStr[level]->menuAction()->setEnabled(canAdd);
        for (QAction* entry : MnuStr[level]->actions())
            entry->setEnabled(entry == entryOf(MnuStr[level], NodeCommand::Add) ? canAdd : own);
    }

    using enum NodeItemCommand;
    for (const NodeItemCommand command : {Add, Delete, Edit, Play})
        entryOf(MnuStr[ItemMenu], command)->setEnabled(offers(command));
}

bool StructureMenus::offers(NodeItemCommand command) const
{
    // A test file rules out Add and Edit but still allows Delete and Play.
    const bool authoring = command == NodeItemCommand::Add || command == NodeItemCommand::Edit;
    const bool needsItem = command != NodeItemCommand::Add;
    return m_state.level && !(authoring && m_state.testFile) && (!needsItem || m_state.hasItems);
}

void StructureMenus::popUpNodeMenu(int level, QPoint place)
{
    MnuStr[level]->popup(place);
}

void StructureMenus::popUpItemMenu(bool onRow, QPoint place)
{
    QMenu* menu = MnuStr[ItemMenu];
    // Separators are hidden with the other entries. A later pop-up over a row shows them all
    // again.
    for (QAction* entry : menu->actions())
        entry->setVisible(onRow || entry == entryOf(menu, NodeItemCommand::Add));
    menu->popup(place);
}

} // namespace zeb
