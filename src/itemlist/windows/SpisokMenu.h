#pragma once

#include <QLabel>
#include <QMenuBar>
#include <QToolBar>

#include <functional>
#include <vector>

namespace zeb {

enum class SpisokCommand {
    Filter,
    Return,
    Add,
    Look,
    Change,
    Delete,
    Copy,
    PrintList,
    PrintWindow,
    PrintSheet,
    PrintSheetWithAnswers,
    SetUpPrinter,
    Help,
    Exit,
};

enum class SpisokMode { List, EmptyList, NodeChoice };

/// The menu and the toolbar of the item list, and which of their commands are offered when.
class SpisokMenu {
public:
    /// A test file is offered no authoring commands. The window's layout takes over the two bars.
    SpisokMenu(QWidget* window, bool isTestFile, std::function<void(SpisokCommand)> run);

    QMenuBar* menuBar() const { return m_menuBar; }
    QToolBar* toolBar() const { return Tlbr; }

    void setMode(SpisokMode mode);
    void showNodeName(const QString& name);

private:
    enum class Needs { List, Rows };
    enum class InTestFile { Offered, Disabled, Hidden };

    struct Control {
        QAction* action;
        Needs needs;
        InTestFile inTestFile;
        bool leavesWithList; ///< hidden while a node is chosen
    };

    void addMenus();
    void addKeys();
    QAction* command(const QString& name, const QString& caption, SpisokCommand command,
                     const QString& icon = {});

    QWidget* m_window;
    bool m_isTestFile;
    std::function<void(SpisokCommand)> m_run;
    std::vector<Control> m_controls;

    QMenuBar* m_menuBar;
    QToolBar* Tlbr;
    QLabel* StBar;
    QAction* m_returnPlace = nullptr; ///< a toolbar shows and hides its widget through this
};

} // namespace zeb
