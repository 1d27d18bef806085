/*
 * Lays out the item list, two counters and an upright bar that shows a share in percent. showItems
 * spreads one NodeItems over all of them and showNothing empties them together, so the figures and
 * the list keep describing the same read. Whether LabelItogo is empty is the only record of which
 * of the two ran last, and showsNothing reads it. The bar works out its geometry again whenever
 * its percentage or its size changes.
 */
#include "structure/windows/NodeItemPanel.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"

#include <QGridLayout>

namespace zeb {
namespace {

QLabel* figure(const QString& name)
{
    QLabel* label = ui::label(name);
    label->setFont(ui::monoFont(12, ui::Bold));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(ui::pixels(612));
    return label;
}

QFrame* shape(QWidget* parent, const QString& name, const QColor& fill)
{
    auto* frame = ui::named<QFrame>(name, parent);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    ui::setBackColor(frame, fill);
    ui::setTextColor(frame, ui::kTitleBlue); // the colour of a plain frame's line
    return frame;
}

} // namespace

/// A frame that fills from its bottom, with the percentage standing on the filled part.
class NodeItemPanel::ShareBar : public QWidget {
public:
    ShareBar()
        : Shape1(shape(this, "Shape1", QColor(0xe0, 0xe0, 0xe0))),
          Shape2(shape(this, "Shape2", QColor(0x3d, 0x8b, 0xe0))), LabelPr(figure("LabelPr"))
    {
        LabelPr->setParent(this);
        LabelPr->setToolTip("Индикатор распределения ТЗ по структуре Накопителя");
        // The label spans the bar, so a broad font can make the bar wider than its 615 twips, but
        // never narrower.
        setFixedWidth(std::max(ui::pixels(615), LabelPr->fontMetrics().horizontalAdvance("100%") + 4));
    }

    /// Nothing for a bank without items.
    void setPercent(std::optional<int> percent)
    {
        m_percent = percent;
        LabelPr->setText(QString::number(percent.value_or(0)) + u'%');
        // clear() hides the label, so a new percentage has to bring it back.
        LabelPr->show();
        Shape2->setVisible(percent.has_value());
        arrange();
    }

    /// An empty frame.
    void clear()
    {
        setPercent(std::nullopt);
        // This has to come second, because setPercent shows the label.
        LabelPr->hide();
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }

private:
    // Example: in a bar 220 high with a label 20 high, Shape1 is 200 high. 25 percent fills 50 of
    // it, so Shape2 starts at 170 and the label at 150; at 100 percent the label starts at 0.
    // Without a percentage the label stands at half the height.
    void arrange()
    {
        const int labelHeight = LabelPr->fontMetrics().height();
        Shape1->setGeometry(rect().adjusted(0, labelHeight, 0, 0)); // room for "100%" above a full bar
        const int filled = roundHalfEven(m_percent.value_or(0) * Shape1->height() / 100.0);
        Shape2->setGeometry(0, height() - filled, width(), filled);
        LabelPr->setGeometry(0, m_percent ? Shape2->y() - labelHeight : height() / 2, width(), labelHeight);
    }

    // The order of these members matters: they are created in it, and a later child is stacked
    // above an earlier one. So the filling covers the frame and the label covers both.
    QFrame* Shape1;
    QFrame* Shape2;
    QLabel* LabelPr;
    std::optional<int> m_percent;
};

NodeItemPanel::NodeItemPanel()
    : LstTZ(new NodeItemList), m_bar(new ShareBar), LabelItogo(figure("LabelItogo")),
      LabelNode(figure("LabelNode"))
{
    setObjectName("PctTZ");
    ui::setBackColor(this, ui::kWorkTeal);

    // The longer caption wraps within the width of the shorter one, and its figure stands by its first line.
    QLabel* Label1 = ui::label("Label1", "Всего ТЗ в Накопителе:");
    QLabel* Label2 = ui::label("Label2", "Кол-во ТЗ в Узле Структуры НТЗ:");
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setFixedWidth(Label1->sizeHint().width());

    auto* counters = new QGridLayout;
    counters->setSpacing(ui::pixels(120));
    counters->addWidget(Label1, 0, 0, Qt::AlignRight);
    counters->addWidget(LabelItogo, 0, 1);
    counters->addWidget(Label2, 1, 0, Qt::AlignRight);
    counters->addWidget(LabelNode, 1, 1, Qt::AlignTop);
    // The empty third column takes the spare width, which keeps the figures next to their
    // captions.
    counters->setColumnStretch(2, 1);

    const int margin = ui::pixels(180);
    setLayout(ui::tight(ui::row({m_bar, {ui::column({{LstTZ, 1}, counters}), 1}}), margin));
    layout()->setContentsMargins(margin, margin, margin, margin);
}

void NodeItemPanel::showItems(NodeItems items)
{
    // Even a total of 0 writes a digit here, which sets an empty bank apart from showNothing.
    LabelItogo->setNum(items.bankTotal);
    LabelNode->setNum(static_cast<int>(items.rows.size()));
    m_bar->setPercent(items.percent());
    // The rows are moved away only after their number and the percentage have been taken.
    LstTZ->items().setRows(std::move(items.rows));
    LstTZ->scrollToTop();
}

void NodeItemPanel::showNothing()
{
    LabelItogo->clear();
    LabelNode->clear();
    m_bar->clear();
    LstTZ->items().setRows({});
}

bool NodeItemPanel::showsNothing() const
{
    return LabelItogo->text().isEmpty();
}

} // namespace zeb
