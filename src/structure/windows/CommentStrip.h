#pragma once

#include <QWidget>

#include <functional>

namespace zeb {

namespace ui {
class TextBox;
}

/// The strip that shows a node's comment, and in which the comment is edited until the focus leaves it.
class CommentStrip : public QWidget {
    Q_OBJECT

public:
    using Store = std::function<void(const QString& text)>;

    CommentStrip();

    /// Leaves the text of an open edit alone.
    void setText(const QString& text);

    /// `store` runs as a command when the edit ends: let it hold the node, so that the text cannot reach
    /// another one.
    void edit(const QString& text, Store store);

    /// Ends an open edit. When storing fails, the author is told, the edit stays open with what was typed,
    /// and the result is false.
    bool commit();

signals:
    /// A double click while no edit is open.
    void editRequested();
    void editEnded();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setEditable(bool editable);

    ui::TextBox* Text1;
    Store m_store;
};

} // namespace zeb
