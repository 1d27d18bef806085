#pragma once

#include "objects/ObjectPicture.h"

#include <QWidget>

namespace zeb {

enum class SizeMode {
    Clip,     ///< real size from the top left corner, cut off by the container
    Stretch,  ///< fills the container, proportions not kept
    AutoSize, ///< the container takes the real size; for one that no layout places
    Zoom,     ///< as large as fits, proportions kept
};

/// Shows an object of a bank or a picture of a test file. At first it is empty, transparent, without a
/// border and in the mode Zoom.
class ObjectContainer : public QWidget {
    Q_OBJECT

public:
    explicit ObjectContainer(QWidget* parent = nullptr);

    const ObjectPicture& picture() const { return m_picture; }
    void setPicture(const ObjectPicture& picture);

    SizeMode sizeMode() const { return m_sizeMode; }
    void setSizeMode(SizeMode mode);

    /// Where a zoomed picture stands; at first in the middle.
    void setZoomAlignment(Qt::Alignment alignment);

    bool hasBorder() const { return m_border; }
    void setBorder(bool border);

    /// Qt::transparent lets the parent show through.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& color);

    /// Where the picture is drawn; it may reach beyond the container.
    QRect pictureRect() const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QMargins borderMargins() const;
    QSize realSize() const;
    void refresh();
    const QImage& imageFor(const QPainter& painter);

    ObjectPicture m_picture;
    QImage m_reduced; ///< the picture at the size that it was last painted in
    SizeMode m_sizeMode = SizeMode::Zoom;
    Qt::Alignment m_zoomAlignment = Qt::AlignCenter;
    bool m_border = false;
    QColor m_backColor = Qt::transparent;
};

} // namespace zeb
