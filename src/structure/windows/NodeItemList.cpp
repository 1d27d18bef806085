/*
 * Shows the model's rows as a flat list and turns keys, double clicks, menus and drags into
 * signals, leaving the work on the items to whoever receives them. Selection is read straight from
 * the selection model as row ranges. A drag carries the selected ids in DraggedItems, and its
 * picture is taken from Label3, a child label that stays hidden.
 */
#include "structure/windows/NodeItemList.h"

#include "structure/windows/DraggedItems.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Keys.h"

#include <QDrag>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace zeb {
namespace {

/// Gives rows without a picture as much air as the tree's have.
class RoomyRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
    }
};

} // namespace

NodeItemList::NodeItemList() : m_items(new NodeItemModel(this)), Label3(ui::label("Label3"))
{
    setObjectName("LstTZ");
    setFont(ui::sansFont(9));
    setModel(m_items);
    setItemDelegate(new RoomyRows(this));
    setRootIsDecorated(false);
    // The view measures one row and uses its height for the others, which suits rows whose text is
    // kept to one line.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(ExtendedSelection);
    setDragEnabled(true);

    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    ui::onSignal(header(), &QHeaderView::sectionClicked, this, [this](int column) { ColumnClick(column); });

    Label3->setParent(this);
    Label3->setMargin(2);
    Label3->hide();
    ui::setBackColor(Label3, ui::kTitleBlue);
}

void NodeItemList::ColumnClick(int column)
{
    // Sorting scatters the selected rows, and a view slows down with the square of their number.
    constexpr std::size_t kMostRowsKeptSelected = 500;
    const ui::BusyPointer busy;
    // Must come before sortBy, whose layout change makes the view carry the selection over. 500
    // selected rows are kept, 501 are cleared.
    if (selectedItems().size() > kMostRowsKeptSelected)
        clearSelection();
    m_items->sortBy(static_cast<NodeItemColumn>(column));
}

std::vector<ItemId> NodeItemList::selectedItems() const
{
    // By ranges: selectedRows would search all of them for each row.
    std::vector<bool> selected(m_items->rowCount());
    // A range with top 2 and height 3 marks rows 2, 3 and 4. The ids are then gathered from the
    // top down, so they come in list order whatever order the rows were selected in.
    for (const QItemSelectionRange& range : selectionModel()->selection())
        std::fill_n(selected.begin() + range.top(), range.height(), true);

    std::vector<ItemId> ids;
    for (int row = 0; row < m_items->rowCount(); ++row) {
        if (selected[row])
            ids.push_back(m_items->itemAt(row));
    }
    return ids;
}

// Narrows the selection to one row and returns its item. The current row is preferred if it is
// selected, else the top row of the first range is taken and made current. Without a selection
// there is no result, even if a row is current.
std::optional<ItemId> NodeItemList::singleOutItem()
{
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty())
        return std::nullopt;
    const QModelIndex index =
        selection.contains(currentIndex()) ? currentIndex() : QModelIndex(selection.first().topLeft());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return m_items->itemAt(index.row());
}

void NodeItemList::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    // A spontaneous show comes from the window system, as when a minimised window is restored;
    // column widths that the user has changed since then stay.
    if (event->spontaneous())
        return;

    // The short columns are as wide as their titles and texts need; the names get the room that is left.
    constexpr int kCellMargins = 8;
    // A sample for measuring: its id gives {{999999}}, its form number 0 the text for an undefined
    // form, and its missing time limit an empty text, so that column takes the width of its title.
    const NodeItem widest{.id = 999'999};
    // Room for the scroll bar is set aside even while it is hidden, so that its appearing does not
    // push the columns out of view.
    int room = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width();
    for (int column = 1; column < kNodeItemColumnCount; ++column) {
        const int text = fontMetrics().horizontalAdvance(widest.text(static_cast<NodeItemColumn>(column)));
        const int width = std::max(text + kCellMargins, header()->sectionSizeHint(column));
        setColumnWidth(column, width);
        room -= width;
    }
    // The names keep a least width even when the other columns use up the room.
    setColumnWidth(0, std::max(ui::pixels(1440), room));
}

void NodeItemList::keyPressEvent(QKeyEvent* event)
{
    if (ui::isEnter(*event))
        emit commandRequested(NodeItemCommand::Play);
    else
        QTreeView::keyPressEvent(event);
}

void NodeItemList::keyReleaseEvent(QKeyEvent* event)
{
    // A held key sends repeated releases; skipping them makes one long press of F8 ask for one
    // deletion.
    if (event->isAutoRepeat())
        return;
    switch (event->key()) {
    case Qt::Key_F5: emit commandRequested(NodeItemCommand::Add); break;
    case Qt::Key_F8: emit commandRequested(NodeItemCommand::Delete); break;
    case Qt::Key_F2: emit commandRequested(NodeItemCommand::Edit); break;
    default: QTreeView::keyReleaseEvent(event);
    }
}

void NodeItemList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second quick click on another row, or with another button, is handled as an ordinary
    // press, so that fast clicking still selects.
    if (event->button() == Qt::LeftButton && indexAt(event->pos()).row() == currentIndex().row())
        emit commandRequested(NodeItemCommand::Play);
    else
        mousePressEvent(event);
}

void NodeItemList::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const QPoint place = byKey ? visualRect(currentIndex()).center() : event->pos();
    // Probing at the left edge makes only the height count, so a click to the right of the last
    // column still belongs to its row.
    emit menuRequested(indexAt({0, place.y()}).isValid(), viewport()->mapToGlobal(place));
}

void NodeItemList::startDrag(Qt::DropActions)
{
    // The picture shows the current row's name only, however many items are dragged.
    Label3->setText(currentIndex().siblingAtColumn(0).data().toString());
    // At least as wide as the name column, but no larger than the list itself.
    Label3->resize(Label3->sizeHint().expandedTo({columnWidth(0), 0}).boundedTo(size()));

    // Beside the pointer, where it does not hide the node that is aimed at.
    constexpr QPoint kHotSpot(-14, -14);
    auto* drag = new QDrag(this);
    drag->setMimeData(new DraggedItems(selectedItems()));
    drag->setPixmap(Label3->grab());
    drag->setHotSpot(kHotSpot);
    // The call returns when the drag is over, and IgnoreAction means that no target took the
    // items. EditableTree accepts a drop before it announces the items, so a drop on a node is not
    // reported as abandoned.
    if (drag->exec(Qt::MoveAction) == Qt::IgnoreAction)
        emit dragAbandoned();
}

} // namespace zeb
