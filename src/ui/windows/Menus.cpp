#include "ui/windows/Menus.h"

#include "ui/Look.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"

namespace zeb::ui {

MenuBar::MenuBar()
{
    setNativeMenuBar(false); // a desktop's own bar shows menus only
    setBackColor(this, kDialogGrey);
    // The style marks an entry only while its menu is open, so the keyboard would move unseen.
    setStyleSheet(QString("QMenuBar::item:selected:enabled { background: %1; color: white }")
                      .arg(palette().color(QPalette::Highlight).name()));
}

QMenu* addSubmenu(QWidget* menu, const QString& name, const QString& caption)
{
    auto* submenu = new QMenu(literalCaption(caption), menu);
    submenu->menuAction()->setObjectName(name);
    menu->addAction(submenu->menuAction());
    return submenu;
}

QAction* addMenuEntry(QWidget* menu, const QString& name, const QString& caption, QWidget* window,
                      const std::function<void()>& command)
{
    QAction* entry = action(menu, name, caption);
    menu->addAction(entry);
    onClick(entry, window, command);
    return entry;
}

void addKey(QToolBar* toolbar, QAction* key)
{
    toolbar->addAction(key);
    toolbar->widgetForAction(key)->setFocusPolicy(Qt::TabFocus);
}

} // namespace zeb::ui
