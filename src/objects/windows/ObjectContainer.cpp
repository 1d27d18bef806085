/*
 * Draws a picture in a widget according to its size mode. pictureRect() works out the place, and
 * paintEvent() draws there what imageFor() selects: the whole image or a reduced copy kept between
 * paintings. Setters that can change the size of an AutoSize container go through refresh(); the
 * others only repaint.
 */
#include "objects/windows/ObjectContainer.h"

#include "ui/Twips.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>

#include <qdrawutil.h>

namespace zeb {

ObjectContainer::ObjectContainer(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ObjectContainer::setPicture(const ObjectPicture& picture)
{
    m_picture = picture;
    // imageFor() compares only sizes, so the old copy would be shown for a new picture of the same
    // size.
    m_reduced = {};
    refresh();
}

void ObjectContainer::setSizeMode(SizeMode mode)
{
    m_sizeMode = mode;
    refresh();
}

void ObjectContainer::setZoomAlignment(Qt::Alignment alignment)
{
    m_zoomAlignment = alignment;
    update();
}

void ObjectContainer::setBorder(bool border)
{
    m_border = border;
    refresh();
}

void ObjectContainer::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

QRect ObjectContainer::pictureRect() const
{
    const QRect inside = rect() - borderMargins();
    switch (m_sizeMode) {
    case SizeMode::Stretch: return inside;
    case SizeMode::Zoom: {
        // A picture twice as wide as high takes 300 x 150 in a space of 300 x 300. A very thin one
        // could round to zero, hence the minimum of one pixel.
        const QSize fitted = m_picture.naturalSize().scaled(inside.size(), Qt::KeepAspectRatio);
        return QStyle::alignedRect(Qt::LeftToRight, m_zoomAlignment, fitted.expandedTo({1, 1}), inside);
    }
    default: return {inside.topLeft(), realSize()};
    }
}

void ObjectContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_backColor.alpha() > 0)
        painter.fillRect(rect(), m_backColor);
    if (!m_picture.isEmpty() && !pictureRect().isEmpty()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(pictureRect(), imageFor(painter));
    }
    if (m_border)
        qDrawPlainRect(&painter, rect(), Qt::black);
}

void ObjectContainer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    // Lets the double click go on to the parent widget.
    event->ignore();
}

QMargins ObjectContainer::borderMargins() const
{
    return QMargins() + (m_border ? 1 : 0);
}

QSize ObjectContainer::realSize() const
{
    return ui::pixels(m_picture.naturalSize().width(), m_picture.naturalSize().height()).expandedTo({1, 1});
}

void ObjectContainer::refresh()
{
    if (m_sizeMode == SizeMode::AutoSize && !m_picture.isEmpty())
        resize(realSize().grownBy(borderMargins()));
    update();
}

// A painter drops dots when it reduces a picture, and thin strokes with them. A printer gets them all.
const QImage& ObjectContainer::imageFor(const QPainter& painter)
{
    const QImage& whole = m_picture.image();
    // Counted in device dots: at a screen scale of 2, a 300 x 150 rectangle needs 600 x 300. It is
    // capped at the image's own size, so enlarging is left to the painter.
    const QSize dots = painter.deviceTransform().mapRect(pictureRect()).size().boundedTo(whole.size());
    if (painter.paintEngine()->type() != QPaintEngine::Raster || dots == whole.size())
        return whole;
    if (m_reduced.size() != dots)
        m_reduced = m_picture.rendered(dots);
    return m_reduced;
}

} // namespace zeb
