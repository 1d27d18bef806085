#pragma once

#include <QMenuBar>
#include <QToolBar>

#include <functional>

namespace zeb::ui {

/// A menu bar where an entry of the bar itself may be a command.
class MenuBar : public QMenuBar {
public:
    MenuBar();

protected:
    /// A double click runs a command once: "Удалить" must not take the next test too.
    void mouseDoubleClickEvent(QMouseEvent*) override {}
};

/// Adds a menu to a menu bar or to another menu. `name` is that of its entry there.
QMenu* addSubmenu(QWidget* menu, const QString& name, const QString& caption);

/// Adds an entry to a menu bar or a menu, and makes it a command of `window`.
QAction* addMenuEntry(QWidget* menu, const QString& name, const QString& caption, QWidget* window,
                      const std::function<void()>& command);

/// Adds a key to a toolbar, where Tab reaches it.
void addKey(QToolBar* toolbar, QAction* key);

} // namespace zeb::ui
