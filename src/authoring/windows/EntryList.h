#pragma once

#include <QListWidget>

namespace zeb {

/// An editor's list of answers, elements or pairs. It only shows them: the editor changes its own list and
/// has it shown again.
class EntryList : public QListWidget {
    Q_OBJECT

public:
    /// `name` becomes the objectName.
    explicit EntryList(const QString& name);

    /// -1 for none.
    int selected() const;

    // Neither of these emits `chosen`.
    void showEntries(const QStringList& entries, int selected = -1);
    void select(int place);

    /// Lets the user drag an entry to another place.
    void allowDragging() { m_draggable = true; }

    QSize sizeHint() const override { return minimumSizeHint(); }

signals:
    /// The user has selected an entry, or clicked the selected one.
    void chosen();

    /// F8
    void deletionAsked();

    /// The button that went down on one entry has been released with another, or the same, selected.
    void dragged(int from, int to);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void endDrag();

    bool m_draggable = false;
    int m_pressedSelected = -1;   ///< the entry that was selected when the left button went down on it
    bool m_pressLeftList = false; ///< the focus has gone elsewhere since the button went down
    int DragIndex = -1;
};

} // namespace zeb
