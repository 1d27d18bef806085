#include "structure/windows/CommentStrip.h"

#include "base/Failure.h"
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

bool storedQuietly(const std::function<void()>& store)
{
    try {
        store();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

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
    m_textBefore = text;
    m_failedBefore = false;
    Text1->setText(text);
    setEditable(true);
    Text1->moveCursor(QTextCursor::End);
    Text1->setFocus();
}

bool CommentStrip::commit()
{
    const Store store = std::exchange(m_store, nullptr);
    if (!store)
        return true;

    // The author has been told once why the comment cannot be stored; the second failure ends the edit
    // quietly.
    const auto storeText = [&] { store(Text1->text()); };
    if (!(m_failedBefore ? storedQuietly(storeText) : ui::runCommand(window(), storeText))) {
        if (!std::exchange(m_failedBefore, true)) {
            m_store = store;
            Text1->setFocus();
            return false;
        }
        setText(m_textBefore);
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
