#pragma once

#include "shell/windows/BankCommands.h"
#include "shell/windows/MainMenu.h"
#include "ui/windows/HelpViewer.h"

class QLabel;

namespace zeb {

/// The constructor's main window. Every command begins here.
class BasedWindow : public QMainWindow {
public:
    BasedWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /// Runs a command, then shows whatever it has changed, also when it failed.
    void run(const std::function<void()>& command);
    void dispatch(MainCommand command);
    void showGuide();
    void refresh();

    BankCommands m_banks;
    MainMenu m_menu;
    QLabel* m_status;
    std::unique_ptr<ui::HelpViewer> m_guide;
};

} // namespace zeb
