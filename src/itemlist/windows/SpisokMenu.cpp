#include "itemlist/windows/SpisokMenu.h"

#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Menus.h"

#include <QLayout>

namespace zeb {

using enum SpisokCommand;

SpisokMenu::SpisokMenu(QWidget* window, bool isTestFile, std::function<void(SpisokCommand)> run)
    : m_window(window), m_isTestFile(isTestFile), m_run(std::move(run)), m_menuBar(new ui::MenuBar),
      Tlbr(ui::named<QToolBar>("Tlbr")), StBar(ui::label("StBar"))
{
    addMenus();
    addKeys();
}

void SpisokMenu::setMode(SpisokMode mode)
{
    const bool listShown = mode != SpisokMode::NodeChoice;
    for (const auto& [action, needs, inTestFile, leavesWithList] : m_controls) {
        const InTestFile offer = m_isTestFile ? inTestFile : InTestFile::Offered;
        const bool possible = needs == Needs::Rows ? mode == SpisokMode::List : listShown;
        action->setVisible(offer != InTestFile::Hidden && (listShown || !leavesWithList));
        action->setEnabled(offer == InTestFile::Offered && possible);
    }
    m_returnPlace->setVisible(!listShown);
    Tlbr->layout()->activate(); // at once, so that the button can be pressed as soon as the tree is there
}

void SpisokMenu::showNodeName(const QString& name)
{
    StBar->setText(name.simplified());
}

void SpisokMenu::addMenus()
{
    const auto entry = [&](const char* name, const char* caption, SpisokCommand what, Needs needs,
                           InTestFile inTestFile) {
        QAction* action = command(name, caption, what);
        m_menuBar->addAction(action);
        m_controls.push_back({action, needs, inTestFile, false});
    };
    entry("MnuFilterTZ", "Выбрать", Filter, Needs::List, InTestFile::Offered);
    entry("MnuAddTZ", "Добавить", Add, Needs::List, InTestFile::Hidden);
    entry("MnuLookTZ", "Просмотреть", Look, Needs::Rows, InTestFile::Hidden);
    entry("MnuChangeTZ", "Изменить", Change, Needs::Rows, InTestFile::Hidden);
    entry("MnuDeleteTZ", "Удалить", Delete, Needs::Rows, InTestFile::Offered);
    entry("MnuCopyTZ", "Копировать", Copy, Needs::Rows, InTestFile::Hidden);

    QMenu* print = ui::addSubmenu(m_menuBar, "MnuPrintAll", "Печать");
    m_controls.push_back({print->menuAction(), Needs::Rows, InTestFile::Offered, false});
    QMenu* list = ui::addSubmenu(print, "MnuPrint(1)", "Списка ТЗ");
    list->addAction(command("MnuPrintSpisokTZ(1)", "По всем узлам структуры НТЗ", PrintList));
    list->addAction(command("MnuPrintSpisokTZ(2)", "Отображенного на экране", PrintWindow));
    QMenu* sheet = ui::addSubmenu(print, "MnuPrint(2)", "Содержания ТЗ");
    m_controls.push_back({sheet->menuAction(), Needs::Rows, InTestFile::Disabled, false});
    sheet->addAction(command("MnuPrintTZ(1)", "Без ответов", PrintSheet));
    sheet->addAction(command("MnuPrintTZ(2)", "С верными ответами", PrintSheetWithAnswers));
    print->addSeparator()->setObjectName("MnuPrint(3)");
    print->addAction(command("MnuPrint(4)", "Установка принтера", SetUpPrinter));

    m_menuBar->addAction(command("MnuExit", "Выход", Exit));
}

void SpisokMenu::addKeys()
{
    Tlbr->setIconSize({28, 28});

    QPushButton* CmdReturn = ui::button("CmdReturn", "Вернуться к списку");
    CmdReturn->setFont(ui::sansFont(7.8, ui::Bold));
    CmdReturn->setMinimumSize(CmdReturn->sizeHint() + QSize(16, 8));
    ui::onClick(CmdReturn, m_window, [this] { m_run(Return); });
    m_returnPlace = Tlbr->addWidget(CmdReturn);

    const auto key = [&](const char* name, const char* icon, const char* hint, SpisokCommand what,
                         Needs needs, InTestFile inTestFile) {
        QAction* action = command(name, hint, what, icon);
        Tlbr->addAction(action);
        m_controls.push_back({action, needs, inTestFile, what != Filter});
    };
    key("FilterTZ", "filter", "Выбрать", Filter, Needs::List, InTestFile::Offered);
    key("AddTZ", "add", "Добавить", Add, Needs::List, InTestFile::Hidden);
    key("LookTZ", "view", "Просмотреть", Look, Needs::Rows, InTestFile::Hidden);
    key("ChangeTZ", "edit", "Изменить", Change, Needs::Rows, InTestFile::Hidden);
    key("DeleteTZ", "delete", "Удалить", Delete, Needs::Rows, InTestFile::Offered);
    key("CopyTZ", "copy", "Копировать", Copy, Needs::Rows, InTestFile::Hidden);
    key("PrintTZ", "print", "Печать", PrintSheet, Needs::Rows, InTestFile::Disabled);
    Tlbr->addAction(command("Help", "Инструкции", Help, "help"));
    Tlbr->addAction(command("Exit", "Выход", Exit, "exit"));
    Tlbr->addSeparator();

    StBar->setFont(ui::sansFont(10.8, ui::Bold));
    StBar->setIndent(8);
    StBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    StBar->setMinimumWidth(1); // a long name is cut, and pushes no key off the bar
    Tlbr->addWidget(StBar);
}

QAction* SpisokMenu::command(const QString& name, const QString& caption, SpisokCommand command,
                             const QString& icon)
{
    QAction* action = ui::action(m_window, name, caption, icon);
    ui::onClick(action, m_window, [this, command] { m_run(command); });
    return action;
}

} // namespace zeb
