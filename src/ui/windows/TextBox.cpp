/*
 * Lets Qt enter the user's text first and then cuts off what exceeds the limit. Typing, input
 * methods and pasting each pass their base class handler to enterWithinLimit, which compares the
 * length of text() before and after. setText does not go that way, so a stored text is not cut.
 */
#include "ui/windows/TextBox.h"

#include "base/Text.h"

namespace zeb::ui {

TextBox::TextBox(int maxLength) : m_maxLength(maxLength)
{
    setTabChangesFocus(true);
}

QString TextBox::text() const
{
    // toPlainText would turn no-break spaces into blanks.
    return document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, "\r\n")
        .replace(QChar::LineSeparator, "\r\n");
}

void TextBox::setText(const QString& text)
{
    setPlainText(withLineFeeds(text));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    enterWithinLimit([&] { QPlainTextEdit::keyPressEvent(event); });
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    enterWithinLimit([&] { QPlainTextEdit::inputMethodEvent(event); });
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    enterWithinLimit([&] { QPlainTextEdit::insertFromMimeData(source); });
}

void TextBox::enterWithinLimit(const std::function<void()>& enter)
{
    // A text already over the limit may keep its length but not grow: with a limit of 10 and 14
    // characters shown, 14 are allowed.
    const qsizetype allowed = std::max<qsizetype>(m_maxLength, text().size());
    enter();
    if (m_maxLength == 0)
        return;

    // What was entered ends at the cursor; its tail goes.
    QTextCursor tail = textCursor();
    for (qsizetype excess = text().size() - allowed; excess > 0 && !tail.atStart();) {
        const int before = tail.position();
        const bool lineBreak = tail.atBlockStart();
        tail.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        // text() writes a line break as two characters where the cursor takes one step. With a
        // limit of 10 and 9 characters held, pasting "a", a break and "b" makes 13; going back
        // over "b" takes 1 and over the break 2, which leaves 10.
        excess -= lineBreak ? 2 : before - tail.position();
    }
    if (text().size() > allowed) {
        // Joins the cut to the entry before it, so that one undo takes back both.
        tail.joinPreviousEditBlock();
        tail.removeSelectedText();
        tail.endEditBlock();
    }
}

} // namespace zeb::ui
