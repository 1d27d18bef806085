#include "itemlist/windows/YQ_SpisokTZ.h"

#include "authoring/windows/Wizard.h"
#include "itemlist/CellEdit.h"
#include "presentation/windows/YQ_Print.h"
#include "presentation/windows/YQ_PrintTZ.h"
#include "store/ItemCopy.h"
#include "store/Items.h"
#include "store/windows/StructureView.h"
#include "testing/windows/Trial.h"
#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Printing.h"
#include "ui/windows/Prompts.h"

namespace zeb {

using namespace ui;

void YQ_SpisokTZ::run(QWidget* parent, Bank& bank)
{
    bank.CurrentNodeIds = {};
    YQ_SpisokTZ(parent, bank).exec();
}

YQ_SpisokTZ::YQ_SpisokTZ(QWidget* parent, Bank& bank)
    : Window(parent, "YQ_SpisokTZ", "Полный список тестовых задания"), m_bank(bank),
      m_menu(this, bank.isTestFile(), [this](SpisokCommand command) { dispatch(command); }),
      FlxGrdSpisokTZ(new SpisokGrid([this](const ListedItem& item, ListColumn column, const QString& typed) {
          return confirm("Сохранить изменения?") ? SaveCellEdit(m_bank, item, column, typed) : item;
      })),
      trvTest(new StructureView("trvTest", NodePictures::ByLevel)), sbrTZ(buildCounts())
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setBackColor(this, kDialogGrey);
    QWidget* area = panel({}, tight(column({FlxGrdSpisokTZ, trvTest})));
    setLayout(tight(column({m_menu.toolBar(), {area, 1}, sbrTZ})));
    layout()->setMenuBar(m_menu.menuBar());

    connect(trvTest, &StructureView::nodeSelected, this,
            [this](NodeId node) { m_menu.showNodeName(trvTest->nodes().nameOf(node)); });
    SetSpisokMode(SpisokMode::EmptyList);
    coverMainWindow(1);
    setFixedSize(size());
}

QWidget* YQ_SpisokTZ::buildCounts()
{
    QBoxLayout* panels = tight(row({}), 2);
    panels->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < std::ssize(m_counts); ++i) {
        m_counts[i] = label(indexed("Panels", i + 1));
        m_counts[i]->setFrameStyle(QFrame::StyledPanel | int{QFrame::Sunken});
        m_counts[i]->setMargin(3);
        panels->addWidget(m_counts[i], 1);
    }
    return panel("sbrTZ", panels);
}

void YQ_SpisokTZ::firstShown()
{
    try {
        trvTest->showStructure(readStructure(m_bank, NodeOrder::FirstLevelByName, NodeLevels::All));
        FillSpisokGrid();
    } catch (const Failure& failure) {
        // A bank that another program holds, or a disk that fails, is no fault of the program.
        if (isFileFailure(failure))
            throw;
        throw Failure(ErrorNumber::Explained, "Unexpected Error: " + failure.description());
    }
}

void YQ_SpisokTZ::done(int result)
{
    FlxGrdSpisokTZ->editor().drop();
    Window::done(result);
}

void YQ_SpisokTZ::FillSpisokGrid()
{
    // Showing or editing an item has made its node the current one.
    m_bank.CurrentNodeIds = m_filter;
    ItemList items;
    try {
        items = whileBusy([this] { return readItemList(m_bank, m_filter); });
    } catch (const Failure&) {
        // The rows shown may be another node's, or older than the command that has just changed them.
        FlxGrdSpisokTZ->fill({}, 0);
        for (QLabel* count : m_counts)
            count->clear();
        if (!trvTest->isVisibleTo(this))
            SetSpisokMode(SpisokMode::EmptyList);
        throw;
    }
    showCounts(CountTZByForm(items));
    SetSpisokMode(items.empty() ? SpisokMode::EmptyList : SpisokMode::List);
    layout()->activate(); // the grid scrolls to its row by its size
    FlxGrdSpisokTZ->fill(std::move(items), LastIdTZ);
    FlxGrdSpisokTZ->setFocus();
}

void YQ_SpisokTZ::showCounts(const FormCounts& counts)
{
    const std::pair<const char*, int> panels[] = {
        {"Всего ТЗ: ", counts.TotalTZ()}, {"откр.: ", counts.open},   {"закр.: ", counts.closed},
        {"на соотв.: ", counts.sootv},    {"на УПП: ", counts.order}, {"констр.: ", counts.constructed}};
    for (std::size_t i = 0; i < m_counts.size(); ++i)
        m_counts[i]->setText(panels[i].first + QString::number(panels[i].second));
}

void YQ_SpisokTZ::SetSpisokMode(SpisokMode mode)
{
    m_menu.setMode(mode);
    FlxGrdSpisokTZ->setVisible(mode == SpisokMode::List);
    trvTest->setVisible(mode == SpisokMode::NodeChoice);
    sbrTZ->setVisible(mode != SpisokMode::NodeChoice);
}

void YQ_SpisokTZ::dispatch(SpisokCommand command)
{
    if (!FlxGrdSpisokTZ->editor().commit())
        return;

    const auto printSheet = [this](SheetMode mode) {
        withSelectedItem([&](ItemId id) { ShowPrintTZ(this, m_bank, id, mode); });
    };
    using enum SpisokCommand;
    switch (command) {
    case Filter:
        SetSpisokMode(SpisokMode::NodeChoice);
        trvTest->setFocus();
        break;
    case Return:
        m_filter = trvTest->selectedNode();
        FillSpisokGrid();
        break;
    case Add:
        enterNewItems(this, m_bank);
        FillSpisokGrid();
        break;
    case Look: withSelectedItem([this](ItemId id) { PlayTZ(this, m_bank, id); }); break;
    case Change: withSelectedItem([this](ItemId id) { editItem(this, m_bank, id); }); break;
    case Delete: deleteItem(); break;
    case Copy:
        withSelectedItem([this](ItemId id) {
            if (confirm("Подтвердите необходимость копирования"))
                DuplicateTZ(m_bank, id);
        });
        break;
    case PrintList: PrintNTZList(this, m_bank); break;
    case PrintWindow: printWindow(*this); break;
    case PrintSheet: printSheet(SheetMode::Print); break;
    case PrintSheetWithAnswers: printSheet(SheetMode::PrintAnswer); break;
    case SetUpPrinter: setUpPrinter(*this); break;
    case Help: break; // the key is meant to be there without a command
    case Exit: accept(); break;
    }
}

void YQ_SpisokTZ::deleteItem()
{
    if (!confirm("Подтвердите необходимость удаления"))
        return;
    const int row = FlxGrdSpisokTZ->currentIndex().row();
    withSelectedItem([this](ItemId id) { EraseTZ(m_bank, id); });
    FlxGrdSpisokTZ->goToRow(row);
}

void YQ_SpisokTZ::withSelectedItem(const std::function<void(ItemId)>& command)
{
    LastIdTZ = FlxGrdSpisokTZ->currentItem();
    if (!SetCurrentTZ(m_bank, LastIdTZ))
        return;
    command(LastIdTZ);
    FillSpisokGrid();
}

bool YQ_SpisokTZ::confirm(const QString& question)
{
    return showMessage(this, QMessageBox::Question, "Просмотр списка тестовых заданий", question,
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace zeb
