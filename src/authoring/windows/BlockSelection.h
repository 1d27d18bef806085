#pragma once

#include "authoring/BlockEditing.h"

#include <QObject>

namespace zeb {

class ItemView;

/// The designer's hold on an item's blocks: a click selects one and shows its outline and nine handles, and
/// dragging a handle lays the item out anew.
class BlockSelection : public QObject {
    Q_OBJECT

public:
    /// The handles lie on `host`, a parent of the view, so that the work area's edge does not cut them.
    BlockSelection(ItemView& view, QWidget& host);

    void UnselectResizeObj();

    /// Centres the selected block, if any, and lets it go.
    void centre();

signals:
    void selectionChanged(bool selected);
    /// A block has been dropped or centred.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Offsets are measured from where the drag began, not from the last move: a grid that centres itself
    /// would run away from the pointer.
    struct Drag {
        Handle handle;
        QRectF from;
    };

    void clickElement(int index);
    void SelectResizeObj(BlockKind block);
    void PlaceMetka();
    void showContur(const QRectF& rect);
    void dragTo(QPointF screenPoint);
    void moveBlock(const QRectF& rect);
    QPoint onHost(QPointF twips) const;

    ItemView& m_view;
    QWidget& m_host;
    QWidget* Contur;
    std::array<QWidget*, kHandleCount> metka{};
    std::optional<BlockKind> m_selected;
    std::optional<Drag> m_drag;
};

} // namespace zeb
