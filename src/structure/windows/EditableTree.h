#pragma once

#include "store/windows/StructureView.h"
#include "ui/windows/CellEditor.h"

#include <QTimer>

namespace zeb {

/// The structure editor's tree: names are edited in place, and items are dropped on its nodes.
class EditableTree : public StructureView {
    Q_OBJECT

public:
    EditableTree();

    /// `select` without the signal nodeSelected.
    void selectQuietly(NodeId node);

    /// Opens the selected node's name for editing. `commit` runs once however the edit ends: after Esc it
    /// is given the name as it was.
    void editName(ui::CellEditor::Commit commit);

    /// Ends an open edit as Enter does. Returns false when storing the name failed.
    bool commitName() { return m_editor->commit(); }

    /// Asked before a click or a key may select another node: ends what is being edited outside the tree,
    /// and returns false when that must stay open. The focus may have come back to the tree while it does.
    void setOtherEdits(std::function<bool()> end) { m_otherEditsEnded = std::move(end); }

signals:
    /// The selected node's text has been clicked, and no second click has followed.
    void renameRequested();

    /// The right button has been clicked on a node, which does not select it.
    void menuRequested(zeb::NodeId node, QPoint place);

    void itemsDropped(const std::vector<zeb::ItemId>& items, zeb::NodeId node);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QRect textRect(const QModelIndex& index) const;

    /// Shows a row as selected, or without one the current row, which stays what it is.
    void highlight(const QModelIndex& index);

    /// Hands the event of the present click on to `handle`, placed where storing a name has moved the node
    /// that was under the pointer; nothing for a click that is for nothing.
    void forClick(QMouseEvent* event, const std::function<void(QMouseEvent*)>& handle);

    ui::CellEditor* m_editor;
    std::function<bool()> m_otherEditsEnded = [] { return true; };
    QTimer m_renameDelay;
    bool m_clickBringsFocus = false;
    bool m_pressedOnSelectedText = false;
    /// A click that ends a name edit by taking the focus is for the node that was under the pointer, which
    /// storing the name may have moved this far; it is for nothing when the name could not be stored, or
    /// no node was there.
    struct ClickAfterName {
        std::optional<QPoint> moved;
    };
    std::optional<ClickAfterName> m_nameEndedByClick; ///< until the press that follows at once
    std::optional<ClickAfterName> m_click; ///< for that press, its release and a double click after it
    bool m_placing = false;
};

} // namespace zeb
