#include "itemlist/windows/YQ_ImportTZ.h"

#include "itemlist/TransferText.h"
#include "itemlist/windows/ReceiverChoice.h"
#include "store/ItemCopy.h"
#include "store/windows/StructureView.h"
#include "testing/windows/Trial.h"
#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"

#include <QMouseEvent>

namespace zeb {
namespace {

using namespace ui;

constexpr QColor kDarkBlue(0, 0, 0x80);

constexpr auto kHelpText =
    "На экране представлены деревья структуры активного НТЗ (слева) и НТЗ - приемника (справа).\r"
    "Каждое тестовое задание обозначенно зеленым кружком и авторским именем. Отметим в левом окне \r"
    "импортируемые ТЗ или узел (что равносильно выделению всех ТЗ в узле) однократным нажатием \r"
    "левой кнопки мыши на его изображении. Признаком выделения ТЗ для импорта является \r"
    "изменение на красный цвета его символического изображения. \r"
    "Также отметим узел-приемник дерева НТЗ-приемника однократным нажатием левой кнопки мыши  \r"
    "на изображении узла, в который необходимо поместить импортируемые ТЗ. \r"
    "Отмеченный узел-приемник изменит цвет. Для выполнения перемещения нажмите кнопку <импорт>.\r"
    "Двойное нажатие левой клавишы мыши на изображении ТЗ в левом окне вызовет его проигрывание.";

/// Plays a double-clicked item once the button is up again. On the item's picture the second release thus
/// takes back the mark that the first one set.
class SourceTree : public StructureView {
public:
    explicit SourceTree(std::function<void(ItemId)> play)
        : StructureView("TrvTest(0)", NodePictures::CheckBoxes), m_play(std::move(play))
    {
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        StructureView::mouseDoubleClickEvent(event);
        m_doubleClicked = nodes().itemAt(indexAt(event->pos()));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        StructureView::mouseReleaseEvent(event);
        if (const ItemId id = std::exchange(m_doubleClicked, 0))
            runCommand(window(), [&] { m_play(id); });
    }

private:
    std::function<void(ItemId)> m_play;
    ItemId m_doubleClicked = 0;
};

QLayout* captioned(StructureView* tree, const QString& name, const QString& caption)
{
    QLabel* title = label(name, caption);
    title->setFont(serifFont(12, BoldItalic));
    title->setAlignment(Qt::AlignCenter);
    setBackColor(tree, kDialogGrey); // else its arrows are as white as the captions
    return column({title, {tree, 1}});
}

} // namespace

void YQ_ImportTZ::run(QWidget* parent, Bank& bank)
{
    YQ_ImportTZ(parent, bank).exec();
}

YQ_ImportTZ::YQ_ImportTZ(QWidget* parent, Bank& bank)
    : Window(parent, "YQ_ImportTZ", "Импорт ТЗ"), m_bank(bank),
      m_sourceTree(new SourceTree([this](ItemId id) { PlayTZ(this, m_bank, id); })),
      m_receiverTree(new StructureView("TrvTest(1)", NodePictures::CheckBoxes)),
      Label1(label("Label1", kHelpText))
{
    setBackColor(this, kDarkBlue);
    setFont(sansFont(9.6));
    Label1->setFont(sansFont(10));
    Label1->setIndent(24);
    Label1->hide();

    m_trees = panel({}, tight(row({{captioned(m_sourceTree, "imprt1", "Активный НТЗ"), 1},
                                   {captioned(m_receiverTree, "imprt2", "НТЗ - приемник"), 1}}),
                              12));
    m_trees->hide();
    QBoxLayout* area = tight(column({{m_trees, 1}, Label1}), 8);
    area->setContentsMargins(12, 4, 12, 12);
    setLayout(tight(row({buildToolbar(), {panel({}, area), 1}})));

    connect(m_sourceTree, &StructureView::pictureClicked, &m_sourceTree->nodes(),
            &StructureModel::toggleMark);
    connect(m_receiverTree, &StructureView::pictureClicked, this, [this](const QModelIndex& index) {
        StructureModel& nodes = m_receiverTree->nodes();
        if (nodes.itemAt(index) == 0)
            nodes.toggleTarget(nodes.nodeAt(index));
    });
    coverMainWindow(1.2);
    setFixedSize(size());
}

QToolBar* YQ_ImportTZ::buildToolbar()
{
    auto* toolbar = named<QToolBar>("Toolbar1");
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setIconSize({28, 28});
    setBackColor(toolbar, kDialogGrey);

    m_copy = action(this, "Copy", "Импорт", "transfer");
    m_copy->setVisible(false);
    onClick(m_copy, this, [this] { copyMarked(); });
    QAction* exit = action(this, "Exit", "Выход в основное меню", "exit");
    connect(exit, &QAction::triggered, this, &QDialog::accept);
    QAction* help = action(this, "Help", "Инструкции", "help");
    help->setCheckable(true);
    connect(help, &QAction::toggled, Label1, &QWidget::setVisible);

    for (QAction* key : {m_copy, exit, help})
        addKey(toolbar, key);
    return toolbar;
}

void YQ_ImportTZ::firstShown()
{
    const std::optional<QString> path = ChooseReceiverNTZ(this, m_bank);
    if (!path)
        return reject();
    ReceiverNTZ.emplace(*path);
    m_trees->show();
    m_copy->setVisible(true);
    FillImportTrees();
    m_sourceTree->setFocus();
}

void YQ_ImportTZ::FillImportTrees()
{
    // Two large banks are held twice over while they are read anew, unless the old trees go first.
    for (StructureView* tree : {m_sourceTree, m_receiverTree})
        tree->showItemTree({}, transferCaption);
    m_sourceTree->showItemTree(whileBusy([this] { return readItemTree(m_bank); }), transferCaption);
    m_receiverTree->showItemTree(whileBusy([this] { return readItemTree(*ReceiverNTZ); }), transferCaption);
}

void YQ_ImportTZ::copyMarked()
{
    const std::optional<NodeId> target = m_receiverTree->nodes().target();
    if (!target)
        return;
    const std::vector<ItemId> marked = m_sourceTree->nodes().markedItems();
    whileBusy([&] { ImportMarkedTZ(m_bank, marked, *ReceiverNTZ, *target); });
    FillImportTrees();
}

} // namespace zeb
