/*
 * Turns clicks and drags into new layouts of the item. A click reported by the view sets
 * m_selected, and the handles' mouse events arrive through eventFilter(), which keeps the drag in
 * m_drag. dragTo() and centre() compute a rectangle and pass it to moveBlock(), which has the view
 * lay the item out. Outline and handles are placed again on the view's laidOut signal. Blocks are
 * measured in twips, widgets in pixels of the host, and onHost() leads from the one to the other.
 */
#include "authoring/windows/BlockSelection.h"

#include "presentation/windows/ItemView.h"
#include "ui/Twips.h"
#include "ui/windows/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace zeb {
namespace {

constexpr int kHandleSize = 100;
constexpr int kCentreHandleSize = 156;
// Indexed by the value of Handle. Handles four apart share a pointer: 0 and 4 lie on one diagonal,
// 2 and 6 on the other.
constexpr Qt::CursorShape kHandlePointers[kHandleCount] = {
    Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,  Qt::SizeFDiagCursor,
    Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,   Qt::ForbiddenCursor};

class Outline : public QWidget {
public:
    // Clicks pass through the outline to the view beneath it.
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // White between the dots, for an item whose background is dark.
        QPainter painter(this);
        for (const QPen& pen : {QPen(Qt::white), QPen(Qt::black, 1, Qt::DotLine)}) {
            painter.setPen(pen);
            // The half pixel puts the line on pixel centres. Without it the right and bottom lines
            // would fall outside the widget.
            painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
};

} // namespace

BlockSelection::BlockSelection(ItemView& view, QWidget& host)
    : QObject(&host), m_view(view), m_host(host), Contur(ui::named<Outline>("Contur", &host))
{
    for (int index = 0; index < kHandleCount; ++index) {
        QWidget* handle = metka[index] = ui::named<QWidget>(ui::indexed("metka", index), &host);
        const int size = Handle(index) == Handle::Centre ? kCentreHandleSize : kHandleSize;
        handle->setFixedSize(ui::pixels(size, size));
        handle->setBackgroundRole(QPalette::Highlight);
        handle->setAutoFillBackground(true);
        handle->setCursor(kHandlePointers[index]);
        handle->installEventFilter(this);
    }
    UnselectResizeObj();

    connect(&view, &ItemView::contentClicked, this, [this] { SelectResizeObj(BlockKind::Content); });
    connect(&view, &ItemView::elementClicked, this, &BlockSelection::clickElement);
    connect(&view, &ItemView::frameClicked, this, &BlockSelection::UnselectResizeObj);
    connect(&view, &ItemView::laidOut, this, &BlockSelection::PlaceMetka);
}

// Drops a running drag too, so that the release of the button no longer emits edited().
void BlockSelection::UnselectResizeObj()
{
    m_selected.reset();
    m_drag.reset();
    Contur->hide();
    for (QWidget* handle : metka)
        handle->hide();
    emit selectionChanged(false);
}

void BlockSelection::centre()
{
    if (!m_selected)
        return;
    const Item& item = m_view.item();
    moveBlock(CenterElements(m_view.drawnRects(), *m_selected, item.family(),
                             parseShema(item.geometry.shema, item.family()), m_view.workArea()));
    // Must follow moveBlock(), which still needs m_selected.
    UnselectResizeObj();
    emit edited();
}

bool BlockSelection::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_selected) {
            // The filter is installed on the handles alone, so the search finds the watched one,
            // and its index is the Handle.
            m_drag = {Handle(std::ranges::find(metka, watched) - metka.begin()),
                      RememberObjRect(m_view.drawnRects(), *m_selected, m_view.workArea())};
        }
        return true;
    case QEvent::MouseMove:
        if (m_drag)
            dragTo(static_cast<QMouseEvent*>(event)->globalPosition());
        return true;
    case QEvent::MouseButtonRelease:
        // The drag is over before edited() reaches its listeners.
        if (std::exchange(m_drag, std::nullopt))
            emit edited();
        return true;
    default: return false;
    }
}

void BlockSelection::clickElement(int index)
{
    const std::vector<Place>& places = m_view.places();
    const auto place = std::ranges::find(places, index, &Place::index);
    if (place == places.end())
        return;
    // The first place of a group stands for the whole block. With groups 0, 0, 1, 1, a click on
    // the third element selects the second group, and one on the fourth only outlines that
    // element.
    if (place == std::ranges::find(places, place->group, &Place::group))
        return SelectResizeObj(place->group == 0 ? BlockKind::FirstGroup : BlockKind::SecondGroup);
    // Comes first because it hides the outline that showContur() then shows.
    UnselectResizeObj();
    showContur(place->element);
}

void BlockSelection::SelectResizeObj(BlockKind block)
{
    // Set before PlaceMetka(), which only hides the outline when nothing is selected.
    m_selected = block;
    PlaceMetka();
    for (QWidget* handle : metka) {
        handle->show();
        handle->raise();
    }
    emit selectionChanged(true);
}

void BlockSelection::PlaceMetka()
{
    if (!m_selected)
        return Contur->hide();
    LayoutRects drawn = m_view.drawnRects();
    const QRectF rect = rectOf(drawn, *m_selected);
    showContur(rect);
    for (int index = 0; index < kHandleCount; ++index)
        metka[index]->move(onHost(handleCorner(rect, Handle(index))));
}

void BlockSelection::showContur(const QRectF& rect)
{
    // This QRect constructor includes its bottom right corner: edges at 10 and 20 must give pixels
    // 10 to 19, hence the 1 taken off.
    Contur->setGeometry({onHost(rect.topLeft()), onHost(rect.bottomRight()) - QPoint(1, 1)});
    Contur->show();
}

void BlockSelection::dragTo(QPointF screenPoint)
{
    const QPointF corner = onHost(handleCorner(m_drag->from, m_drag->handle));
    // The whole way from the handle's starting point to the pointer, to match m_drag->from, which
    // stays unchanged during the drag.
    const QPointF offset = (m_host.mapFromGlobal(screenPoint) - corner) * ui::kTwipsPerPixel;
    if (const auto rect = ResizeObjByMetka(m_drag->from, m_drag->handle, offset, m_view.item().family(),
                                           *m_selected, m_view.workArea()))
        moveBlock(*rect);
}

// Needs a selected block. The other blocks go back into the layout where they are drawn now.
void BlockSelection::moveBlock(const QRectF& rect)
{
    LayoutRects rects = m_view.drawnRects();
    rectOf(rects, *m_selected) = rect;
    const Item& item = m_view.item();
    m_view.LayoutTZ(rects, parseShema(item.geometry.shema, item.family()));
}

QPoint BlockSelection::onHost(QPointF twips) const
{
    // mapTo() requires the host to be an ancestor of the work area.
    return m_view.pctCloseOpen().mapTo(&m_host, QPoint(ui::pixels(twips.x()), ui::pixels(twips.y())));
}

} // namespace zeb
