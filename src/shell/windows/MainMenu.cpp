/*
 * Builds the menu bar and the toolbar of the main window and passes their requests to two
 * handlers, one for commands and one for recent slots. Menus, entries and keys go through adopt,
 * which records each action with the condition under which it is enabled and connects its command,
 * if it has one. RefreshMainMenu later walks that record for the state it is given. The recent
 * entries are kept apart: they are shown or hidden by RefreshRecentMenu and carry a slot number
 * instead of a command.
 */
#include "shell/windows/MainMenu.h"

#include "ui/windows/Controls.h"
#include "ui/windows/Menus.h"

#include <algorithm>

namespace zeb {
namespace {

using enum MainCommand;

// The five slots take the numbers 11 to 15 in their object names; 16 is the separator below them
// and 17 the exit entry.
constexpr int kFirstRecentEntry = 11;

// Does nothing for a menu bar, where the cast gives null, nor for a menu that is still empty, so
// no menu begins with a separator.
void separate(QWidget* parent)
{
    if (auto* menu = qobject_cast<QMenu*>(parent); menu && !menu->isEmpty())
        menu->addSeparator();
}

} // namespace

MainMenu::MainMenu(QMainWindow& window, Handlers handlers) : m_window(window), m_handlers(std::move(handlers))
{
    // The bar must be in place first, since the methods below add to the window's menuBar(). Their
    // order is the order of the menus from left to right.
    m_window.setMenuBar(new ui::MenuBar);
    addFileMenu();
    addFillingMenu();
    addOtherMenus();
    addToolbar();
}

void MainMenu::RefreshMainMenu(State state)
{
    for (const auto& [action, when] : m_actions) {
        // With a test file open, Always and Open are enabled and BankOnly is not. Never meets none
        // of the three conditions and stays disabled in each state.
        action->setEnabled(when == When::Always || (when == When::Open && state != State::NoBank) ||
                           (when == When::BankOnly && state == State::Bank));
    }
}

void MainMenu::RefreshRecentMenu(const RecentNtz& recent)
{
    for (std::size_t slot = 0; slot < recent.size(); ++slot) {
        // Relies on addFileMenu having made one entry for each slot, in the same order. An empty
        // slot is hidden, not removed, so the slot numbers stay valid.
        m_recentEntries[slot]->setText(ui::literalCaption(recentCaption(recent[slot])));
        m_recentEntries[slot]->setVisible(!recent[slot].isEmpty());
    }
    // Must follow the loop, as it reads the visibility just set. With no recent paths this
    // separator disappears too, and only the one above the recent entries divides the exit from
    // the rest.
    m_recentSeparator->setVisible(std::ranges::any_of(m_recentEntries, &QAction::isVisible));
}

void MainMenu::addFileMenu()
{
    QMenu* file = addMenu(m_window.menuBar(), "MnuAll(1)", "Выбор НТЗ");
    addEntry(file, "MnuNTZvse(1)", "Новый ", New);
    addEntry(file, "MnuNTZvse(3)", "Открыть ", Open);

    // Disabled in every state, which keeps its entries out of reach. They have no command.
    QMenu* library = addMenu(file, "MnuNTZvse(5)", "Библиотека Тестов", When::Never);
    addEntry(library, "MnuBiblioNTZ(1)", "Открыть");
    // Added directly, because addEntry would put a separator above it.
    library->addAction(ui::action(&m_window, "MnuBiblioNTZ(2)", "Закрыть"));
    addEntry(library, "MnuBiblioNTZ(4)", "Просмотр");
    addEntry(library, "MnuBiblioNTZ(6)", "Поиск и Регистрация НТЗ");

    // A bare Open in this file is the command, while When::Open is the condition that some bank or
    // test file is open.
    addEntry(file, "MnuNTZvse(7)", "Сохранить как ...", SaveAs, When::Open);
    addEntry(file, "MnuNTZvse(9)", "Сжать БД", Compact, When::Open);

    file->addSeparator();
    for (int slot = 0; slot < static_cast<int>(std::tuple_size_v<RecentNtz>); ++slot) {
        // These entries bypass adopt and addEntry: their enabling does not depend on the state,
        // and they stand together without separators. The handler gets the slot, so the path is
        // looked up at the click and not when the menu is built.
        QAction* entry = ui::action(&m_window, ui::indexed("MnuNTZvse", kFirstRecentEntry + slot), {});
        QObject::connect(entry, &QAction::triggered, &m_window,
                         [this, slot] { m_handlers.openRecent(slot); });
        file->addAction(entry);
        m_recentEntries.push_back(entry);
    }
    addEntry(file, "MnuNTZvse(17)", "Выход", Exit);
    // Adding the exit entry has just put a separator above it, so the last two actions are that
    // separator and the exit. An entry added in between would make the index -2 miss it.
    m_recentSeparator = file->actions().end()[-2];
    m_recentSeparator->setObjectName("MnuNTZvse(16)");
}

void MainMenu::addFillingMenu()
{
    // The condition applies to the action that opens the menu. While it is disabled, the
    // conditions of the entries inside do not matter.
    QMenu* filling = addMenu(m_window.menuBar(), "MnuAll(2)", "Наполнение НТЗ", When::Open);
    addEntry(filling, "MnuTZvse(1)", "Структура Накопителя ТЗ", Structure, When::Open);

    QMenu* wizard = addMenu(filling, "MnuTZvse(3)", "Мастер Тестового Задания");
    addEntry(wizard, "MnuMTZ(1)", "Библиотека OLE-объектов", ObjectLibrary, When::BankOnly);
    addEntry(wizard, "MnuMTZ(3)", "Ввод нового ТЗ", NewItem, When::BankOnly);
    QMenu* defaults = addMenu(wizard, "MnuMTZ(5)", "Опции по умолчанию");
    addEntry(defaults, "MnuMTZOption(1)", "Дизайн отображения ТЗ", DefaultDesign, When::Open);

    addEntry(filling, "MnuTZvse(5)", "Список ТЗ", ItemList, When::BankOnly);

    QMenu* service = addMenu(filling, "MnuTZvse(7)", "Сервисные функции", When::BankOnly);
    addEntry(service, "MnuTZService(1)", "Перемещение ТЗ по структуре Накопителя", MoveItems, When::BankOnly);
    addEntry(service, "MnuTZService(3)", "Экспорт ТЗ", Transfer, When::BankOnly);
}

void MainMenu::addOtherMenus()
{
    QMenuBar* bar = m_window.menuBar();

    QMenu* diagnostics = addMenu(bar, "MnuAll(3)", "Диагностика НТЗ", When::BankOnly);
    addEntry(diagnostics, "MnuDiagnoz(1)", "Характеристики НТЗ", Characteristics, When::BankOnly);
    addEntry(diagnostics, "MnuDiagnoz(3)", "Информационнная целостность НТЗ", Integrity, When::BankOnly);
    // These two are meant to be there without a command.
    addEntry(diagnostics, "MnuDiagnoz(5)", "Удаление неиспользованных объектов");
    addEntry(diagnostics, "MnuDiagnoz(7)", "Экспертиза");

    QMenu* generation = addMenu(bar, "MnuAll(4)", "Генерация Теста", When::Open);
    addEntry(generation, "MnuGT(1)", "Генератор Теста", Generator, When::Open);
    QMenu* defaults = addMenu(generation, "MnuGT(3)", "Опции по умолчанию");
    addEntry(defaults, "MnuTestOption(1)", "Шкала отметок", DefaultScale, When::Open);

    // Stands in the bar itself, so a click runs the command without a menu dropping down.
    addEntry(bar, "MnuAll(5)", "Пробное Тестирование", Testing, When::Open);

    QMenu* help = addMenu(bar, "MnuAll(6)", "Инструкции");
    addEntry(help, "MnuHelpVse(1)", "Руководство Пользователя", Help, When::Never);
    addEntry(help, "MnuHelpVse(3)", "Методическое Руководство", {}, When::Never);
    addEntry(help, "MnuHelpVse(5)", "О Конструкторе тестов ZEB", About);
}

void MainMenu::addToolbar()
{
    auto* toolbar = ui::named<QToolBar>("Toolbar1");
    toolbar->setMovable(false);
    toolbar->setIconSize({28, 28});
    // Qt offers this action in the main window's context menu to hide a toolbar. Hiding the action
    // takes that choice away.
    toolbar->toggleViewAction()->setVisible(false);
    m_window.addToolBar(toolbar);

    // A key is an action of its own, separate from the menu entry with the same command. A
    // condition changed here does not reach that entry, nor the other way round.
    const auto key = [&](const char* name, const char* icon, const char* hint, MainCommand command,
                         When when) {
        QAction* action = ui::action(&m_window, name, hint, icon);
        adopt(action, command, when);
        ui::addKey(toolbar, action);
    };
    key("NewNTZ", "new-bank", "Создать новый Накопитель ТЗ", New, When::Always);
    key("OpenNTZ", "open-bank", "Открыть БД Накопителя ТЗ", Open, When::Always);
    toolbar->addSeparator();
    key("Structure", "structure", "Создание, просмотр и коррекция структуры НТЗ", Structure, When::Open);
    key("OLEbiblio", "object-library", "Библиотека OLE-объектов", ObjectLibrary, When::BankOnly);
    key("Nastroika", "design", "Настройка цвета, шрифта и расположения элементов ТЗ", DefaultDesign,
        When::BankOnly);
    key("MasterTZ", "wizard", "Ввод тестовых заданий с помощью Мастера ТЗ", NewItem, When::BankOnly);
    toolbar->addSeparator();
    key("SpisokTZ", "item-list", "Работа со списком ТЗ", ItemList, When::Open);
    key("MoveTZ", "move-items", "Перемещение ТЗ по структуре НТЗ", MoveItems, When::Open);
    key("Import", "transfer", "Экспорт ТЗ", Transfer, When::Open);
    key("KakoiTest", "statistics", "Количественные и качественные показатели НТЗ", Characteristics,
        When::Open);
    toolbar->addSeparator();
    key("Generator", "generator", "Генерация теста", Generator, When::Open);
    key("Testing", "testing", "Пробное тестирование", Testing, When::Open);
    toolbar->addSeparator();
    key("Help", "help", "Инструкции", Help, When::Always);
    key("Exit", "exit", "Выход из конструктора Тестов", Exit, When::Always);
}

QMenu* MainMenu::addMenu(QWidget* parent, const QString& name, const QString& caption, When when)
{
    separate(parent);
    QMenu* menu = ui::addSubmenu(parent, name, caption);
    // No command is connected, because a submenu's action only opens it. It is recorded for its
    // enabling alone.
    adopt(menu->menuAction(), {}, when);
    return menu;
}

void MainMenu::addEntry(QWidget* parent, const QString& name, const QString& caption,
                        std::optional<MainCommand> command, When when)
{
    QAction* entry = ui::action(&m_window, name, caption);
    adopt(entry, command, when);
    // The separator has to come before the entry: once the entry is in, the menu is no longer
    // empty and the line would end up below it.
    separate(parent);
    parent->addAction(entry);
}

void MainMenu::adopt(QAction* action, std::optional<MainCommand> command, When when)
{
    m_actions.emplace_back(action, when);
    // The connection captures this, so the MainMenu must stay at its address for as long as the
    // actions can be triggered. The window holds it as a member. An action without a command gets
    // no connection, so the dereference always finds a value.
    if (command)
        QObject::connect(action, &QAction::triggered, &m_window,
                         [this, command] { m_handlers.run(*command); });
}

} // namespace zeb
