/*
 * Plays a user's keystrokes into controls in a shown window, then compares the text they hold or
 * pass to a callback. The command test needs no window: it announces the expected message first,
 * then lets the work fail.
 */
#include "ui/windows/Controls.h"

#include "support/User.h"
#include "ui/windows/Busy.h"
#include "ui/windows/CellEditor.h"
#include "ui/windows/Command.h"
#include "ui/windows/TextBox.h"

namespace zeb::test {
namespace {

TEST(Command, FailureOnTheWorkerIsReportedAsPlainText)
{
    User user;
    user.expectMessage("Возникла ошибка в исполнении программы: 57\r<b>Диск</b> сбоит\rПередайте описание");
    EXPECT_FALSE(ui::runCommand(nullptr, [] {
        // The exception has to leave whileBusy and reach runCommand, which turns it into the
        // message and a false result.
        ui::whileBusy([] { throw Failure(ErrorNumber::InputOutput, "<b>Диск</b> сбоит"); });
    }));
    EXPECT_EQ(ui::whileBusy([] { return 7; }), 7);
}

TEST(TextBox, TakesNoMoreThanItsLimitButKeepsALongerStoredText)
{
    QWidget window;
    auto* box = ui::named<ui::TextBox>("box", 6);
    box->setParent(&window);
    show(window);

    type(window, "box", "аб\nвгде");
    // The line break counts as two characters: аб, \r\n and вг make six, so д and е are dropped.
    EXPECT_EQ(box->text(), "аб\r\nвг");

    // Stored text becomes ten characters, over the limit of six; the key adds nothing, yet nothing
    // is cut.
    box->setText("12345\r678");
    press(window, Qt::Key_X);
    EXPECT_EQ(box->text(), "12345\r\n678");
}

TEST(CellEditor, CommitsEachEditOnceAndToItsOwnCell)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* editor = new ui::CellEditor("editor", &window);
    show(window);

    QStringList stored;
    const auto edit = [&](const QString& cell, const QString& typed) {
        // The cell is captured by copy because the commit can come after this lambda has returned.
        editor->open({0, 0, 80, 20}, {}, [&stored, editor, cell](const QString& text) {
            // A question about the edit is asked with the typed text still in sight.
            EXPECT_TRUE(editor->isVisible() && editor->text() == text);
            stored << cell + text;
        });
        type(window, "editor", typed);
    };
    edit("a", "1\n");
    // Left open, so opening "c" must commit "2" to cell b; Escape then discards "3", and losing
    // focus commits "4".
    edit("b", "2");
    edit("c", "3");
    press(window, Qt::Key_Escape);
    edit("d", "4");
    other->setFocus();
    EXPECT_EQ(stored, (QStringList{"a1", "b2", "d4"}));
    EXPECT_FALSE(editor->isVisible());
}

} // namespace
} // namespace zeb::test
