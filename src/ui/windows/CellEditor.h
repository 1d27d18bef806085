#pragma once

#include <QLineEdit>

#include <functional>

namespace zeb::ui {

/// The text box that is laid over a cell or a label to edit it in place. Enter or leaving the box commits
/// the edit and Esc drops it. Hidden while no edit is open.
class CellEditor : public QLineEdit {
public:
    using Commit = std::function<void(const QString& text)>;

    /// `host` is the widget that it lies on: a grid's viewport, or the parent of the labels.
    CellEditor(const QString& name, QWidget* host);

    /// Commits an open edit and begins another. `commit` runs at most once, as a command: let it hold what
    /// is being edited, so that the text cannot reach anything else.
    void open(const QRect& place, const QString& text, Commit commit);

    bool isOpen() const { return m_commit != nullptr; }

    /// Returns false when storing the text failed, which the user has been told.
    bool commit();
    void drop();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Commit m_commit;
};

} // namespace zeb::ui
