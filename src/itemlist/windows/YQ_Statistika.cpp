/*
 * Shows what share of the bank's items, and of its parent's items, the node selected in a tree
 * has, beside a histogram by difficulty. The constructor lays out the controls and connects the
 * tree, and firstShown fills the tree from the bank. A selection leads to showNode, which reads
 * the figures and hands them to the bars, labels and histogram, or blanks them through
 * showNoFigures. m_unread carries a failed reading over to the next click on the same node.
 */
#include "itemlist/windows/YQ_Statistika.h"

#include "base/Failure.h"
#include "itemlist/windows/MeraHistogram.h"
#include "store/windows/StructureView.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QProgressBar>

namespace zeb {
namespace {

using namespace ui;

QGroupBox* titled(const QString& name, const QString& caption, double points, QLayout* layout)
{
    QGroupBox* box = frame(name, caption, layout);
    box->setFont(serifFont(points, Bold));
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // the shares alone decide its width
    return box;
}

} // namespace

void YQ_Statistika::run(QWidget* parent, const Bank& bank)
{
    YQ_Statistika(parent, bank).exec();
}

YQ_Statistika::YQ_Statistika(QWidget* parent, const Bank& bank)
    : Window(parent, "YQ_Statistika", "Характеристики Накопителя тестовых заданий"), m_bank(bank),
      trvNTZ(new StructureView("trvNTZ", NodePictures::Alike)), Pct(named<MeraHistogram>("Pct"))
{
    setBackColor(this, kWorkTeal);
    trvNTZ->setFont(sansFont(9.6));

    QPushButton* Cmd = button("Cmd", "Выход");
    Cmd->setFont(sansFont(7.8, Bold));
    Cmd->setMinimumSize(pixels(1800, 500));
    connect(Cmd, &QPushButton::clicked, this, &QDialog::accept);
    setCancelButton(Cmd);

    QGroupBox* structure = titled("Frame2", "Структура Накопителя ТЗ", 12, column({trvNTZ}));
    QGroupBox* histogram = titled("Frame1", "Распределение ТЗ по мере сложности", 12, column({Pct}));
    QGroupBox* shares =
        titled("Frame3", "% соотношение количества ТЗ  ", 10.8,
               column({stretch(), buildShare(0, "Относительно общего числа ТЗ"), stretch(),
                       buildShare(1, "Относительно количества ТЗ родительского узла"), stretch()}));
    // The numbers are stretch shares: the upper row gets 7 parts of the height to 3, and its two
    // frames split the width evenly.
    setLayout(column({{row({{structure, 1}, {histogram, 1}}), 7},
                      {row({{shares, 3}, {row({stretch(), Cmd, stretch()}), 1}}), 3}}));

    onSignal(trvNTZ, &StructureView::nodeSelected, this, [this](NodeId node) { showNode(node); });
    // A click on the node whose figures could not be read tries again.
    onSignal(trvNTZ, &StructureView::selectedNodeClicked, this, [this] {
        if (m_unread)
            showNode(trvNTZ->selectedNode());
    });
    coverMainWindow(1.2);
    // Freezes the size that the window has at this moment, so it must follow coverMainWindow.
    setFixedSize(size());
}

QLayout* YQ_Statistika::buildShare(int index, const QString& caption)
{
    // The captions take Lbl 0 and 1 and the figures Lbl 2 and 3, so index 1 gives Lbl 1 for its
    // caption and Lbl 3 for its figure.
    QLabel* meaning = label(indexed("Lbl", index), caption);
    meaning->setFont(serifFont(10.8));
    m_shares[index] = label(indexed("Lbl", index + 2), "0");
    m_shares[index]->setFont(serifFont(10.8, Bold));

    PrgBar[index] = named<QProgressBar>(indexed("PrgBar", index));
    PrgBar[index]->setValue(0);
    PrgBar[index]->setTextVisible(false);
    return column({row({m_shares[index], stretch(), meaning}), PrgBar[index]});
}

void YQ_Statistika::firstShown()
{
    trvNTZ->showStructure(readStructure(m_bank, NodeOrder::FirstLevelByName, NodeLevels::All),
                          m_bank.CurrentNodeIds);
    trvNTZ->setFocus();
}

void YQ_Statistika::showNode(NodeId node)
{
    // Cleared before anything else, so that after the root or a successful reading a further click
    // on the node does not read again.
    m_unread = false;
    if (node.level() == 0) // the root has no figures of its own: it shows what it shows at load
        return showNoFigures("0");
    NodeCharacteristics found;
    try {
        found = readCharacteristics(m_bank, node);
    } catch (const Failure&) {
        m_unread = true;
        // What stays would be taken for the figures of the node now selected.
        showNoFigures({});
        throw;
    }
    PrgBar[0]->setValue(found.ofBank.percent());
    // With no items in the bank there is nothing to take a share of, and the label reads a plain
    // "0", as for the root.
    m_shares[0]->setText(found.ofBank.whole == 0 ? "0" : found.ofBank.text());
    PrgBar[1]->setValue(found.ofParent.percent());
    m_shares[1]->setText(found.ofParent.text());
    Pct->DrawMeraHistogram(found);
}

void YQ_Statistika::showNoFigures(const QString& shares)
{
    // Both arrays have one entry per share, filled by buildShare in the constructor, so one index
    // serves the bar and its label.
    for (int index = 0; index < std::ssize(PrgBar); ++index) {
        PrgBar[index]->setValue(0);
        m_shares[index]->setText(shares);
    }
    Pct->clear();
}

} // namespace zeb
