/*
 * Lets the user mark items and a target node in one tree, and then moves the marked items to that
 * node. The marks live in the tree's StructureModel and the window keeps no copy: mark toggles
 * them on a Ctrl-click, and MoveTZ reads them when the Move key is used. After a move FullTreeTZ
 * reads the tree from the bank again, so that it shows what is stored there. A double click leaves
 * the marks alone and plays the item.
 */
#include "structure/windows/YQ_ReplaceTZ.h"

#include "store/windows/StructureView.h"
#include "structure/NodeItems.h"
#include "testing/windows/Trial.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"

namespace zeb {
namespace {

constexpr auto kHelpText =
    "\rКРАТКИЕ ИНСТРУКЦИИ\r\r"
    "На экране представлено дерево структуры активного НТЗ.\r\r"
    "Каждое тестовое задание обозначенное зеленым кружком и авторским именем. \r\r"
    "Для перемещения задания из одного узла в другой необходимо его выделить одновременным нажатием "
    "левой кнопки мыши и клавишы Ctrl. \r\r"
    "Признаком выделения ТЗ является изменение на красный цвета символа ТЗ\r"
    " Узел-приемник может быть только одним.\r"
    "Для выделения узла приемника выделить его одновременным нажатием левой кнопки мыши и клавишы Ctrl. "
    "При этом изображение измениться на голубой квадрат с галочкой, "
    "Нажмите клавишу Перемещения на инструментальной панели.\r\r"
    "Дерево структуры НТЗ отобразит выполненные изменения.\r"
    "Нажатие клавишы Enter или Двойное нажатие левой кнопки мыши на "
    "выделенном задании вызовет его проигрывание.";

QLabel* helpLabel()
{
    const int margin = ui::pixels(150);
    QLabel* help = ui::label("Label1", kHelpText);
    help->setFont(ui::sansFont(7.8));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignTop);
    help->setContentsMargins(margin, 0, margin, 0);
    // The margins lie inside the fixed width, so they are added to it to leave the text its full
    // 3855 twips.
    help->setFixedWidth(ui::pixels(3855) + 2 * margin);
    // Stays hidden until the checkable Help key is turned on.
    help->hide();
    return help;
}

// The id tells apart items of the same name: item 12 called "Тест" reads "Тест {12}".
QString itemCaption(const TreeItem& item)
{
    return item.name + " {" + QString::number(item.id) + u'}';
}

} // namespace

void YQ_ReplaceTZ::run(QWidget* parent, Bank& bank)
{
    // The window is a temporary that lives until exec returns, so the bank has to outlive only
    // this call.
    YQ_ReplaceTZ(parent, bank).exec();
}

YQ_ReplaceTZ::YQ_ReplaceTZ(QWidget* parent, Bank& bank)
    : Window(parent, "YQ_ReplaceTZ", "Перемещение задания по структуре Накопителя"), m_bank(bank),
      TrvTest(new StructureView("TrvTest", NodePictures::Squares))
{
    setFont(ui::sansFont(9.6));
    ui::setBackColor(this, ui::kWorkTeal);

    QAction* exit = ui::action(this, "Exit", "Выход в основное меню Конструктора ТЗ", "arrow-left");
    QAction* move = ui::action(this, "Move", "Операция перемещения", "move-items");
    QAction* help = ui::action(this, "Help", "Инструкции", "instructions");
    help->setCheckable(true);

    auto* Toolbar1 = ui::named<QToolBar>("Toolbar1");
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setIconSize({32, 32});
    Toolbar1->setMinimumWidth(ui::pixels(660));
    for (QAction* key : {exit, move, help})
        ui::addKey(Toolbar1, key);

    QLabel* Label1 = helpLabel();
    setLayout(ui::tight(ui::row({Toolbar1, {TrvTest, 1}, Label1})));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    coverMainWindow(1.2);
    TrvTest->setFocus();

    // accept ends the exec in run, and with it the window.
    connect(exit, &QAction::triggered, this, &QDialog::accept);
    connect(help, &QAction::toggled, Label1, &QWidget::setVisible);
    ui::onClick(move, this, [this] { MoveTZ(); });
    ui::onSignal(TrvTest, &StructureView::ctrlClicked, this,
                 [this](const QModelIndex& index) { mark(index); });
    ui::onSignal(TrvTest, &StructureView::doubleClicked, this,
                 [this](const QModelIndex& index) { play(index); });
}

void YQ_ReplaceTZ::firstShown()
{
    FullTreeTZ();
}

void YQ_ReplaceTZ::FullTreeTZ()
{
    // The bank is read before the tree is touched. If the read throws, showItemTree is not reached
    // and the tree keeps what it showed.
    TrvTest->showItemTree(ui::whileBusy([&] { return readItemTree(m_bank); }), itemCaption);
}

void YQ_ReplaceTZ::mark(const QModelIndex& index)
{
    StructureModel& nodes = TrvTest->nodes();
    // An id other than 0 means an item row. The remaining rows are nodes, and the root, at level
    // 0, is kept from becoming the target.
    if (nodes.itemAt(index) != 0)
        nodes.toggleMark(index);
    else if (const NodeId node = nodes.nodeAt(index); node.level() > 0)
        nodes.toggleTarget(node);
}

void YQ_ReplaceTZ::play(const QModelIndex& index)
{
    const ItemId id = TrvTest->nodes().itemAt(index);
    if (id == 0)
        return;
    // The item becomes the bank's current one even in a test file, where it is not played.
    m_bank.CurrentIdTZ = id;
    if (!m_bank.isTestFile())
        PlayTZ(this, m_bank, id);
}

void YQ_ReplaceTZ::MoveTZ()
{
    // Both values are taken from the tree before the busy work starts, so that work needs only
    // them and the bank. With no target marked, a default NodeId is passed.
    const std::vector<ItemId> items = TrvTest->nodes().markedItems();
    const NodeId target = TrvTest->nodes().target().value_or(NodeId());
    ui::whileBusy([&] { MoveSelectedTZ(m_bank, items, target); });
    // Nothing above changes the tree itself; this rebuild is what shows the items in their new
    // place.
    FullTreeTZ();
}

} // namespace zeb
