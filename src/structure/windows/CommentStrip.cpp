#include "structure/windows/CommentStrip.h"

#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Focus.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/TextBox.h"

namespace zeb {
namespace {

constexpr int kLongestComment = 255;

} // namespace

CommentStrip::CommentStrip() : Text1(ui::named<ui::TextBox>("Text1", kLongestComment))
{
    setObjectName("PctComment");
    setFixedHeight(ui::pixels(735));
    setToolTip("Комментарий (не более 255 символов)");
    setLayout(ui::tight(ui::row({Text1})));
    ui::setBackColor(this, ui::kDialogGrey); // the dark window would turn the scroll arrows white

    Text1->setToolTip(toolTip());
    Text1->installEventFilter(this);
    ui::setBaseColor(Text1, QColor(0xff, 0xff, 0xcf));
    setEditable(false);
}

void CommentStrip::setText(const QString& text)
{
    if (!m_store)
        Text1->setText(text);
}

void CommentStrip::edit(const QString& text, Store store)
{
    m_store = std::move(store);
    Text1->setText(text);
    setEditable(true);
    Text1->moveCursor(QTextCursor::End);
    Text1->setFocus();
}

bool CommentStrip::commit()
{
    // Cleared while storing, so that the focus that a message box takes does not end the edit again.
    const Store store = std::exchange(m_store, nullptr);
    if (!store)
        return true;

    // Each attempt that fails tells the author why, and the edit stays open with what was typed.
    if (!ui::runCommand(window(), [&] { store(Text1->text()); })) {
        m_store = store;
        Text1->setFocus();
        return false;
    }
    emit editEnded();
    setEditable(false);
    return true;
}

void CommentStrip::setEditable(bool editable)
{
    Text1->setEnabled(editable);
    Text1->setAttribute(Qt::WA_TransparentForMouseEvents, !editable);
}

bool CommentStrip::eventFilter(QObject*, QEvent* event)
{
    // The menu bar does not end the edit: its commands do.
    if (ui::leavesControl(*event) && static_cast<QFocusEvent*>(event)->reason() != Qt::MenuBarFocusReason)
        commit();
    return false;
}

void CommentStrip::mouseDoubleClickEvent(QMouseEvent*)
{
    if (!m_store)
        emit editRequested();
}

} // namespace zeb
