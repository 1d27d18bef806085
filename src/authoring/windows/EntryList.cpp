#include "authoring/windows/EntryList.h"

#include <QKeyEvent>

namespace zeb {

EntryList::EntryList(const QString& name)
{
    setObjectName(name);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QListWidget::itemSelectionChanged, this, &EntryList::chosen);
}

int EntryList::selected() const
{
    const QModelIndexList rows = selectedIndexes();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void EntryList::showEntries(const QStringList& entries, int selected)
{
    const QSignalBlocker quiet(this);
    // Rows are reused, so that the list stays scrolled as it is.
    while (count() > entries.size())
        delete takeItem(count() - 1);
    for (int place = 0; place < count(); ++place)
        item(place)->setText(entries[place]);
    addItems(entries.mid(count()));
    select(selected);
}

void EntryList::select(int place)
{
    const QSignalBlocker quiet(this);
    setCurrentRow(place, QItemSelectionModel::ClearAndSelect);
}

QItemSelectionModel::SelectionFlags EntryList::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    // Neither Ctrl nor a click below the entries takes the selection away.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

void EntryList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F8)
        emit deletionAsked();
    else
        QListWidget::keyPressEvent(event);
}

void EntryList::mousePressEvent(QMouseEvent* event)
{
    const int pressed = indexAt(event->position().toPoint()).row();
    m_pressedSelected =
        event->button() == Qt::LeftButton && pressed >= 0 && pressed == selected() ? pressed : -1;
    m_pressLeftList = false;
    QListWidget::mousePressEvent(event);
    if (!m_draggable || event->button() != Qt::LeftButton || m_pressLeftList)
        return;
    DragIndex = indexAt(event->position().toPoint()).row();
    if (DragIndex >= 0)
        viewport()->setCursor(Qt::BusyCursor);
}

void EntryList::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    viewport()->unsetCursor();
    // A click that selects another entry has told so once already.
    const int released = indexAt(event->position().toPoint()).row();
    if (std::exchange(m_pressedSelected, -1) == released && released >= 0 && released == selected())
        emit chosen();
    const int from = std::exchange(DragIndex, -1);
    if (from >= 0 && from < count() && selected() >= 0)
        emit dragged(from, selected());
}

void EntryList::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // A message that the press or the drag has brought up takes the release of the button with it.
    m_pressLeftList = true;
    endDrag();
}

void EntryList::endDrag()
{
    DragIndex = -1;
    viewport()->unsetCursor();
}

} // namespace zeb
