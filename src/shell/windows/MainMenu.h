#pragma once

#include "shell/RecentNtz.h"

#include <QMainWindow>

#include <functional>

namespace zeb {

/// What the main window's menus and toolbar can ask for.
enum class MainCommand {
    New,
    Open,
    SaveAs,
    Compact,
    Exit,
    Structure,
    ObjectLibrary,
    NewItem,
    DefaultDesign,
    ItemList,
    MoveItems,
    Transfer,
    Characteristics,
    Integrity,
    Generator,
    DefaultScale,
    Testing,
    Help,
    About,
};

/// The main window's menus and toolbar, and their enabling.
class MainMenu {
public:
    enum class State { NoBank, Bank, TestFile };

    struct Handlers {
        std::function<void(MainCommand)> run;
        std::function<void(int slot)> openRecent;
    };

    MainMenu(QMainWindow& window, Handlers handlers);

    void RefreshMainMenu(State state);
    void RefreshRecentMenu(const RecentNtz& recent);

private:
    /// In which states an entry or a key is enabled.
    enum class When { Always, Open, BankOnly, Never };

    void addFileMenu();
    void addFillingMenu();
    void addOtherMenus();
    void addToolbar();

    QMenu* addMenu(QWidget* parent, const QString& name, const QString& caption, When when = When::Always);

    /// An entry that does not begin its menu stands below a separator.
    void addEntry(QWidget* parent, const QString& name, const QString& caption,
                  std::optional<MainCommand> command = {}, When when = When::Always);
    void adopt(QAction* action, std::optional<MainCommand> command, When when);

    QMainWindow& m_window;
    Handlers m_handlers;
    std::vector<std::pair<QAction*, When>> m_actions;
    std::vector<QAction*> m_recentEntries;
    QAction* m_recentSeparator = nullptr;
};

} // namespace zeb
