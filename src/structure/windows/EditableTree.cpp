#include "structure/windows/EditableTree.h"

#include "structure/windows/DraggedItems.h"
#include "ui/windows/Focus.h"

#include <QApplication>
#include <QCursor>
#include <QDropEvent>

namespace zeb {
namespace {

constexpr int kEditorWidth = 320;

const DraggedItems* itemsOf(const QDropEvent& event)
{
    return dynamic_cast<const DraggedItems*>(event.mimeData());
}

} // namespace

EditableTree::EditableTree()
    : StructureView("trvNTZ", NodePictures::ByLevel), m_editor(new ui::CellEditor("TxtName", viewport()))
{
    setAcceptDrops(true);
    m_editor->installEventFilter(this);
    m_renameDelay.setSingleShot(true);
    connect(&m_renameDelay, &QTimer::timeout, this, &EditableTree::renameRequested);
}

void EditableTree::selectQuietly(NodeId node)
{
    const QSignalBlocker blocker(this);
    select(node);
}

void EditableTree::editName(ui::CellEditor::Commit commit)
{
    scrollTo(currentIndex());
    const QRect text = textRect(currentIndex());
    QRect place(0, 0, std::max(text.width(), kEditorWidth), m_editor->sizeHint().height());
    place.moveCenter(text.center());
    place.moveLeft(text.left());
    place.moveTop(std::max(0, std::min(place.top(), viewport()->height() - place.height())));
    m_editor->open(place & viewport()->rect(), nodes().nameOf(selectedNode()), std::move(commit));
    m_editor->selectAll();
}

QRect EditableTree::textRect(const QModelIndex& index) const
{
    QRect place = visualRect(index);
    place.setWidth(sizeHintForIndex(index).width());
    place.setLeft(pictureRect(index).right() + 1);
    return place;
}

bool EditableTree::eventFilter(QObject* object, QEvent* event)
{
    if (object != m_editor)
        return StructureView::eventFilter(object, event);
    if (ui::leavesControl(*event) && QApplication::focusWidget() == this &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
        // A click here ends the name. Storing it may move the rows, so the click is for the node that was
        // under the pointer; the press that follows at once is that click, or no press is.
        const QModelIndex under = indexAt(viewport()->mapFromGlobal(QCursor::pos()));
        const std::optional<NodeId> node =
            under.isValid() ? std::optional(nodes().nodeAt(under)) : std::nullopt;
        const QPoint before = visualRect(under).topLeft();
        ClickAfterName click;
        if (m_editor->commit() && node) {
            if (const QRect after = visualRect(nodes().indexOf(*node)); after.isValid())
                click.moved = after.topLeft() - before;
        }
        m_nameEndedByClick = click;
        QMetaObject::invokeMethod(
            this, [this] { m_nameEndedByClick.reset(); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return false;
    m_editor->setText(nodes().nameOf(selectedNode()));
    m_editor->commit();
    return true;
}

void EditableTree::focusInEvent(QFocusEvent* event)
{
    m_clickBringsFocus = event->reason() == Qt::MouseFocusReason;
    StructureView::focusInEvent(event);
}

void EditableTree::focusOutEvent(QFocusEvent* event)
{
    m_renameDelay.stop();
    StructureView::focusOutEvent(event);
}

void EditableTree::keyPressEvent(QKeyEvent* event)
{
    m_renameDelay.stop();
    // The keys that the editor passes on must not select another node.
    if (!m_editor->isOpen() && m_otherEditsEnded())
        StructureView::keyPressEvent(event);
}

void EditableTree::mousePressEvent(QMouseEvent* event)
{
    if (!m_placing) { // not a double click that the tree takes for another press
        m_renameDelay.stop();
        m_click = std::exchange(m_nameEndedByClick, std::nullopt);
    }
    const bool hadFocus = !std::exchange(m_clickBringsFocus, false);
    forClick(event, [&](QMouseEvent* placed) {
        // An edit that could not be stored takes the focus back, and its node stays selected.
        const bool selects =
            placed->button() == Qt::LeftButton && window()->focusWidget() == this && m_otherEditsEnded();
        m_pressedOnSelectedText = selects && hadFocus && textRect(currentIndex()).contains(placed->pos());
        if (selects)
            StructureView::mousePressEvent(placed);
    });
}

void EditableTree::forClick(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handle)
{
    if (!m_click || m_placing)
        return handle(event);
    if (!m_click->moved) // a name that cannot be stored ends the author's command with its one refusal
        return;
    const QPointF by = *m_click->moved;
    QMouseEvent placed(event->type(), event->position() + by, event->scenePosition() + by,
                       event->globalPosition() + by, event->button(), event->buttons(), event->modifiers(),
                       event->pointingDevice());
    placed.setTimestamp(event->timestamp());
    m_placing = true;
    handle(&placed);
    m_placing = false;
    event->setAccepted(placed.isAccepted());
}

void EditableTree::mouseMoveEvent(QMouseEvent*)
{
    // A held button does not draw the selection along, which would list each node that it passes.
}

void EditableTree::mouseReleaseEvent(QMouseEvent* event)
{
    forClick(event, [this](QMouseEvent* placed) {
        if (placed->button() == Qt::LeftButton)
            StructureView::mouseReleaseEvent(placed);
        if (std::exchange(m_pressedOnSelectedText, false))
            m_renameDelay.start(QApplication::doubleClickInterval());
    });
}

void EditableTree::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_renameDelay.stop();
    forClick(event, [this](QMouseEvent* placed) {
        if (placed->button() == Qt::LeftButton)
            StructureView::mouseDoubleClickEvent(placed);
    });
}

void EditableTree::contextMenuEvent(QContextMenuEvent* event)
{
    const bool byKey = event->reason() == QContextMenuEvent::Keyboard;
    const QPoint place = byKey ? textRect(currentIndex()).center() : event->pos();
    // The menu is for the node that was under the pointer when the click ended a name.
    const QPoint moved = !byKey && m_click ? m_click->moved.value_or(QPoint()) : QPoint();
    if (const QModelIndex index = indexAt(place + moved); index.isValid())
        emit menuRequested(nodes().nodeAt(index), viewport()->mapToGlobal(place));
}

void EditableTree::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(itemsOf(*event) != nullptr);
    if (event->isAccepted())
        setState(DraggingState);
}

void EditableTree::dragMoveEvent(QDragMoveEvent* event)
{
    StructureView::dragMoveEvent(event); // scrolls near the edges
    const QModelIndex index = indexAt(event->position().toPoint());
    highlight(index);
    event->setAccepted(index.isValid());
}

void EditableTree::dragLeaveEvent(QDragLeaveEvent* event)
{
    StructureView::dragLeaveEvent(event);
    highlight(currentIndex());
}

void EditableTree::dropEvent(QDropEvent* event)
{
    stopAutoScroll();
    setState(NoState);
    highlight(currentIndex());
    const QModelIndex index = indexAt(event->position().toPoint());
    const DraggedItems* dragged = itemsOf(*event);
    if (!index.isValid() || !dragged)
        return;

    // The drag holds the mouse until this event returns, so a message could not be answered before then.
    event->acceptProposedAction();
    const auto announce = [this, items = dragged->items, node = nodes().nodeAt(index)] {
        emit itemsDropped(items, node);
    };
    QMetaObject::invokeMethod(this, announce, Qt::QueuedConnection);
}

void EditableTree::scrollContentsBy(int dx, int dy)
{
    StructureView::scrollContentsBy(dx, dy);
    if (state() == DraggingState) // another node has come under the pointer
        highlight(indexAt(viewport()->mapFromGlobal(QCursor::pos())));
}

void EditableTree::highlight(const QModelIndex& index)
{
    selectionModel()->select(index.isValid() ? index : currentIndex(), QItemSelectionModel::ClearAndSelect);
}

} // namespace zeb
