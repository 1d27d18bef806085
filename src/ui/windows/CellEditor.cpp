#include "ui/windows/CellEditor.h"

#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Focus.h"
#include "ui/windows/Keys.h"

namespace zeb::ui {

CellEditor::CellEditor(const QString& name, QWidget* host) : QLineEdit(host)
{
    setObjectName(name);
    setBaseColor(this, QColor(0xff, 0xff, 0xe1));
    hide();
}

void CellEditor::open(const QRect& place, const QString& text, Commit commit)
{
    this->commit();
    m_commit = std::move(commit);
    setGeometry(place);
    setText(text);
    show();
    raise();
    setFocus();
}

bool CellEditor::commit()
{
    const Commit store = m_commit;
    drop();
    return !store || runCommand(window(), [&] { store(text()); });
}

void CellEditor::drop()
{
    m_commit = nullptr;
    if (hasFocus())
        parentWidget()->setFocus();
    hide();
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(*event))
        commit();
    else if (event->key() == Qt::Key_Escape)
        drop();
    else
        QLineEdit::keyPressEvent(event);
}

void CellEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (leavesControl(*event))
        commit();
}

} // namespace zeb::ui
