#include "ui/windows/CellEditor.h"

#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Focus.h"
#include "ui/windows/Keys.h"

#include <utility>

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
    // The box stays in sight while the edit is stored, so that a question about it shows what was typed.
    const Commit store = std::exchange(m_commit, nullptr);
    const bool stored = !store || runCommand(window(), [&] { store(text()); });
    if (!isOpen()) // unless storing began another edit
        drop();
    return stored;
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
