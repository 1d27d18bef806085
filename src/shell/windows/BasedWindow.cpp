/*
 * Builds the main window and turns each request of the menu or the toolbar into a call to
 * BankCommands or to a form. A request goes through run, which wraps dispatch in the common
 * command handling and then calls refresh. The enabling, the recent entries and the status line
 * are derived anew from m_banks each time, so a command need not report what it has changed.
 * Closing the window saves the recent list and releases the bank.
 */
#include "shell/windows/BasedWindow.h"

#include "authoring/windows/Wizard.h"
#include "authoring/windows/YQ_DizainTZ.h"
#include "authoring/windows/YQ_VstavkaOLE.h"
#include "generation/windows/YQ_GenTest.h"
#include "generation/windows/YQ_ShkalaOtm.h"
#include "generation/windows/YQ_ViborTest.h"
#include "itemlist/windows/YQ_ImportTZ.h"
#include "itemlist/windows/YQ_SpisokTZ.h"
#include "itemlist/windows/YQ_Statistika.h"
#include "shell/windows/ZEB_About.h"
#include "structure/windows/YQ_ReplaceTZ.h"
#include "structure/windows/YQ_StructuraNTZ.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Background.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"

#include <QApplication>
#include <QDir>
#include <QStatusBar>

namespace zeb {
namespace {

class Banner : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override { ui::PaintFormBackground(*this, ui::Background::Banner); }
};

} // namespace

// The handlers are only stored while the members are being built and run later, on a user's
// request. BankCommands::open takes its path by value, so the text stays the same while the list
// it came from is shifted.
BasedWindow::BasedWindow()
    : m_banks(this),
      m_menu(*this, {.run = [this](MainCommand command) { run([&] { dispatch(command); }); },
                     .openRecent = [this](int slot) { run([&] { m_banks.open(m_banks.recent()[slot]); }); }}),
      m_status(ui::label("SimpleText"))
{
    setObjectName("BasedWindow");
    setWindowTitle("Конструктор Тестов Орвента ZEB");
    // Either dimension that falls below the size hint is raised to it.
    resize(ui::pixels(10488, 6456).expandedTo(sizeHint()));
    ui::setBackColor(this, ui::kDialogGrey);
    setCentralWidget(new Banner);
    centralWidget()->setFocus(); // not the toolbar's first key, which a stray blank would press

    statusBar()->setObjectName("sbrstatus");
    // A long path must not widen the window.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusBar()->addPermanentWidget(m_status, 1);
    // Brings menu, toolbar and status line into the state without a bank before the window is
    // first shown.
    refresh();
}

void BasedWindow::closeEvent(QCloseEvent* event)
{
    // Asks nothing, so closing the window cannot be declined here.
    m_banks.ExitProgram();
    m_guide.reset();
    QMainWindow::closeEvent(event);
}

void BasedWindow::run(const std::function<void()>& command)
{
    ui::runCommand(this, command);
    refresh();
}

void BasedWindow::dispatch(MainCommand command)
{
    // The commands that use it are enabled only while a bank is open.
    Bank* bank = m_banks.bank();

    using enum MainCommand;
    // There is no default branch, so a compiler can warn of a command added to the enumeration
    // without a case.
    switch (command) {
    case New: m_banks.create(); break;
    case Open: m_banks.open(); break;
    case SaveAs: m_banks.saveAs(); break;
    case Compact: m_banks.compact(); break;
    // The close event is handled before close() returns, so the refresh that follows in run
    // already finds no bank.
    case Exit: close(); break;

    // This form also gets refresh as a callback, so the window can be brought up to date before
    // the form returns.
    case Structure: YQ_StructuraNTZ::run(this, *bank, [this] { refresh(); }); break;
    case ObjectLibrary: maintainOleLibrary(this, *bank); break;
    case NewItem: enterNewItems(this, *bank); break;
    case DefaultDesign: YQ_DizainTZ::editDefaults(this, *bank); break;
    case ItemList: YQ_SpisokTZ::run(this, *bank); break;
    case MoveItems: YQ_ReplaceTZ::run(this, *bank); break;
    case Transfer: YQ_ImportTZ::run(this, *bank); break;

    case Characteristics: YQ_Statistika::run(this, *bank); break;
    case Integrity: m_banks.checkIntegrity(); break;

    case Generator: YQ_GenTest::edit(this, *bank); break;
    case DefaultScale: YQ_ShkalaOtm::editDefault(this, *bank); break;
    case Testing: YQ_ViborTest::browse(this, *bank); break;

    case Help: showGuide(); break;
    case About: ZEB_About(this).exec(); break;
    }
}

void BasedWindow::showGuide()
{
    // The viewer is kept for later requests. If none could be opened, the pointer stays null and
    // the next request tries again.
    if (!m_guide)
        m_guide = ui::HelpViewer::open(QDir(QApplication::applicationDirPath()).filePath("Zeb_K/Zeb_K.md"));
    if (m_guide)
        m_guide->showContents();
}

void BasedWindow::refresh()
{
    using State = MainMenu::State;
    const Bank* bank = m_banks.bank();
    m_menu.RefreshMainMenu(!bank ? State::NoBank : bank->isTestFile() ? State::TestFile : State::Bank);
    m_menu.RefreshRecentMenu(m_banks.recent());
    // A bank named A in /b/a.zeb shows as "A(/b/a.zeb)"; without a bank the line is empty.
    m_status->setText(bank ? bank->CurrentNtzName + "(" + bank->CurrentNtzPath() + ")" : "");
}

} // namespace zeb
