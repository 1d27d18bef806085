/*
 * Shows a StructureModel as a tree and turns mouse, keyboard and selection events into signals.
 * The model is filled first, then rows are expanded, then one is selected, which currentChanged
 * reports. A left press notes whether it hit the current row, so that the release can tell a click
 * on the selected row from one that selects. The column is kept at least as wide as the viewport.
 */
#include "store/windows/StructureView.h"

#include "ui/Look.h"
#include "ui/windows/Controls.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace zeb {
namespace {

constexpr int kPictureSize = 16;

bool isCtrlClick(const QMouseEvent& event)
{
    return event.button() == Qt::LeftButton && event.modifiers() == Qt::ControlModifier;
}

} // namespace

StructureView::StructureView(const QString& name, NodePictures pictures)
    : m_nodes(new StructureModel(pictures, this))
{
    setObjectName(name);
    setModel(m_nodes);
    setUniformRowHeights(true);
    setIconSize({kPictureSize, kPictureSize});
    setEditTriggers(NoEditTriggers);
    setHeaderHidden(true);
    ui::setBackColor(this, ui::kDialogGrey); // a dark window would turn the arrows white

    // The column is as wide as the view, or as the longest name in sight, which then scrolls sideways.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(0);
    // Precision 0 measures just the rows in sight, so scrolling to longer or shorter names calls
    // for a new measurement.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { resizeColumnToContents(0); });

    connect(m_nodes, &StructureModel::picturesChanged, this, [this] { viewport()->update(); });
}

void StructureView::showStructure(const Structure& structure, NodeId selected)
{
    m_nodes->setStructure(structure);
    expandAll();
    select(selected);
}

void StructureView::showItemTree(ItemTree tree, StructureModel::ItemCaption caption)
{
    m_nodes->setItemTree(std::move(tree), std::move(caption));
    expand(m_nodes->indexOf(NodeId()));
    select({});
}

void StructureView::select(NodeId node)
{
    // Climbs until the model knows the node, at most to level 0: if a level 3 node and its parent
    // are gone, its level 1 ancestor is selected.
    while (node.level() > 0 && !m_nodes->indexOf(node).isValid())
        node = node.parent();
    const QModelIndex index = m_nodes->indexOf(node);
    setCurrentIndex(index);
    scrollTo(index);
}

QRect StructureView::pictureRect(const QModelIndex& index) const
{
    // The style's margin and one pixel more lie on either side of the picture: a style margin of 2
    // gives 3, and a width of 16 + 6 = 22.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    QRect place = visualRect(index);
    place.setWidth(kPictureSize + 2 * margin);
    return place;
}

int StructureView::sizeHintForColumn(int column) const
{
    return std::max(QTreeView::sizeHintForColumn(column), viewport()->width());
}

void StructureView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    resizeColumnToContents(0);
}

void StructureView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (current.isValid())
        emit nodeSelected(m_nodes->nodeAt(current));
}

QItemSelectionModel::SelectionFlags StructureView::selectionCommand(const QModelIndex& index,
                                                                    const QEvent*) const
{
    // Neither Ctrl nor a click beside the rows takes the selection away.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void StructureView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && currentIndex().isValid())
        emit pictureClicked(currentIndex());
    else
        QTreeView::keyPressEvent(event);
}

void StructureView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // Must be settled before the base class handles the press, which may move the current index to
    // the pressed row.
    m_pressedOnSelected = event->button() == Qt::LeftButton && index.isValid() && index == currentIndex();
    if (!index.isValid())
        return;
    QTreeView::mousePressEvent(event);
    // Left of the row's rectangle lie the indentation and the expanding arrows, where a press
    // sends no ctrlClicked.
    if (isCtrlClick(*event) && event->pos().x() >= visualRect(index).left())
        emit ctrlClicked(index);
}

void StructureView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt reports the second of two quick presses as a double click; handled as a press, it sends
    // ctrlClicked too.
    if (isCtrlClick(*event))
        mousePressEvent(event);
    else
        QTreeView::mouseDoubleClickEvent(event);
}

void StructureView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->pos());
    // The exchange clears the note whatever button was released, so it cannot carry over to a
    // later click.
    if (std::exchange(m_pressedOnSelected, false) && event->button() == Qt::LeftButton &&
        index == currentIndex())
        emit selectedNodeClicked();
    if (index.isValid() && pictureRect(index).contains(event->pos()))
        emit pictureClicked(index);
}

} // namespace zeb
